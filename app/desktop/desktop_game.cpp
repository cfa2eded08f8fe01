/*
 * Runs the game in a window by turning SDL events into queued input, fixed-length frames and drawn
 * pictures. run() hands events to input_, whose callbacks either queue touches and the back key or
 * act at once; runFrame() then delivers one queued input and steps the director, and draw() shows
 * the result once per round, however many frames ran. The flags drawn_, noticeOnFrame_ and
 * repaint_ tell draw() and savePicture() what frame_ holds and whether the window still shows it.
 */
#include "app/desktop/desktop_game.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/app_delegate.h"
#include "app/desktop/picture_folder.h"
#include "app/kept_picture_sink.h"
#include "engine/director/director.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
#include "engine/services/atomic_file.h"
#include "engine/services/event_log.h"
#include "engine/services/fixed_clock.h"

namespace {
constexpr double kFrameSeconds = eng::FixedClock::kFrameSeconds;
// After a long stall (a dragged window, a debugger) catch up at most this many frames at once.
constexpr int kMaxCatchUpFrames = 5;
// How long to wait for an event while nothing runs (in the background, minimised).
constexpr int kIdleWaitMs = 100;
}  // namespace

DesktopGame::DesktopGame(eng::SdlWindow& window, DesktopHost& host, AppDelegate& app, eng::ScriptRecorder* recorder,
                         std::optional<DrawThreads> threads)
    : window_(window), host_(host), app_(app), recorder_(recorder), threads_(threads) {
    if (threads_) eng::Renderer::instance().setThreads(threads_->threads());
    eng::InputSink sink;
    // Touches are only queued here. deliver() passes them on at the start of a frame, so the game
    // and the recorder see input at frame boundaries.
    sink.touch = [this](eng::TouchPhase phase, eng::Vec2 p) {
        QueuedInput in;
        in.phase = phase;
        in.viewPixels = p;
        queue_.push(in);
    };
    sink.back = [this] {
        QueuedInput in;
        in.kind = QueuedInput::Kind::Key;
        in.key = eng::KeyCode::Back;
        queue_.push(std::move(in));
    };
    sink.toggleFullscreen = [this] { window_.toggleFullscreen(); };
    sink.savePicture = [this] { savePicture(); };
    sink.enterBackground = [this] {
        // Input still waiting from before the switch is dropped, or it would reach the game on its
        // return.
        queue_.clear();
        if (recorder_) recorder_->lifecycle("background");
        app_.applicationDidEnterBackground();
    };
    sink.enterForeground = [this] {
        if (recorder_) recorder_->lifecycle("foreground");
        app_.applicationWillEnterForeground();
    };
    sink.resized = [this] { resize(); };
    sink.exposed = [this] { repaint_ = true; };
    sink.quit = [this] { quit_ = true; };
    input_ = std::make_unique<eng::SdlInput>(window_, std::move(sink));
    // Creates frame_, which draw() and savePicture() use without a null check.
    resize();
    setKeptPictureSink([this](const std::string& png) { keepPicture(png); });
}

// The sink's lambda holds this object's address, so it must be gone before the object is.
DesktopGame::~DesktopGame() { setKeptPictureSink({}); }

void DesktopGame::deliver(const QueuedInput& in) {
    auto& events = eng::Director::instance().eventDispatcher();
    if (in.kind == QueuedInput::Kind::Key) {
        if (recorder_) recorder_->key("back");
        events.dispatchKey(true, in.key, 0);
        events.dispatchKey(false, in.key, 0);
        return;
    }
    if (in.phase == eng::TouchPhase::Began) {
        finger_.startLocationInView = in.viewPixels;
        finger_.previousLocationInView = in.viewPixels;
        touching_ = true;
    } else if (!touching_) {
        // A move or release with no press before it, or after the touch was cancelled, is ignored
        // and not recorded.
        return;
    } else {
        finger_.previousLocationInView = finger_.locationInView;
    }
    // A cancelled touch keeps its last known place.
    if (in.phase != eng::TouchPhase::Cancelled) finger_.locationInView = in.viewPixels;
    if (recorder_ && in.phase == eng::TouchPhase::Cancelled) {
        recorder_->cancel();
    } else if (recorder_) {
        static constexpr const char* verbs[] = {"down", "move", "up"};
        // The phase's numeric value picks the verb, so the enum must keep these three in order
        // from 0. Cancelled has no entry and is handled by the branch above.
        recorder_->touch(verbs[static_cast<int>(in.phase)], finger_.getLocation());
    }
    events.dispatchTouch(in.phase, &finger_);
    if (in.phase == eng::TouchPhase::Ended || in.phase == eng::TouchPhase::Cancelled) touching_ = false;
}

void DesktopGame::runFrame() {
    // One input per frame, so a press and release that arrive together still fall in separate
    // frames and the game gets a step between them.
    if (!queue_.empty()) deliver(queue_.pop());
    auto& director = eng::Director::instance();
    // The step is constant whatever time has really passed; run() keeps pace with the clock by
    // choosing how many frames to run.
    director.mainLoop(static_cast<float>(kFrameSeconds));
    notice_.advance();
    // The scene may have moved on, so frame_ is out of date until draw() runs; savePicture()
    // checks this.
    drawn_ = false;
    if (recorder_) recorder_->frameDone();
    if (director.hasEnded()) {
        eng::EventLog::instance().write("app", "end");
        quit_ = true;
    }
}

void DesktopGame::resize() {
    repaint_ = true;  // the bars move even when the surface keeps its size
    const eng::Size size = window_.letterbox().surfaceSize();
    if (frame_ && frame_->texture()->size() == size) return;
    eng::Director::instance().setFrameSize(size);
    auto* texture = new eng::Texture(static_cast<int>(size.width), static_cast<int>(size.height));
    frame_ = std::make_unique<eng::RenderTarget>(texture);
    // Gives up the reference that came with new, leaving the render target to hold the texture.
    texture->release();
    drawn_ = false;
}

void DesktopGame::draw() {
    const Uint64 start = SDL_GetPerformanceCounter();
    const bool notice = notice_.visible();
    // The second test covers the first frame after the notice goes: it is drawn whole once more to
    // wipe the notice away, and the frame after that returns to damage drawing.
    if (notice || noticeOnFrame_) {
        // The notice lies over the game outside what the damage tracker knows: such frames are drawn
        // and shown whole, and the tracker, seeing the target written, redraws the next one whole too.
        eng::renderFrame(*frame_);
        if (notice) notice_.drawOver(*frame_);
        noticeOnFrame_ = notice;
        // Timed before present(), which may wait for the display; that wait would otherwise count
        // as slow drawing and sway the thread count.
        drawnIn(start);
        window_.present(*frame_->texture(), {{0, 0, frame_->width(), frame_->height()}});
    } else {
        const std::vector<eng::PixelRect>& changed = eng::renderFrameDamage(*frame_, damage_);
        drawnIn(start);
        // An unchanged frame is not shown again: the window still shows it, unless it was uncovered.
        if (!changed.empty() || repaint_) window_.present(*frame_->texture(), changed);
    }
    repaint_ = false;
    drawn_ = true;
}

void DesktopGame::drawnIn(uint64_t start) {
    if (!threads_) return;
    const double seconds = double(SDL_GetPerformanceCounter() - start) / double(SDL_GetPerformanceFrequency());
    if (threads_->drawn(seconds)) eng::Renderer::instance().setThreads(threads_->threads());
}

void DesktopGame::savePicture() {
    // The picture is the game alone, without a notice of an earlier picture.
    if (!drawn_ || noticeOnFrame_) eng::renderFrame(*frame_);
    noticeOnFrame_ = false;
    const std::filesystem::path folder = pictureFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = newPicturePath(folder);
    if (eng::writePng(*frame_->texture(), path.string())) {
        std::printf("bride: saved a picture of the game to %s\n", path.string().c_str());
        notice_.show();
    } else {
        std::fprintf(stderr, "bride: cannot save a picture in %s\n", folder.string().c_str());
    }
    std::fflush(stdout);
}

void DesktopGame::keepPicture(const std::string& png) {
    // Beside the F12 pictures, written as the album's are: whole or not at all.
    const std::filesystem::path folder = pictureFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path path = newPicturePath(folder);
    std::string error;
    if (!png.empty() && eng::replaceFileAtomically(path.string(), png, error))
        std::printf("bride: kept a picture of the bride in %s\n", path.string().c_str());
    else
        std::fprintf(stderr, "bride: cannot keep a picture in %s: %s\n", folder.string().c_str(), error.c_str());
    std::fflush(stdout);
}

// Each of the three is enough to stop the loop. The host's flag is cleared by the application
// itself when it enters the background.
bool DesktopGame::idle() const { return !host_.isAnimating() || input_->inBackground() || window_.isMinimised(); }

void DesktopGame::run() {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double owed = 0;
    while (!quit_) {
        SDL_Event e;
        if (idle()) {
            // Nothing runs and nothing is drawn; sleep until the window comes back.
            if (SDL_WaitEventTimeout(&e, kIdleWaitMs)) input_->handle(e);
            // Time spent idle is forgotten, so the game does not race to catch up when it comes
            // back.
            last = SDL_GetPerformanceCounter();
            owed = 0;
            continue;
        }
        while (SDL_PollEvent(&e)) input_->handle(e);
        // The events just handled may have closed the window or sent the game to the background,
        // so both are checked again before a frame runs.
        if (quit_ || idle()) continue;
        const Uint64 now = SDL_GetPerformanceCounter();
        owed += static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        int frames = 0;
        while (owed >= kFrameSeconds && frames < kMaxCatchUpFrames && !quit_) {
            runFrame();
            owed -= kFrameSeconds;
            ++frames;
        }
        // Drops the debt that is left: after a one-second stall about 60 frames are owed, five run
        // and the rest are given up. Otherwise the game would run fast for several rounds.
        if (frames == kMaxCatchUpFrames) owed = 0;
        if (quit_) break;
        if (frames > 0) {
            draw();  // with vsync, presenting waits for the display's refresh
        } else {
            // Sleep until the next frame is due rather than spin.
            const int ms = static_cast<int>((kFrameSeconds - owed) * 1000.0);
            // Wakes a millisecond early, since a delay can overrun. With 4 ms owed, 12.67 ms
            // remain, cut to 12, and the sleep is 11; it is at least 1, so the loop still yields.
            SDL_Delay(static_cast<Uint32>(ms > 1 ? ms - 1 : 1));
        }
    }
}
