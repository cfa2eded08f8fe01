#include "screens/exit_pop_up_ad_view.h"

#include <algorithm>

#include "app/outbound_buttons.h"
#include "app/routing.h"
#include "app/shared_state.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/director/transition_fade.h"
#include "engine/services/audio.h"
#include "engine/ui/button.h"
#include "platform/analytics.h"
#include "platform/vantora.h"

namespace {

constexpr float kFadeTime = 0.5f;
constexpr rectangleBannerPostion kBannerSpot = 1;
// Where No sends the items: far off screen, so they neither show nor take touches.
constexpr eng::Vec2 kAway{10000, 10000};
// The background is a little wider than the screen so that no touch slips past its edges.
constexpr float kBackgroundWiden = 1.1f;

}  // namespace

Exit_PopUp_Ad_View* Exit_PopUp_Ad_View::create() { return createScreenLayer<Exit_PopUp_Ad_View>(); }

bool Exit_PopUp_Ad_View::init() {
    if (!eng::Layer::init()) return false;

    platform::analytics::setCurrentScreen("ExitScreen");
    platform::analytics::logEvent("ExitScreen");
    Vantora::hideBannerAds();

    win_ = eng::Director::instance().getWinSize();
    // Positions are written for a 768 x 1024 layout: a window 1536 wide gives rx_ = 2, so x = 132
    // lands at 264.
    rx_ = win_.width / 768;
    ry_ = win_.height / 1024;
    f_ = ScreenFactors::forWindow(win_);

    open_check = 1;
    Vantora::hideIconAd();
    Vantora::showRectangleBanner(kBannerSpot);

    // Must follow the factors above, since every position and scale in it is computed from them.
    buildItems();
    // Only keeps the touch point; the buttons do the work and keep touches from the stage.
    registerListeners(/*swallowTouches=*/false, /*withKeys=*/false);
    return true;
}

eng::Button* Exit_PopUp_Ad_View::addButton(const char* picture, eng::Vec2 position) {
    // The same picture is passed twice, so pressing brings no change of image.
    eng::Button* button = eng::Button::create(picture, picture);
    button->setPosition(position);
    button->setGlobalZOrder(kItemsGlobalZOrder);
    addChild(button);
    return button;
}

void Exit_PopUp_Ad_View::buildItems() {
    const float choiceScale = 1.2f * f_.m;
    const float choiceY = 170 * ry_ - 90;

    backgroundButton_ = addButton("Transparent_Bgvideonew.png", {win_.width / 2, win_.height / 2});
    // Its picture is made for the portrait screen; on a wider window it is stretched to cover it
    // too, or the stage (and its settings gear) would take touches at the sides while paused.
    const eng::Size picture = backgroundButton_->getContentSize();
    const float widen = picture.width > 0 ? std::max(1.0f, win_.width / picture.width) : 1.0f;
    const float heighten = picture.height > 0 ? std::max(1.0f, win_.height / picture.height) : 1.0f;
    backgroundButton_->setScale(kBackgroundWiden * widen, heighten);

    popUp_ = eng::Sprite::create("exit-popup_exitpopup.png");
    popUp_->setPosition(383 * rx_, 323 * ry_ - 90);
    popUp_->setScale(rx_, ry_);
    popUp_->setGlobalZOrder(kItemsGlobalZOrder);
    addChild(popUp_);

    yesButton_ = addButton("yesFennick_Olvo.png", {132 * rx_, choiceY});
    yesButton_->setScale(choiceScale);
    yesButton_->addTouchEventListener([this](eng::Node* s, eng::TouchPhase p) { onYes(s, p); });

    noButton_ = addButton("noFennick_Olvo.png", {636 * rx_, choiceY});
    noButton_->setScale(choiceScale);
    noButton_->addTouchEventListener([this](eng::Node* s, eng::TouchPhase p) { onNo(s, p); });

    moreGamesButton_ = addButton("moregamesFennick_Olvo.png", {387 * rx_, choiceY});
    moreGamesButton_->setScale(choiceScale);
    moreGamesButton_->addTouchEventListener([this](eng::Node* s, eng::TouchPhase p) { onMoreGames(s, p); });
    chrome::outboundButton(moreGamesButton_);
}

void Exit_PopUp_Ad_View::onYes(eng::Node* /*sender*/, eng::TouchPhase phase) {
    auto& audio = eng::Audio::instance();
    // Comes before the phase test, so every phase of a touch plays it, not just the press.
    audio.playEffect("toolPickUp.mp3");
    // Only the first press leaves; its later phases, and any press during the fade, only sound.
    if (phase != eng::TouchPhase::Began || leaving_) return;
    // Set before any other work so that a second press cannot start another scene change.
    leaving_ = true;

    open_check = 0;
    audio.stopAllEffects();
    eng::Director::instance().resume();
    Vantora::hideRectangleBanner();
    Vantora::hideBannerAds();
    audio.resumeAllEffects();
    audio.resumeBackgroundMusic();
    // Stops the effects resumed just above, so the tap sound is the only one left playing. Moving
    // this below playEffect would silence the tap as well.
    audio.stopAllEffects();
    audio.playEffect("tap_sound.mp3");
    if (eng::Scene* level = createRouteScene(Route::Level))
        eng::Director::instance().replaceScene(eng::TransitionFade::create(kFadeTime, level));
}

void Exit_PopUp_Ad_View::onNo(eng::Node* /*sender*/, eng::TouchPhase phase) {
    // Without this test the later phases of the same touch would repeat the banner calls.
    if (phase != eng::TouchPhase::Began) return;
    auto& audio = eng::Audio::instance();
    open_check = 0;
    audio.stopAllEffects();
    audio.resumeAllEffects();
    audio.resumeBackgroundMusic();
    eng::Director::instance().resume();
    Vantora::showBannerAdsTop();
    Vantora::hideRectangleBanner();
    // The background button must go too, or it would go on catching touches meant for the stage.
    // The casts give the list one element type, which differing pointer types would not allow.
    for (eng::Node* item : {static_cast<eng::Node*>(yesButton_), static_cast<eng::Node*>(noButton_),
                            static_cast<eng::Node*>(moreGamesButton_), static_cast<eng::Node*>(backgroundButton_),
                            static_cast<eng::Node*>(popUp_)})
        item->setPosition(kAway);
}

void Exit_PopUp_Ad_View::onMoreGames(eng::Node* /*sender*/, eng::TouchPhase phase) {
    // Acting on the press alone opens the list once per touch; the ads and open_check stay as they
    // are.
    if (phase == eng::TouchPhase::Began) Vantora::showMoreApps();
}
