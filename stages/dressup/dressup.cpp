// The dress-up stage's build: the frame, the category column, the item pages in their scrollers and
// the bride's seventeen layers, read back from the saved look.
#include "stages/dressup/dressup.h"

#include <vector>

#include "app/control_opacity.h"
#include "app/screen_chrome.h"
#include "app/shared_state.h"
#include "app/stage_back_key.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/services/settings_store.h"
#include "stages/dressup/dressed_bride.h"
#include "stages/kit/stage_frame.h"
#include "widgets/scroll_layer.h"

using namespace dressupLayout;

eng::Scene* Dressup::createScene() { return createSceneWithLayer<Dressup>(); }
template <>
eng::Scene* createStageScene<Route::Dressup>() { return Dressup::createScene(); }

Dressup::~Dressup() = default;

// The order of steps matters: the look is read before the bride is built from it, her layer exists
// before she is added, the pages exist before the scrollers that list them, and the thumbs have
// their frames before markSelected. A failed initStage returns before any of this.
bool Dressup::init() {
    if (!initStage()) return false;

    settingPanel_ = stageKit::openStageWithPanel(this, stageRowOf(Route::Dressup), kSettingPanelZ);
    Init_variable();
    // The stage opens on set 1 even when DressType is 2 and the bride wears a dress of the other
    // set. buildScrollers names kDressSet1 directly as well, so the two must change together.
    selectedCategory_ = kDressSet1;

    stageKit::addBannerIconAd(this, f_, kIconAd);
    moreButton_ = stageKit::addMoreAppsButton(
        this, {{kOffScreen.x * f_.sx, kOffScreen.y * f_.sy}, {f_.sx, f_.sy}, kMoreButtonZ, {0, 1}});

    background_ = eng::Sprite::create("dressup_BG.png");
    background_->setPosition(win_.width / 2, win_.height / 2);
    background_->setScale(f_.sx, f_.sy);
    addChild(background_, 0);

    registerListeners(/*swallowTouches=*/true);

    sidePanel_ = addSprite("Mackup_SidePanel.png", kSidePanel, kSidePanelZ, this);
    buildColumn();
    buildSideArrows();

    // The bride gets a layer of her own so that breathing can move her without the background. Its
    // space matches the stage's, which lets targetOf hand a bride layer's position to a star trail
    // that is a child of the stage.
    characterLayer_ = eng::Layer::create();
    addChild(characterLayer_, 0);

    buildPages();
    buildScrollers();
    buildBride();

    doneButton_.build(this, {kDoneButton, kDoneButtonZ, {0, 0}});

    hintHand_.build(this, kHintHandZ, /*hidden=*/false);
    idleCounter_.set(kIdleStart);
    // HandAction reads the opacities of the column and side arrows, so both sets of arrows must
    // exist before the first tick can call it.
    stageKit::startIdleTick(this, idleCounter_, [this] { HandAction(); });

    markSelected(selectedCategory_);
    return true;
}

void Dressup::Init_variable() { look_ = savedBrideLook(); }

eng::Sprite* Dressup::addSprite(const std::string& picture, eng::Vec2 position, int zOrder, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(position.x * f_.sx, position.y * f_.sy);
    sprite->setScale(f_.sx, f_.sy);
    parent->addChild(sprite, zOrder);
    return sprite;
}

void Dressup::buildColumn() {
    for (int k = 1; k <= kCategoryCount; ++k) {
        // The two halves of the column share four rows: category 6 gives (6 - 1) % 4 = 1, so it
        // sits at y 595, the same row as category 2.
        categoryThumbs_[k] =
            addSprite(kCategories[k].columnThumb, {kColumnX, kColumnY[(k - 1) % 4]}, kColumnZ, this);
        categoryThumbs_[k]->setTag(k);
        // The selection mark behind the thumb: moves and presses with it, hidden until selected.
        eng::Sprite* frame = eng::Sprite::create(kSelectedFrame);
        const eng::Size size = categoryThumbs_[k]->getContentSize();
        frame->setPosition(size.width / 2, size.height / 2);
        frame->setVisible(false);
        categoryThumbs_[k]->addChild(frame, -1);
        selectionFrames_[k] = frame;
    }
    // Categories 5 to 8 are moved aside in x only; they keep their row's y.
    for (int k = 5; k <= kCategoryCount; ++k) categoryThumbs_[k]->setPositionX(kHiddenUpperX * f_.sx);

    const float y4 = categoryThumbs_[4]->getPositionY(), y1 = categoryThumbs_[1]->getPositionY();
    columnNextArrow_ = eng::Sprite::create("Mackup_SideNext.png");
    columnNextArrow_->setPosition(kColumnX * f_.sx, f_.sy * y4 - kColumnArrowGap);
    columnBackArrow_ = eng::Sprite::create("Mackup_Side_Prev.png");
    columnBackArrow_->setPosition(kColumnX * f_.sx, f_.sy * y1 + kColumnArrowGap);
    for (eng::Sprite* arrow : {columnNextArrow_, columnBackArrow_}) {
        arrow->setScale(f_.sx, f_.sy);
        addChild(arrow, kColumnZ);
    }
    // These opacities are also state: HandAction takes an enabled next arrow to mean that
    // categories 1 to 4 are on show, and otherwise assumes 5 to 8.
    columnBackArrow_->setOpacity(opacity::kDisabled);
    columnNextArrow_->setOpacity(opacity::kEnabled);
}

void Dressup::buildSideArrows() {
    sideBackArrow_ = eng::Sprite::create("Mackup_Side_Prev.png");
    sideBackArrow_->setPosition(kSideBackArrow);
    sideBackArrow_->setOpacity(opacity::kDisabled);
    sideNextArrow_ = eng::Sprite::create("Mackup_SideNext.png");
    sideNextArrow_->setPosition(kSideNextArrow);
    // HandAction reads this opacity too: anything above kDisabled means the selected category has
    // further pages to turn to.
    sideNextArrow_->setOpacity(opacity::kEnabled);
    for (eng::Sprite* arrow : {sideBackArrow_, sideNextArrow_}) {
        arrow->setScale(f_.sx, f_.sy);
        addChild(arrow, kSideArrowZ);
    }
}

void Dressup::buildPages() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        const CategoryItems& cat = kCategories[c];
        for (auto& page : pages_[c]) {
            page = eng::Layer::create();
            page->setLocalZOrder(kPageZ);
        }
        for (int p = 0; p < cat.pageCount; ++p) {
            const ItemPage& items = cat.pages[p];
            const float x = 0.5f * win_.width + items.xOffset;
            float y = items.startY;
            // Captures y by reference, so each call leaves it ready for the next thumbnail up. A
            // negative gap, such as the dress pages' -2, makes the step smaller than the picture's
            // height.
            auto place = [&](const std::string& picture, int tag) {
                eng::Sprite* thumb = eng::Sprite::create(picture);
                thumb->setScale(f_.sx, f_.sy);
                thumb->setTag(tag);
                thumb->setPosition(x, y);
                pages_[c][p]->addChild(thumb);
                y += thumb->getContentSize().height + items.gap;
            };
            // The tag carries the whole choice: bindi is category 4, so its item 7 gets 407, which
            // SetObject splits back into 4 and 7. Item numbers must therefore stay below 100.
            for (int n = items.first; n <= items.last; ++n) place(pictureName(cat.thumbPattern, n), 100 * c + n);
            // The extra tag comes from the table but must follow the same scheme: 310 is read back
            // as category 3, item 10. Placed last, this thumbnail ends up at the top of its page.
            if (items.extraPicture) place(items.extraPicture, items.extraTag);
        }
    }
}

void Dressup::buildScrollers() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        std::vector<eng::Node*> list;
        // List order is page order, and testItems relies on the same order when it looks up the
        // touched page in pages_.
        for (int p = 0; p < kCategories[c].pageCount; ++p) list.push_back(pages_[c][p]);
        scrollers_[c] = ScrollLayer::create(list, kScrollOffset, kPageOrigin.x * f_.sx, kPageOrigin.y * f_.sy);
        addChild(scrollers_[c], kScrollerZ);
        scrollers_[c]->setPositionX(kScrollerParkX);
    }
    // Pages count from 1 here, while pages_ counts from 0; testItems subtracts 1 from
    // currentScreen for the same reason.
    scrollers_[kDressSet1]->setToPage(1);
}

void Dressup::buildBride() {
    // The sprites belong to characterLayer_. Only those an item pick changes are kept as members;
    // the face, liner, lashes and lips go straight to life_.
    const DressedBride bride = addDressedBride(characterLayer_, look_, f_);
    layers_ = bride.layers;
    backHair_ = bride.backHair;
    // She blinks, breathes and beams at each pick.
    life_.attach(this, {.face = bride.face,
                        .lidsPicture = kClosedLidsPicture,
                        .lidsAt = kClosedLids,
                        .openEyes = {bride.liner, bride.lashes},
                        .mouths = {bride.lips},
                        .glintParent = characterLayer_,
                        .glintZ = kEyeGlintZ,
                        .glintsAt = {kEyeGlints[0], kEyeGlints[1]},
                        .glintScale = kEyeGlintScale * f_.m,
                        .breathing = characterLayer_,
                        .breathRise = kBreathRise});
}
