#pragma once
// A scene that stands between the running scene and the next one for a while, then hands over.
//
// When the director swaps it in, it receives the outgoing scene, which has already left the stage:
// its actions and callbacks stand still, and it is kept alive so that it can still be drawn.
// A touch that one of its listeners claimed before the swap (typically the press that asked for the
// change) goes on reaching that listener: its moves, end and cancel are still heard.
// The incoming scene enters at once (its actions and callbacks start running). Neither scene is part
// of the running scene's tree, so no new touch and no key reaches either scene until the hand-over.
// The clock advances with the scheduler, so a paused director holds the transition too.
// When the duration has elapsed the transition replaces itself by the incoming scene at the end of
// that frame. Leaving (handing over or replaced), it cleans up the outgoing scene: its actions,
// callbacks and listeners go, so a touch held since before the swap hears nothing more. The
// outgoing scene is released with the transition after the frame.
#include "engine/core/ref.h"
#include "engine/core/scene.h"

namespace eng {

class TransitionScene : public Scene {
public:
    Scene* getInScene() const { return in_.get(); }
    Scene* getOutScene() const { return out_.get(); }
    float getDuration() const { return duration_; }
    // Seconds since the transition started running.
    double getElapsed() const { return elapsed_; }
    // The duration has run out and the incoming scene is due to take over.
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;

protected:
    // Fails without an incoming scene.
    bool initWithDuration(float duration, Scene* in);
    // Progress in [0, 1], after every step of the clock.
    virtual void progressTo(float /*t*/) {}

private:
    friend class Director;
    // The director hands over the scene being replaced before the transition enters.
    void setOutScene(Scene* out) { out_ = out; }
    // The director names the scene replacing the transition before it leaves; unless that is the
    // incoming scene, the incoming scene leaves with the transition.
    void setSuccessor(const Scene* next) { handedOver_ = in_ && next == in_.get(); }
    void finish();

    Ptr<Scene> in_;
    Ptr<Scene> out_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
    bool handedOver_ = false;
};

}  // namespace eng
