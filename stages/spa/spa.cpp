// The spa stage's build: every layer, copy, tool and thumbnail in its draw order and place.
#include "stages/spa/spa.h"

#include <cmath>
#include <string>

#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "app/view_scale.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/services/event_log.h"
#include "engine/services/random.h"
#include "platform/analytics.h"
#include "platform/vantora.h"
#include "screens/setting_panel.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;

eng::Scene* Spa::createScene() { return createSceneWithLayer<Spa>(); }

Spa::~Spa() = default;

bool Spa::init() {
    if (!eng::Layer::init()) return false;
    win_ = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win_);

    platform::analytics::setCurrentScreen("SpaView", "SpaView");
    platform::analytics::logEvent("SpaViewStart");
    viewScale(this);
    Vantora::showBannerAdsTop();

    Current_level = 1;
    hintStep_ = 1;
    stepPhase_ = 1;
    eng::debugLog("run ");

    settingPanel_ = Setting_panel::create();
    if (settingPanel_) addChild(settingPanel_, kSettingPanelZ);

    buildFrame();
    buildBride();
    buildFaceDetails();
    buildMasksAndCanvas();
    buildTools();
    buildToolPanel();
    buildRubPoints();

    registerListeners(/*swallowTouches=*/true);
    toolPage_ = 1;
    Next_Tap();
    return true;
}

eng::Sprite* Spa::addSprite(const char* picture, eng::Vec2 position, int zOrder, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(position.x * f_.sx, position.y * f_.sy);
    (parent ? parent : this)->addChild(sprite, zOrder);
    return sprite;
}

// A hidden second sprite of the same picture on the same spot: what the snapshot draws.
eng::Sprite* Spa::addCopyOf(eng::Sprite* original) {
    eng::Sprite* copy = eng::Sprite::create(original->getFileName());
    copy->setPosition(original->getPosition());
    copy->setVisible(false);
    addChild(copy, 0);
    return copy;
}

void Spa::buildFrame() {
    iconAdPlaceholder_ = addSprite("ad-icon_olvo.png", {2000, 2000}, 10);
    iconAdPlaceholder_->runAction(eng::RepeatForever::create(
        eng::Sequence::create({eng::ScaleTo::create(0.5, 1), eng::ScaleTo::create(0.5, 0.9f)})));
    placeIconAd();

    moreButton_ = eng::Sprite::create("moreapp.png");
    moreButton_->setAnchorPoint({0, 1});
    moreButton_->setPosition(2000 * f_.sx, 2000 * f_.sy);
    addChild(moreButton_, 10);
    const int pause = eng::Random::instance().intRange(1, 3);
    moreButton_->runAction(eng::RepeatForever::create(eng::Sequence::create(
        {eng::ScaleTo::create(0.2, 1.1f), eng::ScaleTo::create(0.2, 1), eng::DelayTime::create(pause)})));

    background_ = eng::Sprite::create("Spa_BG.png");
    background_->setPosition(win_.width / 2, win_.height / 2);
    addChild(background_, 0);

    hintHand_ = eng::Sprite::create("Inidication_hand.png");
    hintHand_->setVisible(false);
    addChild(hintHand_, kHintHandZ);
    panelHintHand_ = eng::Sprite::create("Inidication_hand.png");
    panelHintHand_->setVisible(false);
    addChild(panelHintHand_, kHintHandZ);

    doneButton_ = addSprite("Move_Next_view.png", kDoneButtonStart, kHintHandZ);
    doneButton_->setScale(0, 1);
}

void Spa::placeIconAd() {
    if (!Vantora::isIconADLoaded()) {
        Vantora::hideIconAd();
        return;
    }
    iconAdPlaceholder_->setPosition(-20000, -20000);
    StoreiconadX = -20000;
    StoreiconadY = -20000;
    const int banner = Vantora::getBannerHeight();
    const float y = Device_Resosultion_Height > 0
                        ? StoreiconadY - StoreiconadY * float(banner) / Device_Resosultion_Height
                        : StoreiconadY;
    Vantora::showIconAd(StoreiconadX, y, 100, 100);
}

void Spa::buildBride() {
    eyeBacks_ = addSprite("SpaChar_Eyeback.png", {386.5f, 633.8f}, 0);
    eyeballs_ = addSprite("SpaChar_Eyeball.png", {383, 631.8f}, 0);
    body_ = addSprite("Character_body.png", {391.99f, 304.34f}, 0);
    eyeliner_ = addSprite("SpaChar_EyeLiner.png", {385.5f, 634.28f}, 0);
    eyelashes_ = addSprite("SpaChar_Eyelash.png", {385, 644.28f}, 5);
    closedEyes_ = addSprite("Spa_eyeclose.png", {383, 638.29f}, 7);
    closedEyes_->setVisible(false);
    eyebrows_ = addSprite("SpaChar_eyebrow.png", {384, 675.73f}, 0);
    lips_ = addSprite("SpaChar_Lip.png", {385.5f, 462.08f}, 4);
    hair_ = addSprite("SpaChar_Hair.png", {382, 752.6f}, 2);

    for (int g = 0; g < 4; ++g) dirt_[g] = addSprite(kDirtPictures[g], kDirtPositions[g], 0);

    rubProbe_ = addSprite("Spa_pimpal1.png", {0, 0}, -15);
    rubProbe_->setScale(1.1f);
}

void Spa::buildFaceDetails() {
    auto& random = eng::Random::instance();
    for (int i = 0; i < kPimpleCount; ++i) {
        const std::string picture = "Spa_pimpal" + std::to_string(1 + random.next() % 3) + ".png";
        pimples_[i] = eng::Sprite::create(picture);
        pimpleCopies_[i] = eng::Sprite::create(picture);
        addChild(pimples_[i], 0);
        addChild(pimpleCopies_[i], 0);
    }
    for (int i = 0; i < kPimpleCount; ++i) pimples_[i]->setPosition(kPimplePositions[i].x * f_.sx, kPimplePositions[i].y * f_.sy);

    int hairNumber = 1;
    for (int i = 0; i < kHairCount; ++i) {
        hintRings_[i] = eng::Sprite::create("Pimpal_Hint.png");
        hintRings_[i]->setScale(0.9f);
        addChild(hintRings_[i], 5);
        hintRings_[i]->setVisible(false);
        hintRings_[i]->runAction(eng::RepeatForever::create(eng::RotateBy::create(3, 360)));
        hintRings_[i]->setPosition(pimples_[i]->getPosition());

        const std::string picture = std::string(i < 5 ? "Spa_left_eybro" : "Spa_right_eybro") +
                                    std::to_string(hairNumber) + ".png";
        hairs_[i] = eng::Sprite::create(picture);
        hairCopies_[i] = eng::Sprite::create(picture);
        addChild(hairs_[i], 0);
        hairNumber = hairNumber + 1 == 5 ? 1 : hairNumber + 1;
    }
    for (int i = 0; i < kHairCount; ++i) hairs_[i]->setPosition(kHairPositions[i].x * f_.sx, kHairPositions[i].y * f_.sy);

    for (int i = 0; i < kPimpleCount; ++i) {
        pimpleCopies_[i]->setPosition(pimples_[i]->getPosition());
        pimpleCopies_[i]->setVisible(false);
        hairCopies_[i]->setPosition(hairs_[i]->getPosition());
        hairCopies_[i]->setVisible(false);
        addChild(hairCopies_[i], 0);
    }

    leftMark_ = addSprite("Spa_Eyemaskdirth2.png", {283.17f, 601.35f}, 0);
    rightMark_ = addSprite("Spa_Eyemaskdirth1.png", {475.35f, 599.86f}, 0);

    bodyCopy_ = addCopyOf(body_);
    eyebrowsCopy_ = addCopyOf(eyebrows_);
    leftMarkCopy_ = addCopyOf(leftMark_);
    rightMarkCopy_ = addCopyOf(rightMark_);
    for (int g = 0; g < 4; ++g) dirtCopies_[g] = addCopyOf(dirt_[g]);
}

void Spa::buildMasksAndCanvas() {
    masks_[0] = addSprite("Spa_Char_Mask1.png", {384, 584.88f}, kMaskZ);
    masks_[1] = addSprite("Spa_Char_Mask2.png", {386, 584.38f}, kMaskZ);
    masks_[2] = addSprite("Spa_Char_Mask3.png", {387, 583.38f}, kMaskZ);
    foam_ = addSprite("Soap_Mask.png", {387, 582.88f}, kMaskZ);
    for (eng::Sprite* layer : {masks_[0], masks_[1], masks_[2], foam_}) layer->setVisible(false);

    canvas_ = eng::RenderTexture::create(int(win_.width), int(win_.height));
    canvas_->setPosition(win_.width / 2, win_.height / 2);
    addChild(canvas_, 0);

    brushProbe_ = addSprite("brush.png", {-100, -100}, -1);
    brushProbe_->setBlendFunc(eng::BlendFunc::erase());
}

namespace {

eng::Sprite* toolAt(const char* picture, eng::Vec2 anchor, eng::Vec2 position, eng::Node* stage, ScreenFactors f) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position.x * f.sx, position.y * f.sy);
    sprite->setScale(0);
    stage->addChild(sprite, 0);
    return sprite;
}

}  // namespace

void Spa::buildTools() {
    const eng::Vec2 centre{0.5f, 0.5f};
    const eng::Vec2 handle{0.5f, 0.3f};
    const eng::Vec2 grip{0.8f, 0.3f};
    soap_ = toolAt("SoapUse.png", centre, kToolRest, this, f_);
    shower_ = toolAt("ShowerUse.png", centre, kToolRest, this, f_);
    spray_ = eng::ParticleSystem::create("shower2.plist");
    spray_->setPosition(100 * f_.sx, -1330 * f_.sy);
    addChild(spray_, kSprayZ);
    towel_ = toolAt("Spa_Towel_Use.png", centre, kToolRest, this, f_);
    cucumbers_[0] = toolAt("Spa_use_cucumber.png", centre, {385.57f, -609.34f}, this, f_);
    cucumbers_[1] = toolAt("Spa_use_cucumber.png", centre, {490.33f, -610.34f}, this, f_);

    buildDrops();

    brushes_[0] = toolAt("Spa_UseBrush1.png", handle, kToolRest, this, f_);
    brushes_[1] = toolAt("Spa_UseBrush2.png", handle, kToolRest, this, f_);
    brushes_[2] = toolAt("Spa_UseBrush3.png", handle, kToolRest, this, f_);
    tweezers_ = toolAt("Spa_Twizzer_use2.png", grip, kToolRest, this, f_);
    pimpleTool_ = toolAt("Pimple_Use.png", grip, kToolRest, this, f_);
    steamer_ = toolAt("Spa_SteamerUse.png", handle, kToolRest, this, f_);
    leftEyePad_ = toolAt("Spa_Left_eyeUse.png", handle, {156.47f, 148.05f}, this, f_);
    rightEyePad_ = toolAt("Spa_Right_eyeUse.png", handle, {242.82f, 136.16f}, this, f_);
    steam_ = eng::ParticleSystem::create("steam.plist");
    steam_->setScale(0.4f);
    steam_->setPosition(450 * f_.sx, 216 * f_.sy);
    steam_->setVisible(false);
    addChild(steam_, 5);

    startDrips();
}

void Spa::buildDrops() {
    for (int i = 0; i < kDropCount; ++i) {
        drops_[i] = addSprite("Spa_Water_drop.png", kDropPositions[i], kDropZ);
        drops_[i]->setScale(0.5f);
    }
}

// Each drop slides down a little, vanishes and comes back, on its own rhythm.
void Spa::startDrips() {
    auto& random = eng::Random::instance();
    for (eng::Sprite* drop : drops_) {
        const eng::Vec2 p = drop->getPosition();
        const double slide = 0.2 * std::floor(double(random.next() % 20) / 2);
        drop->runAction(eng::RepeatForever::create(eng::Sequence::create({
            eng::MoveTo::create(slide, {p.x, p.y - 10}),
            eng::ScaleTo::create(0.3, 0),
            eng::MoveTo::create(0.01, {p.x, p.y + 10}),
            eng::ScaleTo::create(0.3, 1),
        })));
    }
}

void Spa::buildToolPanel() {
    toolPanel_ = eng::Layer::create();
    toolPanel_->setPosition(0, kPanelY * f_.sy);
    addChild(toolPanel_, kPanelZ);
    eng::Node* panel = toolPanel_;

    panelPicture_ = addSprite("Spa_Panel.png", {383, 0}, 0, panel);
    soapThumb_ = addSprite("Soap_Thumb1.png", kSoapThumb, 0, panel);
    showerThumb_ = addSprite("Shower_Thumb.png", kShowerThumb, 0, panel);
    towelThumb_ = addSprite("Spa_Towel_Thumb.png", kTowelThumb, 0, panel);
    const char* bowls[] = {"Spa_Panel_Mask1.png", "Spa_Panel_Mask2.png", "Spa_Panel_Mask3.png"};
    const char* brushes[] = {"Spa_Panel_Brush1.png", "Spa_Panel_Brush2.png", "Spa_Panel_Brush3.png"};
    for (int k = 0; k < 3; ++k) {
        maskBowls_[k] = addSprite(bowls[k], kMaskBowlThumb, 0, panel);
        brushThumbs_[k] = addSprite(brushes[k], kBrushThumb, 0, panel);
    }
    eyePadPlate_ = addSprite("Spa_Plate_EyeDut.png", {197.32f, 133.13f}, 0, panel);
    leftEyePadThumb_ = addSprite("Spa_panel_Left_eye.png", {242.82f, 136.16f}, 0, panel);
    rightEyePadThumb_ = addSprite("Spa_panel_Right_eye.png", {156.47f, 148.05f}, 0, panel);
    tweezersThumb_ = addSprite("Spa_Twizzer_Thumb.png", {428.47f, 137.67f}, 0, panel);
    pimpleToolThumb_ = addSprite("Pimpl_Thumb.png", {602.66f, 140.7f}, 0, panel);
    pimpleToolThumb_->setRotation(10);
    cucumberPlate_ = addSprite("Spa_Plate.png", {197.86f, 132.7f}, 0, panel);
    cucumberThumbs_[0] = addSprite("Spa_Panel_cucumber1.png", {166.96f, 170.64f}, 1, panel);
    cucumberThumbs_[1] = addSprite("Spa_Panel_cucumber2.png", {232.33f, 166.53f}, 2, panel);
    steamerThumb_ = addSprite("Spa_SteamerThumb.png", {622.66f, 186.95f}, 0, panel);
    nextButton_ = addSprite("Spa_Next.png", kNextButton, kPageButtonZ, panel);
    prevButton_ = addSprite("Spa_Prev.png", kPrevButton, kPageButtonZ, panel);
    prevButton_->setOpacity(kButtonDisabled);
}

void Spa::buildRubPoints() {
    for (int i = 0; i < kRubPointCount; ++i) {
        rubPoints_[i] = addSprite("Spa_pimpal1.png", kRubPointPositions[i], -1);
        rubPoints_[i]->setTag(0);
    }
}

void Spa::onKeyReleased(eng::KeyCode key, int /*platformCode*/) { onStageKeyReleased(this, key); }
