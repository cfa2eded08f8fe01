// The makeup stage's build: frame, item scrollers, the bride's layers in draw order, the reveal
// machinery and the tool panel.
#include "stages/makeup/mackup.h"

#include "app/control_opacity.h"
#include "app/screen_chrome.h"
#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/services/settings_store.h"
#include "stages/kit/stage_frame.h"
#include "widgets/scroll_layer.h"

using namespace mackup;

eng::Scene* Mackup::createScene() { return createSceneWithLayer<Mackup>(); }
// Ties the route to this stage, so code that knows only the Route value can create the scene.
template <>
eng::Scene* createStageScene<Route::Mackup>() { return Mackup::createScene(); }

Mackup* Mackup::create() { return createScreenLayer<Mackup>(); }

Mackup::~Mackup() = default;

bool Mackup::init() {
    if (!initStage()) return false;

    settingPanel_ = stageKit::openStageWithPanel(this, stageRowOf(Route::Mackup), kSettingPanelZ);
    // The saved look has to be read before buildBride, which picks each layer's picture and
    // visibility from look_.
    Init_variable();
    chrome::settleStageIconAd(nullptr);

    doneButton_.build(this, {onStage(kDoneButton), kDoneButtonZ, {0, 0}});
    background_ = eng::Sprite::create("makeupBg.png");
    background_->setPosition(win_.width / 2, win_.height / 2);
    addChild(background_, kBackgroundZ);
    eng::ParticleSystem* glitter = eng::ParticleSystem::create("Glitter.plist");
    glitter->setPosition(win_.width / 2, win_.height / 2);
    addChild(glitter);

    registerListeners(/*swallowTouches=*/true);
    category_ = kHair;

    sidePanel_ = addSprite("Mackup_SidePanel.png", kSidePanel, kSidePanelZ);
    buildItemScrollers();
    buildBride();
    sidePrev_ = addSprite("Mackup_Side_Prev.png", kSidePrev, kSideArrowZ);
    // Dimmed to match the hair scroller, which starts on its first page.
    sidePrev_->setOpacity(opacity::kDisabled);
    sideNext_ = addSprite("Mackup_SideNext.png", kSideNext, kSideArrowZ);

    canvas_.build(this, win_, kRevealCanvasZ);
    // Empty until the first brush stroke, so a window-sized clear picture is not drawn every frame.
    canvas_.setVisible(false);

    foldButton_ = addSprite(kFoldDownPicture, kFoldButton, kFoldButtonZ);
    buildToolPanel();
    buildDraggedTools();

    Next_Tap();
    // Set again after Next_Tap, so that the stage opens on hair whatever category that call leaves
    // selected.
    category_ = kHair;

    hand_.build(this, kHintHandZ, /*hidden=*/false);
    stageKit::startIdleTick(this, idle_, [this] { HandAction(); });
    return true;
}

void Mackup::Init_variable() {
    auto& settings = eng::SettingsStore::instance();
    constexpr int kReadOrder[] = {kEarring, kNecklace, kHair,  kEyeLens,   kEyelash,  kEyebrow, kEyeliner,
                                  kBindi,   kEyeshadow, kBlush, kLipstick, kNoseRing, kTikka};
    // Each number comes from the category's own settings key, with readDefault as the fallback.
    // layerPicture later turns it into a picture name, so a stored value has to be one the
    // category has a picture for, or the 0 that eyeshadow and blush handle apart.
    for (int c : kReadOrder) look_[size_t(c)] = settings.getIntegerForKey(kCategories[c].key, kCategories[c].readDefault);
}

void Mackup::buildItemScrollers() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        ScrollLayer* scroller = buildItemScroller(c);
        scrollers_[size_t(c)] = scroller;
        addChild(scroller, kScrollerZ);
        // All the scrollers are built up front and wait at the parking x, so choosing a category
        // only has to move one that already exists.
        scroller->setPositionX(kScrollerParkX);
    }
    scrollers_[kHair]->setToPage(1);
}

// Thumbnails stand in a column, each next one above the previous by its height and the gap.
ScrollLayer* Mackup::buildItemScroller(int c) {
    const CategoryArt& art = kCategories[c];
    const CategoryPages& category = kItemPages[c];
    std::vector<eng::Node*> pages;
    for (int p = 0; p < category.pageCount; ++p) {
        const ItemPage& page = category.pages[p];
        eng::Layer* layer = eng::Layer::create();
        // y is kept in design units through the whole loop and scaled only when a thumbnail is
        // placed. The content height is therefore added as it is; scaling it here too would apply
        // f_.sy twice.
        float y = page.startY;
        for (int i = 0; i < page.count; ++i) {
            const int item = page.items[i];
            // The item that takes the category off has a picture of its own, outside the numbered
            // pattern.
            eng::Sprite* thumb = eng::Sprite::create(item == rule(c).noneItem ? art.noneThumb : pictureName(art.thumbPattern, item));
            thumb->setPosition((0.5f * win_.width + kThumbDx) * f_.sx, y * f_.sy);
            // The tag carries both category and item. categoryOfTag gets the category back from
            // it, and painting subtracts the tool's tagBase from a picked tag to get the colour
            // number, so the formula has to stay in step with both.
            thumb->setTag(kTagsPerCategory * c + item);
            layer->addChild(thumb);
            y += thumb->getContentSize().height + page.gap;
        }
        // itemPages_ has room for three pages per category and this index is not checked, so
        // pageCount must not go above 3.
        itemPages_[size_t(c)][size_t(p)] = layer;
        pages.push_back(layer);
    }
    return ScrollLayer::create(pages, kItemPageOffset, kItemPageOrigin.x * f_.sx, kItemPageOrigin.y * f_.sy);
}

// Every layer is drawn with its category's stored number; eyeshadow and blush stored as none (0)
// load a placeholder and stay hidden, and only the hairstyles with a back show one.
std::string Mackup::layerPicture(FaceLayer id) const {
    auto stored = [this](int c) { return pictureName(kCategories[c].layerPattern, look_[size_t(c)]); };
    const int hair = look_[kHair];
    switch (id) {
        // A hairstyle without a back still gets a valid picture, the first one that has a back, so
        // the sprite can be created; layerShownAtStart keeps it hidden.
        case kHairBackLayer: return pictureName(kHairBackPattern, hasHairBack(hair) ? hair : kHairWithBack[0]);
        case kEyeBackLayer: return kEyeBackPicture;
        case kBodyLayer:
        case kBodyCopyLayer: return kBodyPicture;
        case kEyeshadowLayer:
        case kEyeshadowCopyLayer: {
            if (look_[kEyeshadow] >= 1) return stored(kEyeshadow);
            // The eyeshadow layer and its copy have separate placeholder numbers, while blush uses
            // one for both.
            const int placeholder = id == kEyeshadowLayer ? kEyeshadowPlaceholder : kEyeshadowCopyPlaceholder;
            return pictureName(kCategories[kEyeshadow].layerPattern, placeholder);
        }
        case kBlushLayer:
        case kBlushCopyLayer:
            return look_[kBlush] >= 1 ? stored(kBlush) : pictureName(kCategories[kBlush].layerPattern, kBlushPlaceholder);
        case kLipsLayer:
        case kLipsUnderLayer: return stored(kLipstick);
        case kHairFrontLayer: return stored(kHair);
        default: break;
    }
    // The remaining layers belong to one category each, so the rule table gives the category whose
    // stored number names the picture.
    for (int c = 1; c <= kCategoryCount; ++c)
        if (rule(c).layer == id) return stored(c);
    return {};
}

// Has to agree with layerPicture: a layer that was given a placeholder must start hidden, or the
// bride would wear something the player never chose. The copies and the under-lips start hidden
// because they only come into use when a painting tool first touches the face.
bool Mackup::layerShownAtStart(FaceLayer id) const {
    switch (id) {
        case kHairBackLayer: return hasHairBack(look_[kHair]);
        case kEyeshadowLayer: return look_[kEyeshadow] >= 1;
        case kBlushLayer: return look_[kBlush] >= 1;
        case kBodyCopyLayer:
        case kEyeshadowCopyLayer:
        case kBlushCopyLayer:
        case kLipsUnderLayer: return false;
        default: return true;
    }
}

void Mackup::buildBride() {
    for (int i = 0; i < kLayerCount; ++i) {
        // One index serves as the FaceLayer value, the row in kLayers and the slot in layers_, so
        // the enum and the table have to keep the same order.
        const FaceLayer id = FaceLayer(i);
        const LayerPlace& place = kLayers[i];
        eng::Sprite* sprite = eng::Sprite::create(layerPicture(id));
        sprite->setAnchorPoint(place.anchor);
        sprite->setPosition(onStage(place.position));
        sprite->setVisible(layerShownAtStart(id));
        // This is only the starting z: Photo_Inti later moves the eyeshadow, blush and lips above
        // or below the reveal canvas.
        addChild(sprite, place.z);
        layers_[size_t(i)] = sprite;
    }
    const auto at = [this](eng::Vec2 p) { return eng::Vec2{p.x * f_.sx, p.y * f_.sy}; };
    // Comes after the loop because layer() returns null until the sprites are stored. Both lip
    // layers are passed as mouths, since a lipstick stroke hides the upper one and shows the one
    // under the canvas.
    life_.attach(this, {.face = layer(kBodyLayer),
                        .lidsPicture = kClosedLidsPicture,
                        .lidsAt = at(kClosedLids),
                        .openEyes = {layer(kEyelinerLayer), layer(kEyelashLayer)},
                        .mouths = {layer(kLipsLayer), layer(kLipsUnderLayer)},
                        .glintParent = this,
                        .glintZ = kEyeGlintZ,
                        .glintsAt = {at(kEyeGlints[0]), at(kEyeGlints[1])}});
}

// The buttons are added in the layout's order, so a button's index is its id; each page slides its
// buttons in to their resting x, the first one pulsing once it has arrived.
void Mackup::buildToolPanel() {
    panel_.build(this, kToolPanelY, kToolPanelZ, f_);
    panel_.addPicture({"Spa_Panel.png", kToolTray});
    for (const ToolButtonPlace& b : kToolButtons) panel_.addButton({b.picture, b.position});
    // Has to follow the loop above: button() looks the index up with at(), which throws while the
    // lipstick button has not been added.
    addSprite(kLipstickShadePicture, kLipstickShade, kLipstickShadeZ, button(kLipstickButton));
    panel_.addArrows({"Spa_Next.png", kToolNext, kToolArrowZ}, {"Spa_Prev.png", kToolPrev, kToolArrowZ});
    std::vector<stageKit::ToolPage> pages;
    // Counts from 1 as the panel does: row 1 of kToolPages is pushed first and becomes page 1. Row
    // 0 is not read.
    for (int p = 1; p <= kToolPageCount; ++p) {
        stageKit::ToolPage page;
        for (int i = 0; i < kToolPages[p].count; ++i) {
            const int id = kToolPages[p].buttons[i];
            // The resting x is scaled here because bringIn slides to it unchanged, whereas
            // addButton takes design units and scales them itself. With f_.sx at 1.5, a button at
            // design x 100 rests at 150.
            page.push_back({id, kToolButtons[id].position.x * f_.sx, i == 0});
        }
        pages.push_back(page);
    }
    panel_.setPages(std::move(pages));
}

void Mackup::buildDraggedTools() {
    for (int t = 0; t < kPaintingToolCount; ++t) {
        const PaintingTool& tool = kPaintingTools[t];
        eng::Sprite* copy = addSprite(kToolButtons[tool.button].picture, kDraggedToolRest, kDraggedToolZ);
        copy->setAnchorPoint(tool.anchor);
        // Zero height hides the copy while its button stands on the panel; pickUpPaintingTool
        // swaps the two by collapsing the button and setting the copy's y scale to 1.
        copy->setScale(1, 0);
        // Slots follow the Dragged values, which are the table index plus one. With four slots and
        // the first unused, there is room for three painting tools.
        draggedCopies_[size_t(t + 1)] = copy;
    }
    drag_.buildProbe(this, onStage(kProbeRest), kProbeZ);
}

