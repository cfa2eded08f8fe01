/*
 * Builds the icon-ad placeholder and the two outbound buttons as children of the caller's screen,
 * places or hides the icon ad, and turns the sound switches into pictures and volumes. It keeps no
 * state of its own: the icon-ad spot and both switches live in the shared globals. Adding the
 * placeholder shows no ad; that happens when settleIconAd runs and finds one loaded.
 */
#include "app/screen_chrome.h"

#include "app/motions.h"
#include "app/outbound_buttons.h"
#include "app/shared_state.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "platform/vantora.h"

namespace chrome {

namespace {

constexpr float kEffectsOn = 1.0f;
constexpr float kMusicOn = 0.2f;
constexpr float kIconAdSize = 100;

}  // namespace

eng::Sprite* addIconAdPlaceholder(eng::Node* screen, const ScreenFactors& f, float scale) {
    eng::Sprite* placeholder = eng::Sprite::create("ad-icon_olvo.png");
    placeholder->setPosition(2000 * f.sx, 2000 * f.sy);
    placeholder->setScale(scale);
    screen->addChild(placeholder, 10);
    placeholder->runAction(motion::breathe(scale, 0.9f * scale, 0.5));
    return placeholder;
}

float liftedByBanner(float y, int bannerHeight) {
    // A height of 0 returns y unchanged instead of dividing by it. With height 2000 and banner
    // 100, y 1000 becomes 950 and y -20000 becomes -19000.
    return Device_Resosultion_Height > 0 ? y - y * float(bannerHeight) / Device_Resosultion_Height : y;
}

void settleIconAd(eng::Sprite* placeholder, const IconAdPlace& place) {
    // An empty `allowed` counts as consent. The hide path leaves the placeholder and the stored
    // spot as they were.
    if (!Vantora::isIconADLoaded() || (place.allowed && !place.allowed())) {
        Vantora::hideIconAd();
        return;
    }
    if (placeholder) placeholder->setPosition(place.placeholder);
    StoreiconadX = place.stored.x;
    StoreiconadY = place.stored.y;
    // Asked only after the globals are written, because the stages' shownAt reads StoreiconadX and
    // StoreiconadY back.
    const eng::Vec2 at = place.shownAt();
    Vantora::showIconAd(at.x, at.y, kIconAdSize, kIconAdSize);
}

void settleStageIconAd(eng::Sprite* placeholder) {
    const auto shownAt = [] { return eng::Vec2{StoreiconadX, liftedByBanner(StoreiconadY, Vantora::getBannerHeight())}; };
    settleIconAd(placeholder, {{-20000, -20000}, {-20000, -20000}, shownAt});
}

eng::Action* moreAppsBeat(float pause) { return motion::pulse(1.1f, 0.2, pause); }

eng::Sprite* addMoreAppsButton(eng::Node* screen, const Spot& spot, eng::Action* beat) {
    eng::Sprite* button = eng::Sprite::create("moreapp.png");
    button->setAnchorPoint(spot.anchor);
    button->setPosition(spot.at);
    button->setScale(spot.scale.x, spot.scale.y);
    screen->addChild(button, spot.zOrder);
    button->runAction(beat);
    outboundButton(button);
    return button;
}

eng::Sprite* addChannelButton(eng::Node* screen, eng::Vec2 at, const ScreenFactors& f) {
    eng::Sprite* button = eng::Sprite::create("Common_Channel_Button.png");
    button->setPosition(at);
    button->setScale(0.5f);
    screen->addChild(button, 12);
    button->runAction(motion::breathe(0.6f * f.m, 0.5f * f.m, 0.5));
    outboundButton(button);
    return button;
}

const char* soundPicture() { return isSoundOnOff ? "mute.png" : "sound.png"; }

const char* musicPicture() { return isMusicOnOff ? "musicoff.png" : "musicon.png"; }

void applySoundSwitches() {
    auto& audio = eng::Audio::instance();
    audio.setEffectsVolume(isSoundOnOff ? 0 : kEffectsOn);
    audio.setBackgroundMusicVolume(isMusicOnOff ? 0 : kMusicOn);
}

const char* toggleSound() {
    // Flipped first, since the volume and the returned picture both read the new value.
    isSoundOnOff = !isSoundOnOff;
    eng::Audio::instance().setEffectsVolume(isSoundOnOff ? 0 : kEffectsOn);
    return soundPicture();
}

const char* toggleMusic() {
    isMusicOnOff = !isMusicOnOff;
    eng::Audio::instance().setBackgroundMusicVolume(isMusicOnOff ? 0 : kMusicOn);
    return musicPicture();
}

}  // namespace chrome
