#pragma once
// The game in a web page: the frame loop on the browser's animation frames with a fixed 1/60 s step
// (catching up a few frames after a slow one, like the desktop), input from the page, frames on the
// canvas. A script, when given, plays first; the player takes over at its end.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop/input_queue.h"
#include "app/sim/script_feed.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/web/canvas_presenter.h"
#include "engine/backends/web/web_input.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/render_target.h"

class AppDelegate;

class WebGame {
public:
    // A script fixes the canvas's backing store at the runner's size, so its frames are the
    // simulator's; without one the backing store follows the page's frame.
    // `fast`: the script runs as fast as the page can, not in real time (for tests); the frames and the
    // event log are the same.
    WebGame(eng::HeadlessRunner& runner, AppDelegate& app, eng::CanvasPresenter& presenter,
            std::optional<ScriptFeed> script, bool fast = false);
    // Starts the loop on animation frames; it runs until the game ends itself.
    void start();
    // A script paused at a screenshot goes on.
    void resumeScript() { paused_ = false; }
    // Frame times per screen so far, as one line of JSON: per screen the frames presented, the mean
    // update and draw times and the worst frame, the wall-clock time it was shown while the game ran,
    // and the longest animation frame around its arrivals (the frame that builds it and those around it).
    std::string statsJson() const;

private:
    struct Timing {
        long frames = 0;  // drawn frames
        double updateMs = 0, drawMs = 0, worstMs = 0;
        double wallMs = 0;    // wall-clock time shown, between animation frames, while the game ran
        double changeMs = 0;  // longest animation frame's work around the screen's arrivals
    };
    // Animation frames before and after a screen's first frame that count as its change.
    static constexpr int kChangeTicks = 4;
    static int onAnimationFrame(double nowMs, void* self);
    bool tick(double nowMs);
    bool runOneFrame();  // false when a script paused or ended without running a frame
    void deliver(const QueuedInput& in);
    void fitToPage();
    void draw(double updateMs);  // updateMs < 0: not counted in the frame times
    // One animation frame's share of the times: the wall-clock time since the last one (when counted),
    // the work it did, and whether it presented a frame.
    void countTick(double sinceLastMs, double workMs, bool presented);

    eng::HeadlessRunner& runner_;
    AppDelegate& app_;
    eng::CanvasPresenter& presenter_;
    std::optional<ScriptFeed> script_;
    std::unique_ptr<eng::WebInput> input_;
    InputQueue queue_;
    std::unique_ptr<eng::RenderTarget> frame_;
    eng::DamageTracker damage_;  // what frame_ holds, so that the next frame is drawn only where it changed
    bool fast_ = false;
    bool paused_ = false;
    bool firstFrameShown_ = false;
    bool spareWorkDone_ = false;  // this animation frame's game frames have had their spare work
    double spareWorkMs_ = 0;      // the time it took
    double otherWorkMs_ = 0;      // the last animation frame's work besides it: updating and drawing
    double lastMs_ = -1;
    double owed_ = 0;
    std::map<std::string, Timing> timings_;
    std::string shownScreen_;                     // the screen of the last presented frame
    std::string changingScreen_;                  // the screen that arrived last, while its change lasts
    int changeTicksLeft_ = 0;                     // animation frames still counted as its change
    std::array<double, kChangeTicks> recentWork_{};  // the work of the last animation frames, any order
    size_t nextRecent_ = 0;
};
