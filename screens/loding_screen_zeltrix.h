#pragma once
// The first screen after launch: the title flips once, the bar fills with a counting label over
// about five seconds, then the play and more-games buttons slide in. Play leads to the title screen.
#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng

class Loding_Screen_zeltrix : public ScreenLayer {
public:
    static constexpr int kLayerTag = 1500;

    static eng::Scene* createScene();
    static Loding_Screen_zeltrix* create();
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

private:
    void buildItems();
    void startBar();
    // One tick of the bar: 2 % and 2 on the counter, or, once the counter passed 99, the buttons.
    void fillBar(float dt);

    ScreenFactors f_;
    eng::Size win_;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* title_ = nullptr;
    eng::Sprite* barBack_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
    eng::Label* counterLabel_ = nullptr;
    eng::Sprite* playButton_ = nullptr;
    eng::Sprite* moreButton_ = nullptr;
    int counter_ = 0;
};
