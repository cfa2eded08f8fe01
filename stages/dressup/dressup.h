#pragma once
// The dress-up stage: the full-length bride, made up as the makeup stage left her, is dressed from
// eight categories (two dress sets, hairstyles, bindi, tikka, earring, nose ring, necklace). A column
// of category thumbs on the left picks the category, four at a time; a paged item scroller on the
// right offers its items. A touched item flies a star trail to the bride, changes her picture half a
// second later and is saved in the look. Once every category has been used the done button pulses
// and leads on to the between-stage loading screen.
//
// dressup.cpp builds the stage, dressup_panels.cpp handles touches, the column and the pages,
// dressup_items.cpp applies items, dressup_completion.cpp runs the hint hand and the way out.
#include <array>

#include "app/screen_factors.h"
#include "app/screen_layer.h"
#include "stages/dressup/dressup_layout.h"
#include "stages/kit/bride_life.h"
#include "stages/kit/done_button.h"
#include "stages/kit/hint_hand.h"
#include "stages/kit/stage_layer.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng
class ScrollLayer;
class Setting_panel;

class Dressup : public stageKit::StageLayer {
public:
    static constexpr int kCategoryCount = dressupLayout::kCategoryCount;
    static constexpr int kPagesPerCategory = 4;
    static constexpr int kBrideLayerCount = 17;

    static eng::Scene* createScene();
    bool init() override;
    ~Dressup() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;

    // Reads the saved look the bride is built from.
    void Init_variable();
    // Shows the selected category's item scroller at page 1.
    void SetScroll();
    // One page on, or back, in the selected category's scroller.
    void SetNext();
    void SetBack();
    // Applies the item named by the last item tag.
    void SetObject();
    void HandAction();
    void Hand_Stop();
    // Offers the done button once every category has been used.
    void Levelcomplet();

    // Read-only views, for checks from outside.
    int selectedCategory() const { return selectedCategory_; }
    bool isCategoryDone(int category) const { return doneFlags_[category - 1]; }

private:
    // --- build (dressup.cpp) ---
    void buildColumn();
    void buildSideArrows();
    void buildPages();
    void buildScrollers();
    void buildBride();
    eng::Sprite* addSprite(const std::string& picture, eng::Vec2 position, int zOrder, eng::Node* parent);

    // --- touches, column and pages (dressup_panels.cpp) ---
    void turnPage(eng::Sprite* arrow, eng::Sprite* other, bool forward);
    void turnColumn(bool forward);
    void changeCategory(int category);
    // Shows the selection mark on `category`'s thumb alone (none for 0).
    void markSelected(int category);
    // The press every touched arrow, thumb and item shows: down to 0.8 and back.
    void press(eng::Node* node) const;
    ScrollLayer* selectedScroller() const;
    void parkScrollers();

    // --- items (dressup_items.cpp) ---
    bool testItems(eng::Vec2 point);
    void touchItem(eng::Sprite* thumb, eng::Vec2 point);
    eng::Vec2 targetOf(int category) const;
    void showHair(int style);

    // --- completion (dressup_completion.cpp) ---
    bool anyUnused(int first) const;
    void tapDoneButton();


    eng::Sprite* moreButton_ = nullptr;
    eng::Sprite* background_ = nullptr;
    stageKit::DoneButton doneButton_;
    Setting_panel* settingPanel_ = nullptr;

    // The saved look as the stage opened, by part; the bride is built from it.
    std::array<int, kLookPartCount> look_{};

    int selectedCategory_ = 1;  // 0 while the column turns
    int lastItemTag_ = 0;

    eng::Layer* characterLayer_ = nullptr;
    std::array<eng::Sprite*, kCategoryCount + 1> categoryThumbs_{};  // index 1 to 8
    std::array<eng::Sprite*, kCategoryCount + 1> selectionFrames_{};  // each a child of its thumb
    eng::Sprite* columnNextArrow_ = nullptr;
    eng::Sprite* columnBackArrow_ = nullptr;
    eng::Sprite* sidePanel_ = nullptr;
    eng::Sprite* sideBackArrow_ = nullptr;
    eng::Sprite* sideNextArrow_ = nullptr;
    std::array<std::array<eng::Layer*, kPagesPerCategory>, kCategoryCount + 1> pages_{};

    // The bride's layers an item changes, by category (both dress sets change the dress; the hair's
    // is its front layer), and the back hair behind the body.
    std::array<eng::Sprite*, kCategoryCount + 1> layers_{};
    eng::Sprite* backHair_ = nullptr;
    stageKit::BrideLife life_;

    stageKit::HintHand hintHand_;
    stageKit::IdleCounter idleCounter_{dressupLayout::kIdleStart};
    std::array<bool, kCategoryCount> doneFlags_{};
    bool completionShown_ = false;
    std::array<ScrollLayer*, kCategoryCount + 1> scrollers_{};  // index 1 to 8
};
