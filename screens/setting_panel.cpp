/*
 * Builds and runs a menu of four buttons that start stacked on one spot, three of them hidden and
 * disabled under the gear. Taps arrive at menuItemFunction, which drops them while the sound
 * button is animating and otherwise acts on the sender's tag. The gear looks at open_ to choose
 * between open() and close(), which play the same relative hops in opposite directions, so the
 * buttons end where they began. The sound and music taps hand the switch to chrome and show the
 * picture it returns.
 */
#include "screens/setting_panel.h"

#include <array>

#include "app/motions.h"
#include "app/screen_chrome.h"
#include "app/screen_layer.h"
#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/ui/menu.h"
#include "engine/ui/menu_item_image.h"

namespace {

constexpr float kHopHeight = 25;
constexpr float kHopTime = 0.2f;

// How each hidden button comes out: its delay and its step; four steps take it to its place.
struct HopPlan {
    float delay;
    float step;
};
constexpr HopPlan kMusicHop{0.10f, 66};
constexpr HopPlan kSoundHop{0.15f, 44};
constexpr HopPlan kStageSelectHop{0.20f, 22};

eng::MenuItemImage* makeButton(const char* picture, int tag, const eng::MenuItem::Callback& callback) {
    eng::MenuItemImage* button = eng::MenuItemImage::create(picture, picture, callback);
    button->setTag(tag);
    return button;
}

void setPicture(eng::MenuItemImage* button, const char* picture) {
    button->setNormalImage(picture);
    button->setSelectedImage(picture);
}

}  // namespace

Setting_panel* Setting_panel::create() { return createScreenLayer<Setting_panel>(); }

bool Setting_panel::init() {
    if (!eng::Layer::init()) return false;
    const eng::Size win = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win);
    landscape_ = win.width > win.height;

    buildButtons();
    chrome::applySoundSwitches();
    for (eng::MenuItemImage* button : {stageSelectButton_, soundButton_, musicButton_}) {
        button->setVisible(false);
        button->setEnabled(false);
    }
    return true;
}

void Setting_panel::buildButtons() {
    const auto handler = [this](eng::Node* sender) { menuItemFunction(sender); };
    gearButton_ = makeButton("Setting.png", kGearTag, handler);
    stageSelectButton_ = makeButton("Level.png", kStageSelectTag, handler);
    soundButton_ = makeButton(chrome::soundPicture(), kSoundTag, handler);
    musicButton_ = makeButton(chrome::musicPicture(), kMusicTag, handler);

    const eng::Vec2 gearSpot =
        landscape_ ? eng::Vec2{-480 * f_.sx, 310 * f_.sy} : eng::Vec2{-320 * f_.sx, 465 * f_.sy};
    for (eng::MenuItemImage* button : {gearButton_, stageSelectButton_, soundButton_, musicButton_}) {
        button->setPosition(gearSpot);
        button->setScale(0.8f * f_.sx, 0.8f * f_.sy);
    }
    // The gear comes last so that it is drawn over the buttons resting under it.
    menu_ = eng::Menu::create({stageSelectButton_, soundButton_, musicButton_, gearButton_});
    addChild(menu_);
}

// The sound button serves as the panel's busy sign, because both open() and close() give it a
// sequence of 0.15 + 0.8 = 0.95 s. A bounce of the music button alone does not block the next tap.
void Setting_panel::menuItemFunction(eng::Node* sender) {
    // While the sound button hops or bounces the panel is changing: the tap is dropped unheard.
    if (soundButton_->getNumberOfRunningActions() > 0) return;
    eng::Audio::instance().playEffect("tap.mp3");

    switch (sender->getTag()) {
        case kGearTag:
            gearButton_->runAction(motion::press({0.6f * f_.m, 0.8f * f_.m}));
            if (open_ == 0) open();
            else close();
            break;
        case kStageSelectTag: openExitPopUp(this); break;
        case kSoundTag: toggleSound(); break;
        case kMusicTag: toggleMusic(); break;
        default: break;
    }
}

namespace {

// Two low jumps of `step` each, twice: four steps along x in 0.8 s.
eng::FiniteTimeAction* hop(float step, const ScreenFactors& f) {
    // JumpBy is relative, so a negated step retraces the way out. The second jump has a negative
    // height and dips below the line, and each jump ends level with its start.
    const eng::Vec2 by{step * f.sx, 0};
    return eng::Repeat::create(eng::Sequence::create({
                                   eng::JumpBy::create(kHopTime, by, kHopHeight * f.sy, 1),
                                   eng::JumpBy::create(kHopTime, by, -kHopHeight * f.sy, 1),
                               }),
                               2);
}

}  // namespace

void Setting_panel::open() {
    const std::array<std::pair<eng::MenuItemImage*, HopPlan>, 3> plans{
        {{musicButton_, kMusicHop}, {soundButton_, kSoundHop}, {stageSelectButton_, kStageSelectHop}}};
    for (const auto& [button, plan] : plans) {
        button->runAction(
            eng::Sequence::create({eng::DelayTime::create(plan.delay), eng::Show::create(), hop(plan.step, f_)}));
        // Enabled at once, though the button is still hidden for its delay; menuItemFunction drops
        // taps until the sound button has stopped.
        button->setEnabled(true);
    }
    open_ = 1;
}

void Setting_panel::close() {
    const std::array<std::pair<eng::MenuItemImage*, HopPlan>, 3> plans{
        {{musicButton_, kMusicHop}, {soundButton_, kSoundHop}, {stageSelectButton_, kStageSelectHop}}};
    // Disabled before the way back starts, so a button still in sight cannot be tapped while it
    // travels.
    for (const auto& [button, plan] : plans) button->setEnabled(false);
    // The stage-select hop ends 0.05 s after the sound button's, so a gear tap can get here while
    // it still runs; stopping it keeps two opposite moves from running together.
    stageSelectButton_->stopAllActions();
    stageSelectButton_->setScale(0.8f * f_.m);
    for (const auto& [button, plan] : plans)
        button->runAction(
            eng::Sequence::create({eng::DelayTime::create(plan.delay), hop(-plan.step, f_), eng::Hide::create()}));
    open_ = 0;
}

void Setting_panel::bounce(eng::MenuItemImage* button) {
    button->runAction(motion::press({f_.m, 0.8f * f_.m}));
}

void Setting_panel::toggleSound() {
    bounce(soundButton_);
    setPicture(soundButton_, chrome::toggleSound());
}

void Setting_panel::toggleMusic() {
    bounce(musicButton_);
    setPicture(musicButton_, chrome::toggleMusic());
}
