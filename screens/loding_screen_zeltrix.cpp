/*
 * Plays a timed opening in which each part starts the next. The title's action sequence ends by
 * calling `startBar`, which repeats `fillBar` every 0.1 s. That moves `bar_` and `counter_` in
 * step, holds both while the title screen's data is still arriving, and finally slides in the two
 * buttons. Tapping play then replaces the scene.
 */
#include "screens/loding_screen_zeltrix.h"

#include <string>

#include "app/outbound_buttons.h"
#include "app/picture_preload.h"
#include "app/route_data.h"
#include "app/routing.h"
#include "app/view_scale.h"
#include "engine/actions/composite_actions.h"
#include "engine/actions/ease_actions.h"
#include "engine/actions/instant_actions.h"
#include "engine/actions/interval_actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/progress_timer.h"
#include "engine/services/audio.h"
#include "engine/text/label.h"
#include "platform/vantora.h"

namespace {
constexpr const char* kFillKey = "fillBar";
constexpr float kFillInterval = 0.1f;
}  // namespace

eng::Scene* Loding_Screen_zeltrix::createScene() { return createSceneWithLayer<Loding_Screen_zeltrix>(); }

Loding_Screen_zeltrix* Loding_Screen_zeltrix::create() { return createScreenLayer<Loding_Screen_zeltrix>(); }

bool Loding_Screen_zeltrix::init() {
    if (!eng::Layer::init()) return false;
    setTag(kLayerTag);
    win_ = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win_);

    viewScale(this);
    Vantora::hideRectangleBanner();

    buildItems();

    // The title flips edge-on and back, then the bar starts filling.
    title_->runAction(eng::Sequence::create({
        eng::DelayTime::create(1.0),
        eng::ScaleTo::create(0.5, f_.sx, f_.sy),
        eng::ScaleTo::create(0.5, 0, f_.sy),
        eng::ScaleTo::create(0.5, f_.sx, f_.sy),
        eng::CallFunc::create([this] { startBar(); }),
    }));
    // Arrives after 0.5 s, well before the bar starts at 1.0 + 3 * 0.5 = 2.5 s.
    barBack_->runAction(eng::EaseBackInOut::create(eng::MoveTo::create(0.5, {384 * f_.sx, 346 * f_.sy})));

    // The front end's own screens, decoded while the bar fills.
    preloadPicturesOf({Route::Title, Route::Level, Route::StageLoading});
    registerListeners(/*swallowTouches=*/false);
    return true;
}

void Loding_Screen_zeltrix::buildItems() {
    const float sx = f_.sx, sy = f_.sy, m = f_.m;

    background_ = eng::Sprite::create("load_bg_2.png");
    background_->setPosition(384 * sx, 512 * sy);
    background_->setScale(m);
    addChild(background_);

    title_ = eng::Sprite::create("load_tittle.png");
    title_->setPosition(381.07f * sx, 573.0f * sy);
    title_->setScale(m);
    addChild(title_);

    barBack_ = eng::Sprite::create("load_progress_back.png");
    // Half a window width left of the edge: for a window 768 wide, -512 * 768 / 1024 = -384.
    barBack_->setPosition(-512 * win_.width / 1024, 346 * sy);
    barBack_->setScale(m);
    addChild(barBack_);

    bar_ = eng::ProgressTimer::create(eng::Sprite::create("load_progress_front.png"));
    bar_->setType(eng::ProgressTimer::Type::Bar);
    bar_->setMidpoint({0, 0.5f});
    bar_->setBarChangeRate({1, 0});
    bar_->setPercentage(0);
    // Stands on the screen itself, at the place the back slides to; at 0 % none of it shows in the
    // meantime.
    bar_->setPosition(384 * sx, 346 * sy);
    addChild(bar_);

    counterLabel_ = eng::Label::createWithTTF("0", "GROBOLD.ttf", 40);
    counterLabel_->setAlignment(eng::TextHAlignment::CENTER, eng::TextVAlignment::CENTER);
    counterLabel_->setTextColor({255, 255, 255, 255});
    counterLabel_->setPosition(375 * sx, 400 * sy);
    // Invisible until the first step in `fillBar` gives it its size.
    counterLabel_->setScale(0);
    addChild(counterLabel_);

    playButton_ = eng::Sprite::create("play_g.png");
    // Starts with its centre below the screen. `onTouchBegan` does not look at `counter_`, so this
    // position is what holds play back until the bar is full.
    playButton_->setPosition(367 * sx, -200 * sy);
    playButton_->setScale(m);
    addChild(playButton_);

    moreButton_ = eng::Sprite::create("button_1.png");
    moreButton_->setPosition(1000 * sx, 118 * sy);
    moreButton_->setScale(m);
    addChild(moreButton_);
    chrome::outboundButton(moreButton_);
}

void Loding_Screen_zeltrix::startBar() { schedule([this](float dt) { fillBar(dt); }, kFillKey, kFillInterval); }

void Loding_Screen_zeltrix::fillBar(float /*dt*/) {
    // The bar and counter run no further ahead than the title's data has arrived, and wait for the rest.
    if (counter_ <= 99 && float(counter_ + 2) > 100 * routeDataProgress(Route::Title)) return;
    if (bar_->getPercentage() < 100) bar_->setPercentage(bar_->getPercentage() + 2);
    // `counter_` runs 0, 2 and so on to 98, which still passes and becomes 100; the next call goes
    // on to the buttons. It must stay even, since 99 + 2 exceeds 100 and the check at the top
    // would wait forever.
    if (counter_ <= 99) {
        counterLabel_->setScale(f_.m);
        counter_ += 2;
        counterLabel_->setString(std::to_string(counter_));
        return;
    }
    // Without this the actions below would be started again every 0.1 s.
    unschedule(kFillKey);
    counterLabel_->runAction(eng::Sequence::create({eng::ScaleTo::create(0.5, 0), eng::Hide::create()}));
    playButton_->runAction(
        eng::EaseBackOut::create(eng::MoveTo::create(1.0, {367 * f_.sx, 118.2f * f_.sy})));
    moreButton_->runAction(
        eng::EaseBackOut::create(eng::MoveTo::create(1.0, {641.62f * f_.sx, 118.6f * f_.sy})));
}

bool Loding_Screen_zeltrix::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    auto& audio = eng::Audio::instance();
    if (isHit(playButton_, p)) {
        Vantora::ShowOverlayAD();
        audio.playEffect("button_sound.mp3");
        replaceSceneWith(Route::Title);
    }
    if (isHit(moreButton_, p)) {
        audio.playEffect("button_sound.mp3");
        Vantora::showMoreApps();
    }
    return true;
}

void Loding_Screen_zeltrix::onKeyReleased(eng::KeyCode /*key*/, int /*platformCode*/) {
    // The key is not tested: whichever key reaches this handler ends the application, not just
    // Back.
    eng::Director::instance().end();
}
