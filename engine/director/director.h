#pragma once
// Runs the scenes: owns the frame loop's phases, the view's design resolution and the engine's
// per-frame services (actions, scheduler, events).
//
// One frame (mainLoop): input has already been dispatched by the backend (at the frame's start
// time); then the frame counter and game time advance by one frame; then, unless paused, actions
// are stepped and scheduled callbacks run; then a pending scene replaces the running one; objects
// autoreleased during the frame are released; last, unless the scene changed since the last frame
// ended, the spare work (decoding pictures ahead), which nothing in the game can see.
#include <functional>
#include <memory>

#include "engine/actions/action_manager.h"
#include "engine/core/ref.h"
#include "engine/events/event_dispatcher.h"
#include "engine/math/affine.h"
#include "engine/scheduler/scheduler.h"

namespace eng {

class Node;
class Scene;
class RenderQueue;

enum class ResolutionPolicy { ExactFit };

class Director {
public:
    static Director& instance();
    static bool exists();
    // Tears everything down (running scene, services) so that a test starts from nothing.
    static void reset();

    ActionManager& actionManager() { return actions_; }
    Scheduler& scheduler() { return scheduler_; }
    EventDispatcher& eventDispatcher() { return events_; }

    // --- view ---
    // The drawing surface in pixels, as the backend reports it.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }
    // The design size stretched over the whole surface (exact fit: no aspect kept).
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    bool hasDesignResolution() const { return designSize_.width > 0; }
    // The drawing surface in pixels until a design resolution is set, the design size after.
    Size getWinSize() const { return hasDesignResolution() ? designSize_ : frameSize_; }
    Size getVisibleSize() const { return getWinSize(); }
    // Design units per pixel on each axis is 1 / scale.
    float getScaleX() const;
    float getScaleY() const;
    // Window pixels (origin top-left, y down) to design units (origin bottom-left, y up), and back.
    Vec2 convertToGL(Vec2 viewPixel) const;
    Vec2 convertToUI(Vec2 design) const;
    // A rectangle in design units as window pixels, origin top-left, y down.
    Rect designRectToWindowPixels(const Rect& design) const;
    // Where design space lands on the drawing surface (pixels, y up).
    Affine designToPixels() const;

    // --- scenes ---
    void runWithScene(Scene* scene);
    // Takes effect at the end of this frame's updates; the old scene leaves and is cleaned up then,
    // and released after the frame. With a transition (TransitionScene) the running scene becomes
    // the transition, which keeps the old scene (standing still, not yet cleaned up) and hands over
    // to its incoming scene when it is done.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_.get(); }
    // How many times a scene (or a transition) has come in so far.
    uint64_t sceneChanges() const { return sceneChanges_; }
    // Actions and scheduled callbacks stand still; touches still arrive.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Asks the application to end after this frame.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }
    // Called when a scene starts running (for the `scene` log line); a transition is not reported,
    // the scene it hands over to is, when it takes over.
    void setSceneListener(std::function<void(Scene*)> l) { sceneListener_ = std::move(l); }

    // --- loop ---
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }
    // Runs one frame of dt seconds.
    void mainLoop(float dt);
    // Work for the end of each frame in which no scene came in (that frame already paid for
    // building one). It must change nothing the game shows or logs. nullptr: none.
    void setSpareWork(std::function<void()> work) { spareWork_ = std::move(work); }
    const std::function<void()>& spareWork() const { return spareWork_; }
    // Visits the running scene into `queue` with the design-to-pixel transform.
    void visitScene(RenderQueue& queue);
    uint64_t getFrameCount() const { return frames_; }
    double getTotalTime() const { return totalTime_; }

    ~Director();

private:
    Director();
    void setNextScene();

    ActionManager actions_;
    Scheduler scheduler_;
    EventDispatcher events_;
    Size frameSize_{768, 1024};
    Size designSize_;
    Ptr<Scene> running_;
    Ptr<Scene> next_;
    std::function<void(Scene*)> sceneListener_;
    std::function<void()> spareWork_;
    bool sceneChanged_ = false;  // since the end of the last frame
    bool paused_ = false;
    bool ended_ = false;
    double interval_ = 1.0 / 60;
    uint64_t frames_ = 0;
    uint64_t sceneChanges_ = 0;
    double totalTime_ = 0;
};

}  // namespace eng
