// The mehndi half's build: frame, limb with its design layer and reveal canvas, cone, panel.
#include "stages/mehndi/mehndi_half.h"

#include <string>

#include "app/control_opacity.h"
#include "app/picture_preload.h"
#include "app/stage_back_key.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "platform/analytics.h"
#include "stages/kit/stage_frame.h"
#include "stages/mehndi/hand_mahendi.h"

using namespace mehndiLayout;

eng::Scene* HandMahendi::createScene() { return createSceneWithLayer<HandMahendi>(); }
// Ties the hand's route to its scene through a full specialization, so code that picks a scene by
// Route needs no knowledge of this class.
template <>
eng::Scene* createStageScene<Route::HandMahendi>() { return HandMahendi::createScene(); }
eng::Scene* Lag_Mahendi::createScene() { return createSceneWithLayer<Lag_Mahendi>(); }

bool MehndiHalf::init() {
    if (!initStage()) return false;

    // A half with a stage row takes its names from that row; one without opens under the names in
    // its own layout row. MoveToNext makes the same choice for the end event.
    if (half_.stage) stageKit::openStage(this, stageRowOf(*half_.stage));
    else stageKit::openStage(this, half_.names, std::nullopt);
    settingPanel_ = stageKit::addSettingPanel(this, kSettingPanelZ);

    buildFrame();
    buildLimb();
    buildTools();
    buildPanel();
    buildCamera();
    // Both counters and the thumbnails from buildPanel must be ready before SetThumb, which brings
    // in the pair starting at nextPair_.
    nextPair_ = 1;
    shownPair_ = 1;
    SetThumb();

    hint_.build(this, kHintHandZ);
    // The other half and the finale are one button away.
    preloadPicturesOf({half_.next, Route::Finale});

    registerListeners(/*swallowTouches=*/true);
    return true;
}

// Position and size take the same per-axis factors, so a picture keeps its place on the background
// at any window shape. With no parent given, the sprite joins the stage itself.
eng::Sprite* MehndiHalf::addSprite(const char* picture, eng::Vec2 at, int zOrder, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(scaled(at));
    sprite->setScale(f_.sx, f_.sy);
    (parent ? parent : this)->addChild(sprite, zOrder);
    return sprite;
}

void MehndiHalf::buildFrame() {
    stageKit::addBannerIconAd(this, f_, half_.iconAd);
    moreButton_ = stageKit::addMoreAppsButton(this, {scaled(kFrameAway), {f_.sx, f_.sy}, kFrameZ, {0, 1}});

    background_ = eng::Sprite::create("mahendi_bg.png");
    background_->setPosition(win_.width / 2, win_.height / 2);
    background_->setScale(f_.sx, f_.sy);
    addChild(background_, 0);
}

void MehndiHalf::buildLimb() {
    shadow_ = addSprite(half_.look.shadow, half_.look.limbAt, kShadowZ);
    limb_ = addSprite(half_.look.limb, half_.look.limbAt, kLimbZ);
    // A hidden twin of the limb, at the same place and scale: Photo_Inti draws it into the canvas,
    // where it must line up with the limb below to hide the design.
    limbCopy_ = addSprite(half_.look.limb, half_.look.limbAt, kLimbZ);
    limbCopy_->setVisible(false);

    // Below 1 means nothing is saved. With 0, design 1's picture is loaded but stays hidden; with
    // 4, design 4 shows at once. Tag 0 still makes the first stroke that reaches it prepare the
    // canvas.
    const int saved = *half_.savedDesign;
    design_ = addSprite(numbered(half_.look.design, saved < 1 ? 1 : saved).c_str(), half_.look.designAt, kLimbZ);
    design_->setVisible(saved >= 1);
    design_->setTag(0);

    canvas_.build(this, win_, kCanvasZ);
}

void MehndiHalf::buildTools() {
    cone_ = addSprite("mahendi_usecone.png", kConeAway, kConeZ);
    cone_->setVisible(false);
    cone_->setAnchorPoint(kConeAnchor);
    cone_->setRotation(half_.look.coneTurn);

    coneDrag_.buildProbe(this, scaled(kConeAway), kBrushZ);
    // The probe's bounding box decides when a stroke has reached the design, so this scale affects
    // that test too.
    coneDrag_.probe()->setScale(kBrushScale * f_.m);

    toggle_ = addSprite("Mackup_PanleDown.png", kToggle, kToggleZ);
    toggle_->setTag(0);

    swapButton_ = addSprite(half_.look.swapButton, kSwapButtonStart, kButtonZ);
    // Only x slides; y was already scaled by addSprite and is passed on as it is. Taps are ignored
    // while this action runs.
    swapButton_->runAction(eng::EaseBackOut::create(
        eng::MoveTo::create(0.4, {kSwapButtonX * f_.sx, swapButton_->getPositionY()})));
}

void MehndiHalf::buildPanel() {
    panel_ = eng::Layer::create();
    panel_->setPositionY(kPanelY);
    addChild(panel_, kPanelZ);
    backdrop_ = addSprite("Spa_Panel.png", {kBackdrop.x, 0}, 0, panel_);
    nextArrow_ = addSprite("Spa_Next.png", kNextArrow, kPanelZ, panel_);
    backArrow_ = addSprite("Spa_Prev.png", kBackArrow, kPanelZ, panel_);
    backArrow_->setOpacity(opacity::kDisabled);

    // Designs count from 1 and the array from 0: design 1 sits in thumbs_[0]. The marker is the
    // thumbnail's child, so it moves and scales with it, and pickDesign finds it by its tag
    // without a null check.
    for (int k = 1; k <= kDesignCount; ++k) {
        eng::Sprite* t = addSprite(numbered(half_.look.thumbnail, k).c_str(), kThumbWaiting, 0, panel_);
        eng::Sprite* marker = eng::Sprite::create("mahendi_Cone_Thumb.png");
        marker->setPosition(kMarker);
        marker->setTag(kMarkerTag);
        t->addChild(marker);
        thumbs_[k - 1] = t;
    }
}


void MehndiHalf::MoveToNext() {
    platform::analytics::logEvent(half_.stage ? stageRowOf(*half_.stage).analytics.endEvent : half_.names.endEvent);
    // The picture is drawn from this scene's live nodes, so it has to be taken before the scene is
    // replaced.
    keepHenna();
    replaceSceneWith(half_.next);
}
