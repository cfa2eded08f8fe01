#pragma once
// The title screen: the bride idles, the title swings, sound and music can be switched, play opens
// the level screen, the album button the kept pictures. Building it resets the saved look, so every
// visit starts a fresh bride.
#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace eng {
class SkeletonAnimation;
class Sprite;
}  // namespace eng

class MainScreen : public ScreenLayer {
public:
    static eng::Scene* createScene();
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

    // Puts the saved look back to its starting values.
    static void reset();
    // The move to the level screen, 1.0 s after play.
    void Go_to_paly(float dt);
    // Ends the title's busy spell: a new swing, and taps on it count again.
    void title_sound(float dt);

private:
    void buildItems();
    void queueIdleAnimations();
    // Bounces a switch button: 0.8 and back to 1.1.
    void bounce(eng::Sprite* button);

    ScreenFactors f_;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* iconAdPlaceholder_ = nullptr;
    eng::Sprite* moreButton_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* playButton_ = nullptr;
    eng::Sprite* channelButton_ = nullptr;
    eng::Sprite* soundButton_ = nullptr;
    eng::Sprite* musicButton_ = nullptr;
    eng::Sprite* albumButton_ = nullptr;  // the kept pictures
    eng::SkeletonAnimation* bride_ = nullptr;
};
