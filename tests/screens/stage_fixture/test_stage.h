#pragma once
// A stand-in stage for the simulator used by the screen tests: it carries the settings panel, opens
// the exit pop-up on the back key like every stage, and has a done button that leads on through
// the between-stage loading screen. It writes what it sees as debug lines, so tests can follow it:
//   "test-stage N"          built as stage N
//   "test-stage touch X Y"  a touch reached the stage
//   "test-stage tick"       its once-a-second callback ran (it stands still while paused)
#include "app/screen_layer.h"

namespace eng {
class Sprite;
}
class Setting_panel;

class TestStage : public ScreenLayer {
public:
    // Where the done button sits, in design units.
    static constexpr eng::Vec2 kDoneSpot{680, 90};

    template <int Level>
    static eng::Scene* createScene() {
        eng::Scene* scene = eng::Scene::create();
        if (auto* layer = eng::makeAutoreleased<TestStage>(Level)) scene->addChild(layer);
        return scene;
    }
    bool init(int level);

    bool onTouchBegan(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

private:
    // The stage is finished: on to the loading screen, which opens the next stage.
    void finish();

    int level_ = 0;
    Setting_panel* panel_ = nullptr;
    eng::Sprite* doneButton_ = nullptr;
};
