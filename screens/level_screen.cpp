/*
 * Moves the player through the stages with `Current_level` as the one position that arrows,
 * pictures and routing share. `init` parks the pictures on both sides and slides the current one
 * in. An arrow tap slides the old picture out, changes `Current_level` and lets `SetThumb` bring
 * in the new one 0.3 s later. A tap on the picture copies `Current_level` to `LevelChooseVar` and
 * turns touches off; after a short squash `Go_to_play` opens the stage or turns touches on again.
 */
#include "screens/level_screen.h"

#include "app/control_opacity.h"
#include "app/motions.h"
#include "app/picture_preload.h"
#include "app/routing.h"
#include "app/saved_look.h"
#include "app/screen_chrome.h"
#include "app/shared_state.h"
#include "app/route_data.h"
#include "app/stage_table.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "platform/ad_sponsor.h"
#include "platform/analytics.h"
#include "platform/vantora.h"

namespace {

constexpr float kPictureY = 810;
constexpr float kWaitRightX = 1200;
constexpr float kWaitLeftX = -300;
// `SetThumb` holds the caption's pop back by the same 0.5 s; change one alone and the pop no
// longer starts as the picture arrives.
constexpr float kSlideTime = 0.5f;
constexpr int kSnowZOrder = 1000;

eng::Action* slideTo(eng::Vec2 target) { return motion::glide(target, kSlideTime); }

// The arrow folds flat and opens again; the delay keeps both arrows busy a little longer.
eng::Action* arrowSqueeze() {
    // 0.2 + 0.2 + 0.3 gives 0.7 s, longer than the 0.3 s wait before `SetThumb`, so no second
    // arrow tap can change `Current_level` before the new picture is sent in.
    return eng::Sequence::create(
        {eng::ScaleTo::create(0.2, 0, 1), eng::ScaleTo::create(0.2, 1, 1), eng::DelayTime::create(0.3)});
}

// The opacity is also the arrow's state: `onTouchBegan` accepts an arrow tap only at
// `opacity::kEnabled`, so fading an arrow would disable it.
void setEnabled(eng::Sprite* arrow, bool enabled) {
    arrow->setOpacity(enabled ? opacity::kEnabled : opacity::kDisabled);
}

}  // namespace

eng::Scene* LevelScreen::createScene() { return createSceneWithLayer<LevelScreen>(); }

void LevelScreen::reset() { resetSavedLook(); }

bool LevelScreen::init() {
    if (!eng::Layer::init()) return false;
    win_ = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win_);

    platform::analytics::setCurrentScreen("LevelScreen");
    platform::analytics::logEvent("LevelScreen");
    Vantora::hideBannerAds();

    buildItems();
    // `buildItems` parks all pictures on the right. With `Current_level` 3, pictures 1 and 2 move
    // to the left here, `SetThumb` slides 3 in, and the rest stay. The `stageCount()` bound keeps
    // `picture` from returning nullptr.
    for (int level = 1; level < Current_level && level <= stageCount(); ++level)
        picture(level)->setPosition(kWaitLeftX * f_.sx, kPictureY * f_.sy);
    setEnabled(previousArrow_, Current_level != 1);
    setEnabled(nextArrow_, Current_level != stageCount());
    SetThumb();
    preloadShownStage();

    registerListeners(/*swallowTouches=*/true);
    return true;
}

void LevelScreen::buildItems() {
    const float sx = f_.sx, sy = f_.sy, m = f_.m;

    iconAdPlaceholder_ = chrome::addIconAdPlaceholder(this, f_, m);
    chrome::settleIconAd(iconAdPlaceholder_, {{90 * sx, 800 * sy}, {90, 810}, [this] {
                             return eng::Vec2{StoreiconadX * f_.sx, StoreiconadY * f_.sy};
                         }});

    const float pause = 1 + eng::Random::instance().range(0, 2);
    moreButton_ =
        chrome::addMoreAppsButton(this, {{632.59f, 1013.18f}, {sx, sy}, 10, {0, 1}}, chrome::moreAppsBeat(pause));

    background_ = eng::Sprite::create("levelbg.png");
    background_->setPosition(win_.width / 2, win_.height / 2);
    background_->setScale(sx, sy);
    addChild(background_);

    for (const StageRow& stage : stageRows()) {
        eng::Sprite* thumb = eng::Sprite::create(stage.card.picture);
        thumb->setPosition(kWaitRightX, kPictureY);
        thumb->setScale(sx, sy);
        // Position and scaling refer to a point 95 % up the picture: unscaled and 400 high, it
        // reaches 380 below its y and 20 above. The squash after a pick therefore leaves the top
        // nearly still.
        thumb->setAnchorPoint({0.5f, 0.95f});
        addChild(thumb);
        eng::Sprite* caption = eng::Sprite::create(stage.card.caption);
        caption->setPosition(250, thumb->getContentSize().height + 8);
        // As a child the caption travels with its picture. `SetThumb` finds it through `front()`,
        // so it has to stay the first child.
        thumb->addChild(caption);
        pictures_.push_back(thumb);
    }

    previousArrow_ = eng::Sprite::create("L_prev.png");
    previousArrow_->setPosition(110.45f, 190);
    previousArrow_->setScale(sx, sy);
    addChild(previousArrow_);

    nextArrow_ = eng::Sprite::create("L_next.png");
    nextArrow_->setPosition(662.54f, 190);
    nextArrow_->setScale(sx, sy);
    addChild(nextArrow_);

    homeButton_ = eng::Sprite::create("home.png");
    homeButton_->setPosition(52, 970);
    homeButton_->setScale(0.8f * sx, 0.8f * sy);
    homeButton_->setFlippedX(true);
    addChild(homeButton_, 2);

    channelButton_ = chrome::addChannelButton(this, {664.18f * sx, 816.01f * sy}, f_);
}

void LevelScreen::preloadShownStage() {
    // A tap on the picture shown opens its stage; the loading screen follows any stage; the next
    // arrow shows the stage after it, and a child goes forward more often than back.
    const auto stage = stageRoute(Current_level);
    if (!stage) return;
    if (const auto after = stageRoute(Current_level + 1)) preloadPicturesOf({*stage, Route::StageLoading, *after});
    else preloadPicturesOf({*stage, Route::StageLoading});
}

eng::Sprite* LevelScreen::picture(int level) const {
    return level >= 1 && level <= int(pictures_.size()) ? pictures_[size_t(level - 1)] : nullptr;
}

void LevelScreen::SetThumb() {
    eng::Sprite* thumb = picture(Current_level);
    if (!thumb) return;
    thumb->runAction(slideTo({win_.width / 2, thumb->getPositionY()}));
    if (thumb->getChildren().empty()) return;
    thumb->getChildren().front()->runAction(eng::Sequence::create(
        {eng::DelayTime::create(0.5), eng::ScaleTo::create(0.2, 1.2f, 1.2f), eng::ScaleTo::create(0.2, 1, 1)}));
}

bool LevelScreen::arrowsIdle() const {
    // A tap squeezes one arrow, so both are checked: otherwise the other arrow could change
    // `Current_level` during the slide.
    return previousArrow_->getNumberOfRunningActions() == 0 && nextArrow_->getNumberOfRunningActions() == 0;
}

bool LevelScreen::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    auto& audio = eng::Audio::instance();

    if (isHit(channelButton_, p)) {
        platform::analytics::logEvent("LevelScreenYoutubeClick");
        audio.playEffect("chat.mp3");
        AdSponsor::showVideoSponsorAds();
        return true;
    }
    if (isHit(moreButton_, p)) {
        audio.playEffect("tap.mp3");
        Vantora::showMoreApps();
    }

    // A sliding or squashing picture has running actions and ignores taps. The caption's pop runs
    // on the child and is not counted, so a pick is possible while it plays.
    eng::Sprite* current = picture(Current_level);
    // `showNext` and `showPrevious` do not check the range themselves; the dimmed arrow at either
    // end is what keeps `Current_level` within the table.
    if (isHit(nextArrow_, p) && arrowsIdle() && nextArrow_->getOpacity() == opacity::kEnabled) {
        showNext();
    } else if (isHit(previousArrow_, p) && arrowsIdle() && previousArrow_->getOpacity() == opacity::kEnabled) {
        showPrevious();
    } else if (isHit(homeButton_, p) && homeButton_->getNumberOfRunningActions() == 0) {
        goHome();
    } else if (current && isHit(current, p) && current->getNumberOfRunningActions() == 0 &&
               current->getOpacity() == opacity::kEnabled) {
        pickCurrentStage();
    }
    return true;
}

// From stage 2 of 5: picture 2 starts left, `Current_level` becomes 3, and 0.3 s later picture 3
// starts in from the right, so the two 0.5 s slides overlap by 0.2 s.
void LevelScreen::showNext() {
    eng::Audio::instance().playEffect("tap.mp3");
    nextArrow_->runAction(arrowSqueeze());
    if (eng::Sprite* leaving = picture(Current_level))
        leaving->runAction(slideTo({kWaitLeftX * f_.sx, leaving->getPositionY()}));
    // From here on `picture(Current_level)` is the new stage, so the leaving picture has to be
    // fetched and sent off first.
    ++Current_level;
    preloadShownStage();
    scheduleOnce([this](float) { SetThumb(); }, 0.3f, "SetThumb");
    if (Current_level == stageCount()) setEnabled(nextArrow_, false);
    if (Current_level > 1) setEnabled(previousArrow_, true);
}

void LevelScreen::showPrevious() {
    eng::Audio::instance().playEffect("tap.mp3");
    previousArrow_->runAction(arrowSqueeze());
    if (eng::Sprite* leaving = picture(Current_level))
        leaving->runAction(slideTo({kWaitRightX * f_.sx, leaving->getPositionY()}));
    --Current_level;
    preloadShownStage();
    scheduleOnce([this](float) { SetThumb(); }, 0.3f, "SetThumb");
    if (Current_level == 1) setEnabled(previousArrow_, false);
    if (Current_level < stageCount()) setEnabled(nextArrow_, true);
}

void LevelScreen::goHome() {
    setTouchOff();
    eng::Audio::instance().playEffect("tap.mp3");
    homeButton_->runAction(eng::Sequence::create({eng::ScaleTo::create(0.3, 0.7f), eng::ScaleTo::create(0.3, 0.8f)}));
    // Runs beside the scaling: the two 0.3 s steps, the turn and the wait before `MoveNext` all
    // come to 0.6 s.
    homeButton_->runAction(eng::RotateTo::create(0.6, 360));
    scheduleOnce([this](float dt) { MoveNext(dt); }, 0.6f, "MoveNext");
}

void LevelScreen::pickCurrentStage() {
    // Not tested for nullptr: the caller must have found this picture already, as `onTouchBegan`
    // does.
    eng::Sprite* current = picture(Current_level);
    // The loading screen takes the stage from `LevelChooseVar`, not from `Current_level`, so it
    // has to be set before that screen can open.
    LevelChooseVar = Current_level;

    eng::ParticleSystem* snow = eng::ParticleSystem::create("SnowTouch.plist");
    snow->setPosition(current->getPosition());
    snow->setScale(f_.m);
    snow->setAutoRemoveOnFinish(true);
    addChild(snow, kSnowZOrder);

    current->runAction(eng::Sequence::create({
        eng::ScaleTo::create(0.2, 1, 0.95f),
        eng::ScaleTo::create(0.2, 0.95f, 1),
        eng::ScaleTo::create(0.2, 1, 1),
    }));
    eng::Audio::instance().playEffect("tap.mp3");
    // The pick is made: an arrow tapped before the stage opens must not change which one opens.
    setTouchOff();
    scheduleOnce([this](float dt) { Go_to_play(dt); }, 0.61f, "Go_to_play");
}

void LevelScreen::Go_to_play(float /*dt*/) {
    const std::optional<Route> stage = stageRoute(Current_level);
    if (!stage || !isRouteAvailable(*stage)) {
        // Nothing to open: the screen stays as it was before the pick.
        setTouchOn();
        return;
    }
    Vantora::showInterstitialAds();
    setTouchOff();
    // Entering the first stage starts from a fresh look; later stages keep what was saved.
    if (Current_level == 1) reset();
    // The stage opens now: the one after it is no longer a tap away, and its pictures need not stay.
    preloadPicturesOf({*stage, Route::StageLoading});
    // A stage whose data has not all arrived yet opens behind the loading screen, which waits for it.
    replaceSceneWith(routeDataProgress(*stage) < 1 ? Route::StageLoading : *stage);
}

void LevelScreen::MoveNext(float /*dt*/) {
    reset();
    replaceSceneWith(Route::Title);
}

void LevelScreen::onKeyReleased(eng::KeyCode key, int /*platformCode*/) {
    if (key != eng::KeyCode::Back) return;
    auto& audio = eng::Audio::instance();
    // Comes before the tap sound, which it would otherwise cut off.
    audio.stopAllEffects();
    audio.playEffect("tap.mp3");
    replaceSceneWith(Route::Title);
}
