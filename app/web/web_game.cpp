#include "app/web/web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "app/app_delegate.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/services/fixed_clock.h"

namespace {

constexpr double kFrameSeconds = eng::FixedClock::kFrameSeconds;
// After a long stall (a slow frame, a busy tab) catch up at most this many frames at once.
constexpr int kMaxCatchUpFrames = 5;
// A fast replay runs frames for this long in each animation frame, then shows the last.
constexpr double kFastReplayMs = 12;

// clang-format off
EM_JS(void, pageLine, (const char* text), { console.log(UTF8ToString(text)); });
EM_JS(void, pageEnded, (), { if (Module.onBrideEnded) Module.onBrideEnded(); });
EM_JS(void, pageFirstFrame, (), { if (Module.onBrideFirstFrame) Module.onBrideFirstFrame(); });
// clang-format on

}  // namespace

WebGame::WebGame(eng::HeadlessRunner& runner, AppDelegate& app, eng::CanvasPresenter& presenter,
                 std::optional<ScriptFeed> script, bool fast)
    : runner_(runner), app_(app), presenter_(presenter), script_(std::move(script)), fast_(fast) {
    eng::WebInputSink sink;
    // The callbacks hold this, so the object must stay at one address while input_ lives. Touches
    // and keys are only queued here and reach the game from within tick().
    sink.touch = [this](eng::TouchPhase phase, eng::Vec2 p) {
        QueuedInput in;
        in.phase = phase;
        in.viewPixels = p;
        queue_.push(in);
    };
    sink.key = [this](eng::KeyCode code) {
        QueuedInput in;
        in.kind = QueuedInput::Kind::Key;
        in.key = code;
        queue_.push(in);
    };
    sink.visibility = [this](bool hidden) {
        if (script_) return;  // a replay keeps to its own lines
        if (hidden) {
            // Drops input still waiting, which would otherwise be played on return.
            queue_.clear();
            app_.applicationDidEnterBackground();
        } else {
            app_.applicationWillEnterForeground();
        }
    };
    input_ = std::make_unique<eng::WebInput>("game", std::move(sink));
}

void WebGame::start() {
    // The spare work (the next screen's pictures, decoded a slice at a time) gets one slice an animation
    // frame: the frames a slow one catches up on would otherwise each add a slice and make the next one
    // slower still. The slice is what the last animation frame's other work left of a 60 Hz frame, so
    // that on a slow phone decoding ahead does not make the frames late.
    eng::Director& director = eng::Director::instance();
    if (std::function<void()> work = director.spareWork())
        director.setSpareWork([this, work = std::move(work)] {
            if (spareWorkDone_) return;
            spareWorkDone_ = true;
            eng::TextureCache::instance().setFrameSliceMs(eng::TextureCache::frameSliceFor(otherWorkMs_));
            const double start = emscripten_get_now();
            work();
            spareWorkMs_ = emscripten_get_now() - start;
        });
    emscripten_request_animation_frame_loop(&WebGame::onAnimationFrame, this);
}

// A nonzero return asks the browser for another animation frame; zero ends the loop.
int WebGame::onAnimationFrame(double nowMs, void* self) { return static_cast<WebGame*>(self)->tick(nowMs) ? 1 : 0; }

void WebGame::fitToPage() {
    const eng::Size css = presenter_.cssSize();
    if (css.width <= 0 || css.height <= 0) return;  // not laid out yet
    const eng::Size want = eng::backingSizeFor(css, presenter_.devicePixelRatio());
    const eng::Size have = runner_.windowSize();
    // Without a frame_ the size is set even if unchanged. Resetting frame_ below makes draw()
    // build a target of the new size.
    if (frame_ && want.width == have.width && want.height == have.height) return;
    runner_.setWindowSize(want);
    frame_.reset();
}

void WebGame::deliver(const QueuedInput& in) {
    if (in.kind == QueuedInput::Kind::Key) {
        runner_.key(in.key);
    } else {
        runner_.touchAtWindowPixels(in.phase, in.viewPixels);
    }
}

bool WebGame::runOneFrame() {
    if (script_) {
        if (paused_) return false;
        switch (script_->step(runner_, app_)) {
            case ScriptFeed::Result::Ran: return true;
            case ScriptFeed::Result::Shot:
                // Drawn before pausing, so the canvas holds the very frame the script asked for
                // until resumeScript() is called.
                draw(-1);
                paused_ = true;
                pageLine(("bride-shot " + script_->shotName()).c_str());
                return false;
            case ScriptFeed::Result::Done:
                script_.reset();
                pageLine(("bride-script-done " + statsJson()).c_str());
                queue_.clear();  // input that came during the replay is not the player's
                return false;
        }
    }
    if (queue_.empty()) {
        runner_.runFrames(1);
    } else {
        // One input takes the place of one plain frame, so three queued inputs use up three turns
        // of tick()'s loop.
        deliver(queue_.pop());
    }
    return true;
}

bool WebGame::tick(double nowMs) {
    if (runner_.hasEnded()) return false;
    if (!script_) fitToPage();
    if (lastMs_ < 0) lastMs_ = nowMs - kFrameSeconds * 1000;
    const double sinceLastMs = nowMs - lastMs_;
    owed_ += sinceLastMs / 1000;
    lastMs_ = nowMs;
    if (!runner_.isAnimating()) {  // in the background: nothing runs, nothing is drawn
        owed_ = 0;
        return true;
    }
    const double start = emscripten_get_now();
    spareWorkDone_ = false;
    spareWorkMs_ = 0;
    const bool waitingAtShot = script_ && paused_;  // a replay held at a screenshot: not play time
    int frames = 0;
    if (script_ && fast_) {
        while (script_ && emscripten_get_now() - start < kFastReplayMs && !runner_.hasEnded() && runOneFrame()) ++frames;
        owed_ = 0;
    }
    while (owed_ >= kFrameSeconds && frames < kMaxCatchUpFrames && !runner_.hasEnded()) {
        if (!runOneFrame()) break;
        owed_ -= kFrameSeconds;
        ++frames;
    }
    if (frames == kMaxCatchUpFrames || owed_ > kFrameSeconds) owed_ = 0;
    if (frames > 0) {
        draw((emscripten_get_now() - start) / frames);
        otherWorkMs_ = emscripten_get_now() - start - spareWorkMs_;
    }
    countTick(waitingAtShot ? 0 : sinceLastMs, emscripten_get_now() - start, frames > 0);
    if (runner_.hasEnded()) {
        pageEnded();
        return false;
    }
    return true;
}

void WebGame::draw(double updateMs) {
    const eng::Size size = runner_.windowSize();
    if (!frame_) {
        auto* texture = new eng::Texture(static_cast<int>(size.width), static_cast<int>(size.height));
        frame_ = std::make_unique<eng::RenderTarget>(texture);
        texture->release();
    }
    const double start = emscripten_get_now();
    // The canvas keeps what it was given: only the changed part of a frame goes to it.
    const std::vector<eng::PixelRect>& changed = eng::renderFrameDamage(*frame_, damage_);
    if (!changed.empty()) presenter_.present(*frame_->texture(), changed);
    const double drawMs = emscripten_get_now() - start;
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        char line[64];
        std::snprintf(line, sizeof line, "bride-first-frame %.0f", emscripten_get_now());
        pageLine(line);
        pageFirstFrame();
    }
    if (updateMs < 0) return;  // a screenshot's frame, drawn again
    Timing& t = timings_[eng::sceneScreenName(eng::Director::instance().getRunningScene())];
    ++t.frames;
    t.updateMs += updateMs;
    t.drawMs += drawMs;
    if (updateMs + drawMs > t.worstMs) t.worstMs = updateMs + drawMs;
}

void WebGame::countTick(double sinceLastMs, double workMs, bool presented) {
    const std::string screen = eng::sceneScreenName(eng::Director::instance().getRunningScene());
    timings_[screen].wallMs += sinceLastMs;
    if (presented && screen != shownScreen_) {
        // A new screen's first frame: its change takes in the animation frames just before it, which
        // built it, and the few after.
        shownScreen_ = screen;
        changingScreen_ = screen;
        changeTicksLeft_ = kChangeTicks + 1;
        for (double before : recentWork_) timings_[screen].changeMs = std::max(timings_[screen].changeMs, before);
    }
    if (changeTicksLeft_ > 0) {
        --changeTicksLeft_;
        Timing& changing = timings_[changingScreen_];
        changing.changeMs = std::max(changing.changeMs, workMs);
    }
    recentWork_[nextRecent_] = workMs;
    nextRecent_ = (nextRecent_ + 1) % recentWork_.size();
}

std::string WebGame::statsJson() const {
    const eng::Size size = runner_.windowSize();
    char buf[320];
    std::snprintf(buf, sizeof buf, "{\"width\":%d,\"height\":%d,\"screens\":{", int(size.width), int(size.height));
    std::string out = buf;
    bool first = true;
    for (const auto& [name, t] : timings_) {
        if (t.frames == 0) continue;
        std::snprintf(buf, sizeof buf,
                      "%s\"%s\":{\"frames\":%ld,\"updateMs\":%.2f,\"drawMs\":%.2f,\"worstMs\":%.1f,"
                      "\"wallMs\":%.1f,\"changeMs\":%.1f}",
                      first ? "" : ",", name.c_str(), t.frames, t.updateMs / double(t.frames),
                      t.drawMs / double(t.frames), t.worstMs, t.wallMs, t.changeMs);
        out += buf;
        first = false;
    }
    return out + "}}";
}
