/*
 * Expands parsed script commands into a queue of small steps, then plays the queue against a
 * headless runner, handing control back after each frame or screenshot. The constructor does all
 * the expanding, so a drag is already a row of single touches when step() first runs. Between
 * calls the queue itself is the replay position: what is at its front comes next.
 */
#include "app/sim/script_feed.h"

#include "app/app_delegate.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/director/director.h"

using K = ScriptCommand::Kind;
using eng::TouchPhase;

void ScriptFeed::touch(int phase, eng::Vec2 p) {
    Step s;
    s.kind = K::Move;  // any touch phase
    s.phase = phase;
    s.point = p;
    steps_.push_back(s);
}

// The steps are those the simulator's player takes for each line.
ScriptFeed::ScriptFeed(const std::vector<ScriptCommand>& commands) {
    constexpr int began = int(TouchPhase::Began), moved = int(TouchPhase::Moved), ended = int(TouchPhase::Ended);
    for (const ScriptCommand& cmd : commands) {
        const auto& p = cmd.points;
        Step s;
        s.kind = cmd.kind;
        switch (cmd.kind) {
            case K::Wait:
                s.frames = cmd.frames;
                // A zero wait must not be queued: step() runs a frame before it counts down, so it
                // would cost one frame.
                if (s.frames > 0) steps_.push_back(s);
                break;
            case K::Down: touch(began, p[0]); break;
            case K::Move: touch(moved, p[0]); break;
            case K::Up: touch(ended, p[0]); break;
            case K::Tap:
                touch(began, p[0]);
                touch(ended, p[0]);
                break;
            case K::Drag:
                touch(began, p[0]);
                // Starts at 1 because the touch already began at p[0]. With 4 moves from x 0 to x
                // 100 the touch moves to 25, 50, 75 and 100, then ends at 100.
                for (int i = 1; i <= cmd.moves; ++i) {
                    const float f = static_cast<float>(i) / static_cast<float>(cmd.moves);
                    touch(moved, p[0] + (p[1] - p[0]) * f);
                }
                touch(ended, p[1]);
                break;
            case K::Path:
                touch(began, p.front());
                for (size_t i = 1; i < p.size(); ++i) touch(moved, p[i]);
                touch(ended, p.back());
                break;
            case K::Cancel: touch(int(TouchPhase::Cancelled), {}); break;
            case K::Key: s.key = cmd.key; steps_.push_back(s); break;
            case K::Background:
            case K::Foreground: steps_.push_back(s); break;
            case K::Shot: s.name = cmd.shotName; steps_.push_back(s); break;
        }
    }
}

ScriptFeed::Result ScriptFeed::step(eng::HeadlessRunner& runner, AppDelegate& app) {
    auto& director = eng::Director::instance();
    // Steps that advance no frame, such as a key followed by a touch, can run in one call. The end
    // of the game is checked before each step, because any step may bring it about.
    while (!steps_.empty() && !runner.hasEnded()) {
        Step& s = steps_.front();
        const auto before = director.getFrameCount();
        switch (s.kind) {
            case K::Wait:
                // While the app is in the background no frame runs: the whole wait passes at once.
                if (!runner.isAnimating()) {
                    // Zero makes the check below drop the step, and with no frame run the loop
                    // goes straight on to the next one.
                    s.frames = 0;
                } else {
                    runner.runFrames(1);
                    --s.frames;
                }
                // A wait stays at the front until its frames are used up, so a wait of 3 takes
                // three passes.
                if (s.frames <= 0) steps_.pop_front();
                break;
            case K::Key: runner.key(s.key); steps_.pop_front(); break;
            case K::Background: app.applicationDidEnterBackground(); steps_.pop_front(); break;
            case K::Foreground: app.applicationWillEnterForeground(); steps_.pop_front(); break;
            case K::Shot:
                // Copied before the pop, which destroys the step that s refers to.
                shot_ = s.name;
                steps_.pop_front();
                return Result::Shot;
            // Touches of all phases land here, since touch() queues them as Move and keeps the
            // real phase in s.phase.
            default:
                runner.touch(static_cast<TouchPhase>(s.phase), s.point);
                steps_.pop_front();
                break;
        }
        if (director.getFrameCount() != before) return Result::Ran;
    }
    return Result::Done;
}
