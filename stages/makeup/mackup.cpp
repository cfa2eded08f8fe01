// The makeup stage's build: frame, item scrollers, the bride's layers in draw order, the reveal
// machinery and the tool panel.
#include "stages/makeup/mackup.h"

#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "app/view_scale.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/services/settings_store.h"
#include "platform/analytics.h"
#include "platform/vantora.h"
#include "screens/setting_panel.h"
#include "widgets/scroll_layer.h"

using namespace mackup;

namespace {

constexpr int kSettingPanelZ = 10000;
constexpr int kDoneButtonZ = 11000;
constexpr int kSideZ = 10;
constexpr int kCanvasZ = 1;
constexpr int kFoldButtonZ = 20;
constexpr int kToolPanelZ = 25;
constexpr int kToolArrowZ = 15;
constexpr int kHintHandZ = 30;
constexpr int kDraggedZ = 50;
constexpr int kProbeZ = -100;
// The item scrollers' page step is the window height less this.
constexpr int kScrollerOffset = 50;
constexpr eng::Vec2 kScrollerHome{330, 250};

}  // namespace

eng::Scene* Mackup::createScene() { return createSceneWithLayer<Mackup>(); }

Mackup* Mackup::create() { return createScreenLayer<Mackup>(); }

Mackup::~Mackup() = default;

bool Mackup::init() {
    if (!eng::Layer::init()) return false;
    win_ = eng::Director::instance().getWinSize();
    f_ = ScreenFactors::forWindow(win_);

    platform::analytics::setCurrentScreen("MackupView", "MackupView");
    platform::analytics::logEvent("MackupViewStart");
    Current_level = 2;
    Init_variable();
    viewScale(this);
    Vantora::showBannerAdsTop();

    settingPanel_ = Setting_panel::create();
    if (settingPanel_) addChild(settingPanel_, kSettingPanelZ);
    placeIconAd();

    doneButton_ = addSprite("Move_Next_view.png", {570, 970}, kDoneButtonZ);
    doneButton_->setScale(0);
    background_ = eng::Sprite::create("makeupBg.png");
    background_->setPosition(win_.width / 2, win_.height / 2);
    addChild(background_, 0);
    eng::ParticleSystem* glitter = eng::ParticleSystem::create("Glitter.plist");
    glitter->setPosition(win_.width / 2, win_.height / 2);
    addChild(glitter);

    registerListeners(/*swallowTouches=*/true);
    category_ = kHair;

    sidePanel_ = addSprite("Mackup_SidePanel.png", {699.94f, 634}, kSideZ);
    buildItemScrollers();
    buildBride();
    sidePrev_ = addSprite("Mackup_Side_Prev.png", {721.93f, 929.94f}, kSideZ);
    sidePrev_->setOpacity(kInactive);
    sideNext_ = addSprite("Mackup_SideNext.png", {721.93f, 324}, kSideZ);

    canvas_ = eng::RenderTexture::create(int(win_.width), int(win_.height));
    canvas_->setPosition(win_.width / 2, win_.height / 2);
    addChild(canvas_, kCanvasZ);
    // Empty until the first brush stroke, so a window-sized clear picture is not drawn every frame.
    canvas_->setVisible(false);

    foldButton_ = addSprite("Mackup_PanleDown.png", {33.72f, 260}, kFoldButtonZ);
    buildToolPanel();
    buildDraggedTools();

    toolPage_ = 1;
    Next_Tap();
    category_ = kHair;

    hintHand_ = eng::Sprite::create("Inidication_hand.png");
    hintHand_->setScale(0);
    addChild(hintHand_, kHintHandZ);
    schedule([this](float) { ChechTap(); }, "ChechTap", 0.15f);
    return true;
}

void Mackup::Init_variable() {
    auto& settings = eng::SettingsStore::instance();
    constexpr Category kReadOrder[] = {kEarring, kNecklace, kHair,     kEyeLens,  kEyelash,  kEyebrow, kEyeliner,
                                       kBindi,   kEyeshadow, kBlush,   kLipstick, kNoseRing, kTikka};
    for (Category c : kReadOrder) look_[size_t(c)] = settings.getIntegerForKey(category(c).key, category(c).readDefault);
}

eng::Sprite* Mackup::addSprite(const std::string& picture, eng::Vec2 position, int z, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(position.x * f_.sx, position.y * f_.sy);
    (parent ? parent : this)->addChild(sprite, z);
    return sprite;
}

void Mackup::placeIconAd() {
    if (!Vantora::isIconADLoaded()) {
        Vantora::hideIconAd();
        return;
    }
    StoreiconadX = -20000;
    StoreiconadY = -20000;
    const float banner = float(Vantora::getBannerHeight());
    const float y = Device_Resosultion_Height > 0 ? StoreiconadY * (1 - banner / Device_Resosultion_Height) : StoreiconadY;
    Vantora::showIconAd(StoreiconadX, y, 100, 100);
}

void Mackup::buildItemScrollers() {
    for (const CategoryRow& row : kCategories) {
        ScrollLayer* scroller = buildItemScroller(row);
        scrollers_[size_t(row.number)] = scroller;
        addChild(scroller, kSideZ);
        scroller->setPositionX(1024);
    }
    scrollers_[kHair]->setToPage(1);
}

// Thumbnails stand in a column, each next one above the previous by its height and the gap.
ScrollLayer* Mackup::buildItemScroller(const CategoryRow& row) {
    std::vector<eng::Node*> pages;
    for (int p = 0; p < row.pageCount; ++p) {
        const ItemPage& page = row.pages[size_t(p)];
        eng::Layer* layer = eng::Layer::create();
        float y = page.startY;
        for (int i = 0; i < page.count; ++i) {
            const int item = page.items[size_t(i)];
            const std::string picture = item == row.noneItem ? row.noneThumb : pictureName(row.thumbPattern, item);
            eng::Sprite* thumb = eng::Sprite::create(picture);
            thumb->setPosition((0.5f * win_.width + 10) * f_.sx, y * f_.sy);
            thumb->setTag(100 * row.number + item);
            layer->addChild(thumb);
            y += thumb->getContentSize().height + page.gap;
        }
        itemPages_[size_t(row.number)][size_t(p)] = layer;
        pages.push_back(layer);
    }
    return ScrollLayer::create(pages, kScrollerOffset, kScrollerHome.x * f_.sx, kScrollerHome.y * f_.sy);
}

void Mackup::buildBride() {
    auto face = [this](Category c) { return pictureName(category(c).facePattern, look_[size_t(c)]); };
    const int hair = look_[kHair];
    const bool hairBack = hair == 6 || hair == 9;
    const bool shadow = look_[kEyeshadow] >= 1;
    const bool blush = look_[kBlush] >= 1;
    const std::string shadowPicture = shadow ? face(kEyeshadow) : "Mackup_Use_eyeshadow2.png";
    const std::string blushPicture = blush ? face(kBlush) : "Mackup_Use_blush10.png";

    hairBack_ = addSprite(hairBack ? pictureName("Mackup_Use_Hair_Back%d.png", hair) : "Mackup_Use_Hair_Back6.png",
                          {440.91f, 377.22f}, 0);
    hairBack_->setVisible(hairBack);
    eyeBack_ = addSprite("SpaChar_Eyeback.png", {390.99f, 633.8f}, 0);
    eyeLens_ = addSprite(face(kEyeLens), {391.99f, 630.8f}, 0);
    body_ = addSprite("Character_body.png", {397.98f, 302.84f}, 0);
    eyeshadow_ = addSprite(shadowPicture, {391.99f, 643.78f}, 0);
    eyeshadow_->setVisible(shadow);
    eyeliner_ = addSprite(face(kEyeliner), {390.49f, 635.3f}, 5);
    eyelash_ = addSprite(face(kEyelash), {390.49f, 643.28f}, 5);
    eyebrow_ = addSprite(face(kEyebrow), {385.5f, 675.73f}, 4);
    bindi_ = addSprite(face(kBindi), {386.5f, 695.7f}, 5);
    blush_ = addSprite(blushPicture, {389.49f, 512.5f}, 0);
    blush_->setVisible(blush);
    lips_ = addSprite(face(kLipstick), {388, 463.58f}, 0);

    bodyCopy_ = addSprite("Character_body.png", {397.98f, 302.84f}, 0);
    eyeshadowCopy_ = addSprite(shadow ? shadowPicture : "Mackup_Use_eyeshadow1.png", {391.99f, 643.78f}, 0);
    blushCopy_ = addSprite(blushPicture, {389.49f, 512.5f}, 0);
    lipsUnder_ = addSprite(face(kLipstick), {388, 463.58f}, 0);
    for (eng::Sprite* hidden : {bodyCopy_, eyeshadowCopy_, blushCopy_, lipsUnder_}) hidden->setVisible(false);

    necklace_ = eng::Sprite::create(face(kNecklace));
    necklace_->setAnchorPoint({0.5f, 1.0f});
    necklace_->setPosition(393.48f * f_.sx, 350.77f * f_.sy);
    addChild(necklace_, 3);
    noseRing_ = addSprite(face(kNoseRing), {471.86f, 571.4f}, 8);
    hairFront_ = addSprite(face(kHair), {440.91f, 377.22f}, 8);
    earring_ = addSprite(face(kEarring), {390.99f, 496.53f}, 8);
    tikka_ = addSprite(face(kTikka), {381, 833.97f}, 8);
}

eng::Sprite* Mackup::faceLayer(FaceLayer layer) const {
    switch (layer) {
        case FaceLayer::HairFront: return hairFront_;
        case FaceLayer::EyeLens: return eyeLens_;
        case FaceLayer::Eyelash: return eyelash_;
        case FaceLayer::Eyeshadow: return eyeshadow_;
        case FaceLayer::Eyebrow: return eyebrow_;
        case FaceLayer::Eyeliner: return eyeliner_;
        case FaceLayer::Blush: return blush_;
        case FaceLayer::Lips: return lips_;
        case FaceLayer::NoseRing: return noseRing_;
        case FaceLayer::Tikka: return tikka_;
        case FaceLayer::Earring: return earring_;
        case FaceLayer::Necklace: return necklace_;
        case FaceLayer::Bindi: return bindi_;
    }
    return nullptr;
}

void Mackup::buildToolPanel() {
    toolPanel_ = eng::Layer::create();
    toolPanel_->setPositionY(10 * f_.sy);
    addChild(toolPanel_, kToolPanelZ);
    panelBackground_ = addSprite("Spa_Panel.png", {385, 18}, 0, toolPanel_);
    for (const ToolButtonRow& row : kToolButtons) toolButtons_[size_t(row.id)] = addSprite(row.picture, row.rest, 0, toolPanel_);
    addSprite("Panel_Defult_lipsttickShadow1.png", {21, 70.46f}, -1, button(kLipstickButton));
    toolNext_ = addSprite("Spa_Next.png", {733.96f, 137.24f}, kToolArrowZ, toolPanel_);
    toolPrev_ = addSprite("Spa_Prev.png", {30.69f, 136.16f}, kToolArrowZ, toolPanel_);
    toolPrev_->setOpacity(kInactive);
}

void Mackup::buildDraggedTools() {
    auto copy = [this](const char* picture, eng::Vec2 anchor) {
        eng::Sprite* sprite = addSprite(picture, {-100, -100}, kDraggedZ);
        sprite->setAnchorPoint(anchor);
        sprite->setScale(1, 0);
        return sprite;
    };
    draggedCopies_[kBlushDrag] = copy("Panel_blush_use.png", {0.5f, 0.2f});
    draggedCopies_[kEyeshadowDrag] = copy("Panel_EyelShadowuse.png", {0.5f, 0.2f});
    draggedCopies_[kLipstickDrag] = copy("Mackup_panel_lipsttick1.png", {0.5f, 0.5f});

    brushProbe_ = addSprite("brush.png", {-100, -100}, kProbeZ);
    brushProbe_->setBlendFunc(eng::BlendFunc::erase());
}

void Mackup::onKeyReleased(eng::KeyCode key, int /*platformCode*/) { onStageKeyReleased(this, key); }
