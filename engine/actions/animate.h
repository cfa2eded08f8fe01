#pragma once
// Frame animation: a list of pictures shown in turn on a sprite.
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/ref.h"

namespace eng {

class Sprite;

// The pictures (bare file names) and how long each is shown.
class Animation : public Ref {
public:
    static Animation* create(std::vector<std::string> frames, float delayPerUnit) {
        return makeAutoreleased<Animation>(std::move(frames), delayPerUnit);
    }
    bool init(std::vector<std::string> frames, float delayPerUnit);

    const std::vector<std::string>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delay_; }
    double getDuration() const { return static_cast<double>(frames_.size()) * delay_; }
    // When on, the sprite gets back the picture it had before the animation once it ends or is
    // stopped. Off by default: the last frame stays.
    void setRestoreOriginalFrame(bool restore) { restore_ = restore; }
    bool getRestoreOriginalFrame() const { return restore_; }

private:
    std::vector<std::string> frames_;
    float delay_ = 0;
    bool restore_ = false;
};

// Shows frame i of the animation from i * delay on, through Sprite::setTexture(fileName), only
// when the frame changes. The target must be a sprite; on any other node it does nothing.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation) { return makeAutoreleased<Animate>(animation); }
    bool init(Animation* animation);  // fails on a null animation

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    Ptr<Animation> animation_;
    Sprite* sprite_ = nullptr;
    std::string original_;
    int shown_ = -1;  // frame on the sprite, -1 before the first
    bool warned_ = false;
};

}  // namespace eng
