#pragma once
// The in-stage settings overlay: a gear in the top-left corner; tapping it makes the stage-select,
// sound and music buttons hop out to its right, tapping it again makes them hop back and vanish.
// Stage select opens the exit pop-up on this layer. Touches reach the panel only through its menu.
#include "app/screen_factors.h"
#include "engine/core/scene.h"

namespace eng {
class Menu;
class MenuItemImage;
class Node;
}  // namespace eng

class Setting_panel : public eng::Layer {
public:
    // Tags of the buttons; menuItemFunction tells them apart by these.
    static constexpr int kGearTag = 1001;
    static constexpr int kStageSelectTag = 1002;
    static constexpr int kSoundTag = 1003;
    static constexpr int kMusicTag = 1005;

    static Setting_panel* create();
    bool init() override;

    // The one handler of all four buttons.
    void menuItemFunction(eng::Node* sender);
    bool isOpen() const { return open_ == 1; }

private:
    void buildButtons();
    void open();
    void close();
    void toggleSound();
    void toggleMusic();
    // The sound and music buttons' bounce.
    void bounce(eng::MenuItemImage* button);

    ScreenFactors f_;
    bool landscape_ = false;
    int open_ = 0;
    eng::Menu* menu_ = nullptr;
    eng::MenuItemImage* gearButton_ = nullptr;
    eng::MenuItemImage* stageSelectButton_ = nullptr;
    eng::MenuItemImage* soundButton_ = nullptr;
    eng::MenuItemImage* musicButton_ = nullptr;
};
