// The spa stage's build: every layer, copy, tool and thumbnail in its draw order and place.
#include "stages/spa/spa.h"

#include <algorithm>

#include "app/screen_chrome.h"
#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_texture.h"
#include "engine/services/event_log.h"
#include "stages/kit/stage_frame.h"
#include "stages/spa/spa_layout.h"
#include "stages/spa/spa_tool_table.h"

using namespace spaLayout;

eng::Scene* Spa::createScene() { return createSceneWithLayer<Spa>(); }
// Route::Spa's specialisation of the stage factory; it forwards to createScene, so both ways in
// build the same layer.
template <>
eng::Scene* createStageScene<Route::Spa>() { return Spa::createScene(); }

Spa::~Spa() = default;

// Sets up the shared context first, then builds the layers from the back of the stage to the tool
// panel, and lets touches in only once all of that exists. If initStage fails it returns false
// before anything of the spa's own is made.
bool Spa::init() {
    if (!initStage()) return false;

    stageKit::openStage(this, stageRowOf(Route::Spa));
    // The steps know only the context, so these two callbacks are their way back to the stage: one
    // for the next hint, one for the check that every tool has been picked. They capture the stage
    // itself, which owns the context that holds them.
    ctx_.showHints = [this] { ToolAction(); };
    ctx_.testCompletion = [this] { level_complite(); };
    eng::debugLog("run ");
    stageKit::addSettingPanel(this, kSettingPanelZ);

    buildFrame();
    // buildBride runs first, as the argument: the details need its sprites to copy, and what they
    // add at the same z then comes after the bride's own layers.
    buildFaceDetails(buildBride());
    buildMasksAndCanvas();
    buildTools();
    buildToolPanel();

    registerListeners(/*swallowTouches=*/true);
    // Stays behind every build call, so that paging starts on a panel that has its thumbnails,
    // arrows and pages.
    Next_Tap();
    return true;
}

void Spa::buildFrame() {
    // Both lie outside the window; a loaded icon ad goes further out still.
    chrome::settleStageIconAd(chrome::addIconAdPlaceholder(this, f_, 1));
    moreButton_ = stageKit::addMoreAppsButton(this, {{2000 * f_.sx, 2000 * f_.sy}, {1, 1}, 10, {0, 1}});

    eng::Sprite* background = eng::Sprite::create("Spa_BG.png");
    background->setPosition(win_.width / 2, win_.height / 2);
    addChild(background, 0);

    // Two separate hands at one height: the steps drive the context's hand through their own
    // hints, while the panel's hand belongs to the stage and leads from a thumbnail to the face.
    ctx_.hintHand.build(this, kHintHandZ);
    panelHintHand_.build(this, kHintHandZ);

    doneButton_.build(this, {onStage(kDoneButtonStart), kHintHandZ, {0, 1}});
}

// Adds the bride's layers, dirt and rub probe, and hands back just the sprites that
// buildFaceDetails must copy for the snapshot. The eyes, lashes and lips go to her idle life
// instead, and the hair is not kept at all.
Spa::SnapshotSkin Spa::buildBride() {
    for (const BrideLayer& layer : {kEyeBacks, kEyeballs}) addSprite(layer.picture, layer.at, layer.zOrder);
    eng::Sprite* body = addSprite(kBody.picture, kBody.at, kBody.zOrder);
    eng::Sprite* eyeliner = addSprite(kEyeliner.picture, kEyeliner.at, kEyeliner.zOrder);
    eng::Sprite* eyelashes = addSprite(kEyelashes.picture, kEyelashes.at, kEyelashes.zOrder);
    closedEyes_ = addSprite(kClosedEyes.picture, kClosedEyes.at, kClosedEyes.zOrder);
    closedEyes_->setVisible(false);
    eng::Sprite* eyebrows = addSprite(kEyebrows.picture, kEyebrows.at, kEyebrows.zOrder);
    eng::Sprite* lips = addSprite(kLips.picture, kLips.at, kLips.zOrder);
    addSprite(kHair.picture, kHair.at, kHair.zOrder);
    // She blinks from the start; a tool that closes her eyes holds her life until it is put down.
    ctx_.life.attach(this, {.lids = closedEyes_, .openEyes = {eyeliner, eyelashes}, .mouths = {lips}});
    // The same two sprites that her idle life was given, kept here as well so that the stage can
    // swap them for the closed lids while a tool works near her eyes.
    openEyes_ = {eyeliner, eyelashes};

    std::array<eng::Sprite*, 4> dirt{};
    // The patches all go in at z 0 whatever their table row says, so their order among themselves
    // is the order of this loop.
    for (int g = 0; g < 4; ++g) dirt[g] = addSprite(kDirt[g].picture, kDirt[g].at, 0);

    eng::Sprite* rubProbe = addSprite(kRubPointPicture, {0, 0}, kRubProbeZ);
    rubProbe->setScale(1.1f);
    rubbing_.setProbe(rubProbe);
    // The coverage is made here because it needs the probe's picture size. The rub points are
    // turned from design units into stage positions once, and the array takes its length from
    // kRubPoints, so adding a point to that table needs no change here.
    ctx_.rubPoints = stageKit::RubCoverage(
        [this] {
            std::array<eng::Vec2, std::size(kRubPoints)> centres;
            for (size_t i = 0; i < centres.size(); ++i) centres[i] = onStage(kRubPoints[i]);
            return centres;
        }(),
        rubProbe->getContentSize());
    return {body, eyebrows, dirt};
}

void Spa::buildFaceDetails(SnapshotSkin skin) {
    // Has to come before snapshotCopies below, which merely reads the copies that this call makes.
    blemishes_.build();

    eng::Sprite* leftMark = addSprite(kLeftMark.picture, kLeftMark.at, 0);
    eng::Sprite* rightMark = addSprite(kRightMark.picture, kRightMark.at, 0);

    eng::Sprite* bodyCopy = ctx_.copyOf(skin.body);
    eng::Sprite* eyebrowsCopy = ctx_.copyOf(skin.eyebrows);
    // Left goes first in both lists: index 0 is the left mark and its copy, index 1 the right, and
    // the snapshot below asks for them by these numbers.
    eyePads_.setMarks({leftMark, rightMark}, {ctx_.copyOf(leftMark), ctx_.copyOf(rightMark)});
    std::array<SpaWash::Dirt, 4> dirt{};
    // Each patch on the face travels with its own copy, so the wash can treat the two as one.
    for (int g = 0; g < 4; ++g) dirt[g] = {skin.dirt[g], ctx_.copyOf(skin.dirt[g])};
    wash_.setDirt(dirt);

    // The snapshot's order: the skin and brows, the marks, the dirt, then each pimple with a hair.
    static_assert(SpaRubbing::kSnapshotCopies == 8 + SpaBlemishes::kPimpleCount + SpaBlemishes::kHairCount);
    // The eight named copies fill slots 0 to 7 and the rest start as null until the blemishes are
    // copied in behind them. With ten pimples and ten hairs that makes 28 slots, the blemishes
    // taking 8 to 27. A new fixed copy must change the list, the assertion and the offset of 8
    // together.
    std::array<eng::Sprite*, SpaRubbing::kSnapshotCopies> copies = {
        bodyCopy, eyebrowsCopy, eyePads_.copy(0), eyePads_.copy(1), dirt[0].copy, dirt[1].copy, dirt[2].copy,
        dirt[3].copy};
    const auto blemishCopies = blemishes_.snapshotCopies();
    std::copy(blemishCopies.begin(), blemishCopies.end(), copies.begin() + 8);
    rubbing_.setSnapshot(copies);
}

void Spa::buildMasksAndCanvas() {
    // The three masks take slots 0 to 2 and the foam its own named slot, all at one height. They
    // start hidden, since soap and masks show by being rubbed on through the canvas.
    for (size_t k = 0; k < 3; ++k) ctx_.rubLayers[k] = addSprite(kMasks[k].picture, kMasks[k].at, kMaskZ);
    ctx_.rubLayers[SpaContext::kFoamLayer] = addSprite(kFoam.picture, kFoam.at, kMaskZ);
    for (eng::Sprite* layer : ctx_.rubLayers) layer->setVisible(false);

    ctx_.canvas.build(this, win_, 0);
    // The probe marks where the working tip of a dragged tool is; steps such as the blemishes test
    // its bounding box against their targets.
    ctx_.drag.buildProbe(this, onStage(kProbeStart), -1);
}

// The tools in their table's order, which is their draw order; the shower's spray comes in after
// the shower, the drops after the slices and the steam after all.
void Spa::buildTools() {
    // Two rows double as cues: the towel's brings in the spray and the first brush's the drops.
    // Moving either row moves what it brings in, and without the brush row startDrips below would
    // have no drops to start.
    for (const SpaToolRow& row : spaTools::rows()) {
        if (row.tool == kTowel) {
            eng::ParticleSystem* spray = eng::ParticleSystem::create("shower2.plist");
            spray->setPosition(onStage(kSprayStart));
            addChild(spray, kSprayZ);
            wash_.setSpray(spray);
        }
        if (row.tool == kBrush1) buildDrops();
        // Tools wait at scale 0: they grow when picked.
        eng::Sprite* sprite = eng::Sprite::create(row.picture);
        sprite->setAnchorPoint(row.anchor);
        sprite->setPosition(onStage(row.rest));
        sprite->setScale(0);
        addChild(sprite, 0);
        // Stored by tool number and not by row, so the table can be reordered for drawing without
        // disturbing any lookup.
        ctx_.tools[size_t(row.tool)] = sprite;
    }
    eng::ParticleSystem* steam = eng::ParticleSystem::create("steam.plist");
    steam->setScale(0.4f);
    steam->setPosition(onStage(kSteamStart));
    steam->setVisible(false);
    addChild(steam, kSteamZ);
    steamer_.setSteam(steam);

    // Waits for the loop to end, because buildDrops replaces the whole drops object on the way.
    ctx_.drops.startDrips();
}

// Gathers all the sprites first, then hands them over in one go as a new SpaDrops.
void Spa::buildDrops() {
    std::array<eng::Sprite*, kDropCount> drops{};
    for (int i = 0; i < kDropCount; ++i) {
        drops[i] = addSprite("Spa_Water_drop.png", kDrops[i], kDropZ);
        drops[i]->setScale(0.5f);
    }
    ctx_.drops = SpaDrops(drops);
}

// Fills the panel in two steps: first every thumbnail once, then the pages, which refer to the
// thumbnails by number. The list's order must match the Thumb values, since thumbs[t] here and
// panel_.button(t) elsewhere both use the value as an index. The three mask bowls share one spot,
// and so do the three brushes, because each pair has a page to itself.
void Spa::buildToolPanel() {
    panel_.build(this, kPanelY, kPanelZ, f_);
    panel_.addPicture({kPanelPicture.picture, kPanelPicture.at});
    // In the order of the Thumb numbers.
    const stageKit::PanelButton thumbs[kThumbCount] = {
        {"Soap_Thumb1.png", kSoapThumbAt},
        {"Shower_Thumb.png", kShowerThumbAt},
        {"Spa_Towel_Thumb.png", kTowelThumbAt},
        {"Spa_Panel_Mask1.png", kMaskBowlThumbAt},
        {"Spa_Panel_Brush1.png", kBrushThumbAt},
        {"Spa_Panel_Mask2.png", kMaskBowlThumbAt},
        {"Spa_Panel_Brush2.png", kBrushThumbAt},
        {"Spa_Panel_Mask3.png", kMaskBowlThumbAt},
        {"Spa_Panel_Brush3.png", kBrushThumbAt},
        {"Spa_Plate_EyeDut.png", kEyePadPlateThumbAt},
        {"Spa_panel_Left_eye.png", kLeftEyePadThumbAt},
        {"Spa_panel_Right_eye.png", kRightEyePadThumbAt},
        {"Spa_Twizzer_Thumb.png", kTweezersThumbAt},
        {"Pimpl_Thumb.png", kPimpleToolThumbAt, 0, kPimpleToolThumbTurn},
        {"Spa_Plate.png", kCucumberPlateThumbAt},
        {"Spa_Panel_cucumber1.png", kCucumberThumbsAt[0], 1},
        {"Spa_Panel_cucumber2.png", kCucumberThumbsAt[1], 2},
        {"Spa_SteamerThumb.png", kSteamerThumbAt},
    };
    for (const auto& button : thumbs) panel_.addButton(button);
    panel_.addArrows({"Spa_Next.png", kNextButton, kPageButtonZ}, {"Spa_Prev.png", kPrevButton, kPageButtonZ});

    // Each page's thumbnails with the x they rest at, their own unless page six moves them; the first
    // tools to use pulse on arrival.
    const auto own = [&](Thumb t, bool pulses = false) {
        // Reads the x from the list above, so moving a thumbnail there moves it on every page that
        // uses it this way.
        return stageKit::PageEntry{t, float(thumbs[t].position.x), pulses};
    };
    // The three mask pages differ only in bowl and brush. washPage(kMaskBowl1, kBrushThumb1) gives
    // bowl, brush, shower and towel, with the brush alone pulsing.
    const auto washPage = [&](Thumb bowl, Thumb brush) {
        return stageKit::ToolPage{own(bowl), own(brush, true), own(kShowerThumb), own(kTowelThumb)};
    };
    // The pages in paging order. A thumbnail may stand on several: the towel is on pages one to
    // four at its own x and on page six at kPageSixTowelX, which is why each entry carries an x.
    panel_.setPages({
        {own(kSoapThumb, true), own(kShowerThumb), own(kTowelThumb)},
        washPage(kMaskBowl1, kBrushThumb1),
        washPage(kMaskBowl2, kBrushThumb2),
        washPage(kMaskBowl3, kBrushThumb3),
        {own(kEyePadPlate), own(kLeftEyePadThumb, true), own(kRightEyePadThumb, true), own(kTweezersThumb),
         own(kPimpleToolThumb)},
        {own(kCucumberPlate),
         {kCucumberThumb1, kPageSixCucumberX[0], true},
         {kCucumberThumb2, kPageSixCucumberX[1], true},
         {kSteamerThumb, kPageSixSteamerX},
         {kTowelThumb, kPageSixTowelX}},
    });
}

