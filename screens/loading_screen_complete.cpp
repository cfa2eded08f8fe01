/*
 * Fills a progress bar on a timer and then opens the stage that `LevelChooseVar` names. `init`
 * builds the items and, after a short wait, starts a repeating task that calls `fill`. Each call
 * compares the bar with `routeDataProgress` and either waits, moves bar and label together, or
 * stops the task and replaces the scene. Touches reach the channel and more buttons but do not
 * hold the bar up.
 */
#include "screens/loading_screen_complete.h"

#include <cstdio>

#include "app/motions.h"
#include "app/picture_preload.h"
#include "app/routing.h"
#include "app/screen_chrome.h"
#include "app/shared_state.h"
#include "app/route_data.h"
#include "app/stage_table.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/progress_timer.h"
#include "engine/services/audio.h"
#include "engine/text/label.h"
#include "platform/ad_sponsor.h"
#include "platform/analytics.h"
#include "platform/vantora.h"

namespace {

constexpr const char* kFillKey = "fill";
// The bar's back waits 0.5 s and slides for 0.2 s, so filling starts as it arrives.
constexpr float kFillStart = 0.7f;
constexpr float kFillInterval = 0.1f;
// Has to divide `kFull`: with a step of 3 the bar would reach 99, and as 99 + 3 exceeds 100 even
// when all data is there, `fill` would wait forever. With 2 it takes 50 steps.
constexpr float kFillStep = 2;
constexpr float kFull = 100;
// Below this banner height the icon ad would crowd the bottom of the screen.
constexpr int kIconAdMinBanner = 20;

}  // namespace

eng::Scene* loading_screen_complete::createScene() { return createSceneWithLayer<loading_screen_complete>(); }

loading_screen_complete* loading_screen_complete::create() { return createScreenLayer<loading_screen_complete>(); }

std::string loading_screen_complete::percentText(float percentage) {
    char text[16];
    // 2 becomes two spaces and "2%", 100 becomes "100%", so the text stays four characters wide;
    // `%%` prints one percent sign. The size limit cuts longer text instead of overrunning the
    // buffer.
    std::snprintf(text, sizeof text, "%3.0f%%", static_cast<double>(percentage));
    return text;
}

bool loading_screen_complete::init() {
    if (!eng::Layer::init()) return false;
    f_ = ScreenFactors::current();

    platform::analytics::setCurrentScreen("LoadingScreenComplete");
    platform::analytics::logEvent("LoadingScreenComplete");
    Vantora::hideBannerAds();

    buildItems();
    // The stage the full bar opens, decoded while the bar fills; this screen again follows the stage.
    if (const auto stage = stageRoute(LevelChooseVar)) preloadPicturesOf({*stage, Route::StageLoading});
    // The outer task runs once and starts the repeating one under `kFillKey`, the name `fill`
    // needs to stop it. `fill` uses `bar_` and the label, so `buildItems` has to come first.
    scheduleOnce([this](float) { schedule([this](float dt) { fill(dt); }, kFillKey, kFillInterval); }, kFillStart,
                 "startFill");

    registerListeners(/*swallowTouches=*/true, /*withKeys=*/false);
    return true;
}

void loading_screen_complete::buildItems() {
    const float sx = f_.sx, sy = f_.sy, m = f_.m;

    iconAdPlaceholder_ = chrome::addIconAdPlaceholder(this, f_, m);
    // Below a banner of kIconAdMinBanner the icon ad would crowd the bottom of the screen.
    chrome::settleIconAd(iconAdPlaceholder_,
                         {{683 * sx, 87 * sy},
                          {683, 87},
                          [this] { return eng::Vec2{StoreiconadX * f_.sx, StoreiconadY * f_.sy}; },
                          [] { return Vantora::getBannerHeight() > kIconAdMinBanner; }});

    background_ = eng::Sprite::create("mainbg.png");
    background_->setPosition(384 * sx, 512 * sy);
    background_->setScale(sx, sy);
    addChild(background_);

    moreButton_ =
        chrome::addMoreAppsButton(this, {{74 * sx, 60 * sy + 15}, {sx, sy}}, motion::breathe(0.9f * m, m, 0.5));

    barBack_ = eng::Sprite::create("Loading_process_back_olvo_loading.png");
    barBack_->setPosition(-500 * sx, 225 * sy);
    barBack_->setScale(sx, sy);
    addChild(barBack_);
    barBack_->runAction(eng::Sequence::create({
        eng::DelayTime::create(0.5),
        eng::EaseElasticInOut::create(eng::MoveTo::create(0.2, {384 * sx, 225 * sy}), 0.3f),
    }));

    bar_ = eng::ProgressTimer::create(eng::Sprite::create("Loading_process_up_olvo_loading.png"));
    bar_->setType(eng::ProgressTimer::Type::Bar);
    bar_->setAnchorPoint({0, 1});
    bar_->setMidpoint({0, 1});
    // Changes in x only, from a midpoint at the left edge: the bar grows to the right at full
    // height.
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    bar_->setPosition(0, 65 * sy - 11);
    bar_->setScale(sx, sy);
    barBack_->addChild(bar_);

    percentLabel_ = eng::Label::createWithTTF("0%", "fonts/arial.ttf", 50);
    percentLabel_->setAlignment(eng::TextHAlignment::LEFT, eng::TextVAlignment::TOP);
    percentLabel_->setPosition(386 * sx, 292 * sy);
    percentLabel_->setTextColor({255, 0, 0, 255});
    percentLabel_->enableBold();
    percentLabel_->enableItalics();
    percentLabel_->enableShadow({0, 0, 0, 255}, {2, -2});
    percentLabel_->enableOutline({255, 255, 0, 255}, 5);
    addChild(percentLabel_);

    loadingAnimation_ = eng::Sprite::create("Loading_1.png");
    loadingAnimation_->setPosition(384 * sx, 144 * sy);
    loadingAnimation_->setScale(sx, sy);
    addChild(loadingAnimation_);
    // Four pictures of 0.3 s make a 1.2 s loop that runs independently of the bar, so something
    // still moves while the bar waits for data.
    loadingAnimation_->runAction(eng::RepeatForever::create(eng::Animate::create(eng::Animation::create(
        {"Loading_1.png", "Loading_2.png", "Loading_3.png", "Loading_4.png"}, 0.3f))));

    channelButton_ = chrome::addChannelButton(this, {96 * sx, 820 * sy}, f_);
}

void loading_screen_complete::fill(float /*dt*/) {
    if (bar_->getPercentage() < kFull) {
        // The bar runs no further ahead than the stage's data has arrived, and waits for the rest.
        const auto stage = stageRoute(LevelChooseVar);
        // At a progress of 0.5 the bar stops at 50, since 52 is more than 50, and goes on once
        // progress reaches 0.52. Without a stage there is nothing to wait for and the bar fills
        // freely.
        if (stage && bar_->getPercentage() + kFillStep > kFull * routeDataProgress(*stage)) return;
        bar_->setPercentage(bar_->getPercentage() + kFillStep);
        percentLabel_->setString(percentText(bar_->getPercentage()));
        return;
    }
    // Stopped first, so the banner and the scene change are asked for once and not again on each
    // further tick.
    unschedule(kFillKey);
    Vantora::showBannerAdsTop();
    // A number that names no stage leaves the full bar on screen.
    if (const auto stage = stageRoute(LevelChooseVar)) replaceSceneWith(*stage);
}

bool loading_screen_complete::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    auto& audio = eng::Audio::instance();
    if (isHit(channelButton_, p)) {
        platform::analytics::logEvent("LoadingScreenCompleteYoutubeClick");
        audio.playEffect("chat.mp3");
        AdSponsor::showVideoSponsorAds();
        return true;
    }
    if (isHit(moreButton_, p)) {
        Vantora::showMoreApps();
        // Comes before the tap sound, which would otherwise be stopped with the rest.
        audio.stopAllEffects();
        audio.playEffect("button_tap.mp3");
        moreButton_->runAction(motion::press({0.9f, 1}, 0.1));
    }
    return true;
}
