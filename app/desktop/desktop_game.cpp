#include "app/desktop/desktop_game.h"

#include <SDL.h>

#include <cctype>

#include "app/app_delegate.h"
#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "engine/services/event_log.h"
#include "engine/services/fixed_clock.h"

namespace {
constexpr double kFrameSeconds = eng::FixedClock::kFrameSeconds;
// After a long stall (a dragged window, a debugger) catch up at most this many frames at once.
constexpr int kMaxCatchUpFrames = 5;
}  // namespace

DesktopGame::DesktopGame(const DesktopOptions& options, eng::SdlWindow& window, DesktopHost& host, AppDelegate& app)
    : window_(window), host_(host), app_(app) {
    if (options.record) {
        recorder_.emplace(*options.record, options.seed);
        if (!recorder_->ok()) recorder_.reset();
    }
    eng::InputSink sink;
    sink.touch = [this](eng::TouchPhase phase, eng::Vec2 p) { onTouch(phase, p); };
    sink.key = [this](bool pressed, eng::KeyCode code, int platformCode, const char* name) {
        // The game acts on releases; the replay sends press and release together, so do we.
        if (pressed) return;
        QueuedInput in;
        in.kind = QueuedInput::Kind::Key;
        in.key = code;
        in.platformCode = platformCode;
        in.keyName = code == eng::KeyCode::Back ? "back" : name;
        queue_.push(std::move(in));
    };
    sink.enterBackground = [this] {
        queue_.clear();
        if (recorder_) recorder_->lifecycle("background");
        app_.applicationDidEnterBackground();
    };
    sink.enterForeground = [this] {
        if (recorder_) recorder_->lifecycle("foreground");
        app_.applicationWillEnterForeground();
    };
    sink.resized = [this] { resize(); };
    sink.quit = [this] { quit_ = true; };
    input_ = std::make_unique<eng::SdlInput>(window_, std::move(sink));
    resize();
}

void DesktopGame::onTouch(eng::TouchPhase phase, eng::Vec2 p) {
    QueuedInput in;
    in.phase = phase;
    in.viewPixels = p;
    queue_.push(in);
}

void DesktopGame::deliver(const QueuedInput& in) {
    auto& events = eng::Director::instance().eventDispatcher();
    if (in.kind == QueuedInput::Kind::Key) {
        if (recorder_) {
            std::string name = in.keyName;
            for (char& c : name) c = (c == ' ') ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            recorder_->key(name.empty() ? "unknown" : name);
        }
        events.dispatchKey(true, in.key, in.platformCode);
        events.dispatchKey(false, in.key, in.platformCode);
        return;
    }
    if (in.phase == eng::TouchPhase::Began) {
        finger_.startLocationInView = in.viewPixels;
        finger_.previousLocationInView = in.viewPixels;
        touching_ = true;
    } else if (!touching_) {
        return;
    } else {
        finger_.previousLocationInView = finger_.locationInView;
    }
    if (in.phase != eng::TouchPhase::Cancelled) finger_.locationInView = in.viewPixels;
    // A script has no cancel; the replay ends a held touch when the next one begins.
    if (recorder_ && in.phase != eng::TouchPhase::Cancelled) {
        static constexpr const char* verbs[] = {"down", "move", "up"};
        recorder_->touch(verbs[static_cast<int>(in.phase)], finger_.getLocation());
    }
    events.dispatchTouch(in.phase, &finger_);
    if (in.phase == eng::TouchPhase::Ended || in.phase == eng::TouchPhase::Cancelled) touching_ = false;
}

void DesktopGame::runFrame() {
    if (!queue_.empty()) deliver(queue_.pop());
    auto& director = eng::Director::instance();
    director.mainLoop(static_cast<float>(kFrameSeconds));
    if (recorder_) recorder_->frameDone();
    if (director.hasEnded()) {
        eng::EventLog::instance().write("app", "end");
        quit_ = true;
    }
}

void DesktopGame::resize() {
    const eng::Size size = window_.drawableSize();
    eng::Director::instance().setFrameSize(size);
    auto* texture = new eng::Texture(static_cast<int>(size.width), static_cast<int>(size.height));
    frame_ = std::make_unique<eng::RenderTarget>(texture);
    texture->release();
}

void DesktopGame::draw() {
    eng::renderFrame(*frame_);
    window_.present(*frame_->texture());
}

void DesktopGame::run() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    while (!quit_) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input_->handle(e);
        if (quit_) break;
        const Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (!host_.isAnimating()) {
            owed = 0;
            SDL_Delay(50);  // in the background: nothing runs, nothing is drawn
            continue;
        }
        int frames = 0;
        while (owed >= kFrameSeconds && frames < kMaxCatchUpFrames && !quit_) {
            runFrame();
            owed -= kFrameSeconds;
            ++frames;
        }
        if (frames == kMaxCatchUpFrames) owed = 0;
        if (frames > 0 && !quit_) {
            draw();
        } else {
            SDL_Delay(1);
        }
    }
}
