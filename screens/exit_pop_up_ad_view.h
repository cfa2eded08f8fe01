#pragma once
// The exit pop-up over a paused stage: Yes fades to the level screen, No closes it and the stage
// goes on, More games asks for the more-apps page. A rectangle banner shows while it is open.
// The caller adds it to its layer at draw order 500; its items draw above everything in the scene
// and take every touch that lands on them, so nothing reaches the stage below.
#include "app/screen_factors.h"
#include "app/screen_layer.h"
#include "engine/events/touch.h"

namespace eng {
class Button;
class Node;
class Sprite;
}  // namespace eng

class Exit_PopUp_Ad_View : public ScreenLayer {
public:
    // Draw order of every item across the whole scene.
    static constexpr float kItemsGlobalZOrder = 2000;

    static Exit_PopUp_Ad_View* create();
    bool init() override;

private:
    void buildItems();
    eng::Button* addButton(const char* picture, eng::Vec2 position);
    void onYes(eng::Node* sender, eng::TouchPhase phase);
    void onNo(eng::Node* sender, eng::TouchPhase phase);
    void onMoreGames(eng::Node* sender, eng::TouchPhase phase);

    eng::Size win_;
    float rx_ = 1, ry_ = 1;
    ScreenFactors f_;
    eng::Button* backgroundButton_ = nullptr;
    eng::Sprite* popUp_ = nullptr;
    eng::Button* yesButton_ = nullptr;
    eng::Button* noButton_ = nullptr;
    eng::Button* moreGamesButton_ = nullptr;
    // Yes has started the fade; the button stays enabled so that the rest of its touch still sounds.
    bool leaving_ = false;
};
