#include "app/sim/script_player.h"

#include <cstdio>
#include <filesystem>

#include "app/app_delegate.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/backends/headless/headless_runner.h"

void ScriptPlayer::play(const std::vector<ScriptCommand>& commands) {
    for (const auto& cmd : commands) {
        if (runner_.hasEnded()) return;
        run(cmd);
    }
}

void ScriptPlayer::run(const ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    using eng::TouchPhase;
    const auto& p = cmd.points;
    switch (cmd.kind) {
        case K::Wait: runner_.runFrames(cmd.frames); break;
        case K::Down: runner_.touch(TouchPhase::Began, p[0]); break;
        case K::Move: runner_.touch(TouchPhase::Moved, p[0]); break;
        case K::Up: runner_.touch(TouchPhase::Ended, p[0]); break;
        case K::Tap:
            runner_.touch(TouchPhase::Began, p[0]);
            runner_.touch(TouchPhase::Ended, p[0]);
            break;
        case K::Drag:
            runner_.touch(TouchPhase::Began, p[0]);
            for (int i = 1; i <= cmd.moves; ++i) {
                const float f = static_cast<float>(i) / static_cast<float>(cmd.moves);
                runner_.touch(TouchPhase::Moved, p[0] + (p[1] - p[0]) * f);
            }
            runner_.touch(TouchPhase::Ended, p[1]);
            break;
        case K::Path:
            runner_.touch(TouchPhase::Began, p.front());
            for (size_t i = 1; i < p.size(); ++i) runner_.touch(TouchPhase::Moved, p[i]);
            runner_.touch(TouchPhase::Ended, p.back());
            break;
        case K::Key: runner_.key(cmd.key); break;
        case K::Background: app_.applicationDidEnterBackground(); break;
        case K::Foreground: app_.applicationWillEnterForeground(); break;
        case K::Shot: shot(cmd.shotName); break;
    }
}

void ScriptPlayer::shot(const std::string& name) {
    const std::string path = (std::filesystem::path(shots_) / name).string();
    if (!eng::captureFrame(runner_.windowSize(), path))
        std::fprintf(stderr, "bride-sim: could not write screenshot %s\n", path.c_str());
}
