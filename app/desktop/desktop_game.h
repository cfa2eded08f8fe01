#pragma once
// The desktop session: a window, real sound, mouse and touch input, and the game's frame loop at
// a fixed 1/60 s step paced to real time.
#include <cstdint>
#include <memory>
#include <optional>

#include "app/desktop/desktop_host.h"
#include "app/desktop/draw_threads.h"
#include "app/desktop/input_queue.h"
#include "app/desktop/saved_notice.h"
#include "engine/backends/desktop/script_recorder.h"
#include "engine/backends/desktop/sdl_input.h"
#include "engine/backends/desktop/sdl_window.h"
#include "engine/events/touch.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/render_target.h"

#include <string>

class AppDelegate;

class DesktopGame {
public:
    // The recorder, when given, is open and has its header written. `threads`, when given, picks the
    // renderer's thread count from the frames' drawing times; otherwise it stays as set.
    DesktopGame(eng::SdlWindow& window, DesktopHost& host, AppDelegate& app, eng::ScriptRecorder* recorder,
                std::optional<DrawThreads> threads = std::nullopt);
    ~DesktopGame();
    // Runs until the game ends itself or the window is closed.
    void run();

private:
    void deliver(const QueuedInput& in);
    void runFrame();
    void draw();
    // The frame drawn since the performance counter read `start`: told to threads_.
    void drawnIn(uint64_t start);
    void resize();
    void savePicture();
    // A picture kept from the finale: a copy into the pictures folder, beside the F12 pictures.
    void keepPicture(const std::string& png);
    bool idle() const;

    eng::SdlWindow& window_;
    DesktopHost& host_;
    AppDelegate& app_;
    eng::ScriptRecorder* recorder_;
    std::unique_ptr<eng::SdlInput> input_;
    InputQueue queue_;
    eng::Touch finger_;
    bool touching_ = false;
    bool quit_ = false;
    bool drawn_ = false;  // the frame on show is the latest one
    SavedNotice notice_;
    bool noticeOnFrame_ = false;  // the frame holds the notice over the game
    bool repaint_ = true;  // the window must be painted again even if the frame did not change
    std::unique_ptr<eng::RenderTarget> frame_;
    eng::DamageTracker damage_;  // what frame_ shows, so that the next frame is drawn only where it changed
    std::optional<DrawThreads> threads_;
};
