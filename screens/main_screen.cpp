/*
 * Shows the title menu and puts the game back to its starting state on entry: `init` sets
 * `Current_level` to 1, clears the saved look and the snapshots and starts the looping animations.
 * `onTouchBegan` sorts the taps. Album changes the scene at once, play only after a 1 s animation
 * with touches off, while the switches and the title animate in place. Running actions and the
 * title's opacity serve as busy marks in place of separate flags.
 */
#include "screens/main_screen.h"

#include "app/henna_snapshots.h"
#include "app/motions.h"
#include "app/picture_preload.h"
#include "app/routing.h"
#include "app/saved_look.h"
#include "app/screen_chrome.h"
#include "app/shared_state.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/random.h"
#include "engine/skeleton/skeleton_animation.h"
#include "platform/ad_sponsor.h"
#include "platform/analytics.h"
#include "platform/vantora.h"

namespace {

constexpr eng::Vec2 kTitleHome{310.07f, 874.9f};
constexpr int kIdleQueueLength = 500;
constexpr uint8_t kTitleIdle = 255;
// One step below `kTitleIdle`: too close to see, yet `onTouchBegan` can tell it apart. A fade on
// the title would upset this mark.
constexpr uint8_t kTitleBusy = 254;

// `left` and `right` are absolute x values, with 1 s for each move. The first move starts from
// wherever the title stands.
eng::RepeatForever* swing(float left, float right) {
    return eng::RepeatForever::create(eng::Sequence::create({
        eng::MoveTo::create(1, {left, kTitleHome.y}),
        eng::MoveTo::create(1, {right, kTitleHome.y}),
        eng::DelayTime::create(0),
    }));
}

}  // namespace

eng::Scene* MainScreen::createScene() { return createSceneWithLayer<MainScreen>(); }

void MainScreen::reset() {
    resetSavedLook();
    clearHennaSnapshots();
}

bool MainScreen::init() {
    if (!eng::Layer::init()) return false;
    f_ = ScreenFactors::current();

    platform::analytics::setCurrentScreen("Mainscreen");
    platform::analytics::logEvent("Mainscreen");
    // `LevelScreen` starts from this number, so coming back to the title sends the player to the
    // first stage again.
    Current_level = 1;
    eng::Audio::instance().playEffect("title.mp3");

    buildItems();
    chrome::applySoundSwitches();
    queueIdleAnimations();
    reset();
    // Play opens the stage picker on the first stage; the loading screen follows any stage; the
    // album is a button away.
    preloadPicturesOf({Route::Level, Route::Spa, Route::StageLoading, Route::Album});

    registerListeners(/*swallowTouches=*/true);
    return true;
}

void MainScreen::buildItems() {
    const float sx = f_.sx, sy = f_.sy, m = f_.m;
    const eng::Size win = eng::Director::instance().getWinSize();

    background_ = eng::Sprite::create("mainbg.png");
    background_->setPosition(win.width / 2, win.height / 2);
    background_->setScale(sx, sy);
    addChild(background_);

    iconAdPlaceholder_ = chrome::addIconAdPlaceholder(this, f_, m);
    chrome::settleIconAd(iconAdPlaceholder_, {{700 * sx, 800 * sy}, {700, 810}, [this] {
                             return eng::Vec2{StoreiconadX * f_.sx, StoreiconadY * f_.sy};
                         }});

    const float pause = 1 + eng::Random::instance().range(0, 2);
    moreButton_ =
        chrome::addMoreAppsButton(this, {{632.59f, 1013.18f}, {sx, sy}, 0, {0, 1}}, chrome::moreAppsBeat(pause));

    title_ = eng::Sprite::create("title.png");
    title_->setPosition(kTitleHome);
    title_->setScale(0);
    addChild(title_);
    title_->runAction(eng::Sequence::create({eng::DelayTime::create(0.2), eng::ScaleTo::create(0.2, 1)}));
    // Runs beside the pop-in without disturbing it, as one changes the position and the other the
    // scale.
    title_->runAction(swing(250.07f, 300.07f));

    playButton_ = eng::Sprite::create("play.png");
    playButton_->setPosition(147.89f, 587.88f);
    playButton_->setScale(sx, sy);
    addChild(playButton_);
    // One round lasts 1 + 1.2 + 3 = 5.2 s. The jump has no offset, so the button lands where it
    // started and does not drift however often the loop runs.
    playButton_->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(1, 0.7f),
        eng::DelayTime::create(0),
        eng::Spawn::create({eng::JumpBy::create(1.2, {0, 0}, 30, 2), eng::ScaleTo::create(1.2, 1.0f)}),
        eng::DelayTime::create(3),
    })));

    channelButton_ = chrome::addChannelButton(this, {653.69f * sx, 84.39f * sy}, f_);

    soundButton_ = eng::Sprite::create(chrome::soundPicture());
    soundButton_->setPosition(125.43f, 384.21f);
    soundButton_->setScale(1.1f * sx, 1.1f * sy);
    addChild(soundButton_);

    musicButton_ = eng::Sprite::create(chrome::musicPicture());
    musicButton_->setPosition(124.93f, 228.97f);
    musicButton_->setScale(1.1f * sx, 1.1f * sy);
    addChild(musicButton_);

    // Bottom left, below the switches, where the title has nothing else.
    albumButton_ = eng::Sprite::create("album_button.png");
    albumButton_->setPosition(78 * sx, 84 * sy);
    albumButton_->setScale(sx, sy);
    addChild(albumButton_);

    bride_ = eng::SkeletonAnimation::createWithJsonFile("Girl.json", "Girl.atlas", 1);
    bride_->setPosition(538.27f, -1050);
    bride_->setScale(sx, sy);
    addChild(bride_);
}

void MainScreen::queueIdleAnimations() {
    auto& random = eng::Random::instance();
    // `addAnimation` appends to track 0 and each entry plays once, so the random picks follow one
    // another without a callback.
    for (int i = 0; i < kIdleQueueLength; ++i) bride_->addAnimation(0, random.bit() ? "Idle_EB" : "Idle", false, 0);
}

void MainScreen::bounce(eng::Sprite* button) {
    button->runAction(motion::press({0.8f, 1.1f}));
}

bool MainScreen::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    auto& audio = eng::Audio::instance();

    // Play turns touches off a second before its scene change; this test keeps an album tap in
    // that second from starting another one.
    if (isHit(albumButton_, p) && isTouchOn()) {
        audio.playEffect("tap.mp3");
        setTouchOff();
        replaceSceneWith(Route::Album);
        return true;
    }
    if (isHit(channelButton_, p)) {
        platform::analytics::logEvent("MainScreenYoutubeClick");
        audio.playEffect("chat.mp3");
        AdSponsor::showVideoSponsorAds();
        return true;
    }
    if (isHit(title_, p) && title_->getOpacity() == kTitleIdle) {
        audio.playEffect("title.mp3");
        // Ends the swing and perhaps a half-done pop-in, so scale and position are set by hand
        // before the new animation.
        title_->stopAllActions();
        title_->setScale(1);
        title_->setPosition(kTitleHome);
        title_->setOpacity(kTitleBusy);  // taps on the title are ignored until title_sound
        title_->runAction(eng::Sequence::create({eng::ScaleTo::create(0.5, 0.5f), eng::ScaleTo::create(0.5, 1)}));
        scheduleOnce([this](float dt) { title_sound(dt); }, 2.1f, "title_sound");
    }
    // The bounce is a running action, so a second tap during it is ignored here and the switch
    // does not flip twice.
    if (isHit(soundButton_, p) && soundButton_->getNumberOfRunningActions() == 0) {
        bounce(soundButton_);
        soundButton_->setTexture(chrome::toggleSound());
        audio.playEffect("tap.mp3");
        return true;
    }
    if (isHit(musicButton_, p) && musicButton_->getNumberOfRunningActions() == 0) {
        audio.playEffect("tap.mp3");
        bounce(musicButton_);
        musicButton_->setTexture(chrome::toggleMusic());
    } else if (isHit(playButton_, p)) {
        audio.playEffect("tap.mp3");
        // The endless loop would otherwise keep changing the scale against the press.
        playButton_->stopAllActions();
        playButton_->runAction(motion::press({0.8f, 1}));
        // `addAnimation` only appends: without clearing, the two moves below would wait behind
        // whatever is left of the 500 idle entries.
        bride_->clearTracks();
        bride_->addAnimation(0, "Idle_EB", false, 0);
        bride_->addAnimation(0, "Idle", false, 0);
        scheduleOnce([this](float dt) { Go_to_paly(dt); }, 1.0f, "Go_to_paly");
        setTouchOff();
    } else if (isHit(moreButton_, p)) {
        audio.playEffect("tap.mp3");
        Vantora::showMoreApps();
    }
    return true;
}

void MainScreen::Go_to_paly(float /*dt*/) { replaceSceneWith(Route::Level); }

// Plays no sound itself; that was done at the tap. The title now swings between x 350.07 and
// 330.07, right of its opening range, and the restored opacity lets it be tapped again.
void MainScreen::title_sound(float /*dt*/) {
    title_->runAction(swing(350.07f, 330.07f));
    title_->setOpacity(kTitleIdle);
}

void MainScreen::onKeyReleased(eng::KeyCode key, int /*platformCode*/) {
    if (key != eng::KeyCode::Back) return;
    eng::Audio::instance().playEffect("tap.mp3");
    // Back ends the application here, while on the stage select it leads to the title.
    eng::Director::instance().end();
}
