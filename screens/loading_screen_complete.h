#pragma once
// The loading screen between two stages: a bar fills with a percentage label in about five seconds,
// then the stage numbered `LevelChooseVar` opens. The back key does nothing here.
#include <string>

#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace eng

class loading_screen_complete : public ScreenLayer {
public:
    static eng::Scene* createScene();
    static loading_screen_complete* create();
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;

    // The label's text for a bar value: the whole number right-aligned in three places, then "%".
    static std::string percentText(float percentage);

private:
    void buildItems();
    // One tick: 2 % more, or, once the bar is full, the top banner and the next stage.
    void fill(float dt);

    ScreenFactors f_;
    eng::Sprite* iconAdPlaceholder_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* moreButton_ = nullptr;
    eng::Sprite* barBack_ = nullptr;
    eng::ProgressTimer* bar_ = nullptr;
    eng::Label* percentLabel_ = nullptr;
    eng::Sprite* loadingAnimation_ = nullptr;
    eng::Sprite* channelButton_ = nullptr;
};
