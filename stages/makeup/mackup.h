#pragma once
// The makeup stage: the bride's face and head are made up in thirteen categories. A tool panel along
// the bottom holds one button per category on five pages; the side panel on the right shows the
// chosen category's thumbnails on paged item scrollers. A tapped thumbnail changes the bride half a
// second later, except eyeshadow, blush and lipstick, whose colour arms a painting tool that is
// brushed on through the reveal canvas. A hint hand points at the thumbnails when the player idles;
// once every category has been used a done button leads on to dress-up.
//
// mackup.cpp builds the stage; mackup_panel.cpp pages the tool panel and the item scrollers and
// dispatches touches; mackup_items.cpp applies picks; mackup_brush.cpp paints; mackup_completion.cpp
// runs the hint hand, the completion and the hand-over.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/control_opacity.h"
#include "app/screen_factors.h"
#include "app/screen_layer.h"
#include "stages/kit/bride_life.h"
#include "stages/kit/done_button.h"
#include "stages/kit/hint_hand.h"
#include "stages/kit/reveal_canvas.h"
#include "stages/kit/stage_layer.h"
#include "stages/kit/tool_drag.h"
#include "stages/kit/tool_panel.h"
#include "stages/makeup/mackup_categories.h"

namespace eng {
class Layer;
class Sprite;
}  // namespace eng
class ScrollLayer;
class Setting_panel;

class Mackup : public stageKit::StageLayer {
public:

    static eng::Scene* createScene();
    static Mackup* create();
    bool init() override;
    ~Mackup() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    void Init_variable();
    // Tool panel and item scrollers.
    void Next_Tap();
    void Prev_Tap();
    void SetScroll();
    void SetNext();
    void SetBack();
    void StopEffect();
    // Picks.
    void SetObject();
    // Brushing.
    void Photo_Inti();
    // Hint hand, completion, hand-over.
    void HandAction();
    void Hand_Stop();
    void LevelComplet();
    void playVoice() {}
    void setVoice() { voice_ = 0; }

    // Read-only views for checks from outside.
    int currentCategory() const { return category_; }
    const eng::Sprite* hintHand() const { return hand_.sprite(); }

private:
    // --- build (mackup.cpp) ---
    void buildItemScrollers();
    ScrollLayer* buildItemScroller(int category);
    void buildBride();
    std::string layerPicture(mackup::FaceLayer layer) const;
    bool layerShownAtStart(mackup::FaceLayer layer) const;
    void buildToolPanel();
    void buildDraggedTools();
    eng::Sprite* layer(mackup::FaceLayer id) const { return layers_[size_t(id)]; }

    // --- panel (mackup_panel.cpp) ---
    void bringInToolPage(float fromX, float pulseLow);
    void hideSidePanel();
    void tapToolPageArrow(bool forward);
    void tapFoldButton();
    bool tapSideArrow(eng::Sprite* arrow, eng::Sprite* other, void (Mackup::*then)());
    bool tapToolButton(eng::Vec2 panelPoint);
    void searchThumbnails(eng::Vec2 glPoint, eng::Vec2 stagePoint);
    void hideItemScrollers();
    eng::Sprite* button(int id) const { return panel_.button(id); }

    // --- picks (mackup_items.cpp) ---
    void tapThumbnail(eng::Sprite* thumbnail, eng::Vec2 stagePoint);
    std::vector<eng::Vec2> starTargets(int category, int item) const;
    void applyPick(int category, int item);
    void armTool(eng::Sprite* tool);
    void store(const char* key, int value);

    // --- brushing (mackup_brush.cpp) ---
    bool pickUpPaintingTool(eng::Vec2 panelPoint, eng::Vec2 stagePoint);
    void dragPaintingTool(eng::Touch* touch);
    void putDownPaintingTool();
    eng::Sprite* paintTarget(mackup::Dragged tool) const;
    eng::Sprite* draggedCopy(mackup::Dragged tool) const;
    void snapshotFace(eng::Sprite* old, bool colourOn, bool colourAbove);

    // --- completion (mackup_completion.cpp) ---
    // Where the hint hand points when the categories on show are all used: the button that leads
    // on to an unused one, and which way the finger points at it.
    struct Way {
        eng::Vec2 target;
        stageKit::HintHand::Towards towards;
    };
    bool pageHasUnusedCategory(int page) const;
    std::optional<Way> wayToUnusedCategory() const;
    bool tapDoneButton(eng::Vec2 point);
    void resetIdleOnTouch();


    // Saved look, by category number (index 0 unused).
    std::array<int, mackup::kCategoryCount + 1> look_{};
    std::array<bool, mackup::kCategoryCount + 1> done_{};
    int category_ = mackup::kHair;
    int pickedTag_ = 0;
    mackup::Dragged dragged_ = mackup::kNoDrag;
    bool panelHidden_ = false;
    bool completionShown_ = false;
    stageKit::IdleCounter idle_;
    int voice_ = 0;
    eng::Vec2 panelPoint_;

    // Frame.
    Setting_panel* settingPanel_ = nullptr;
    stageKit::DoneButton doneButton_;
    eng::Sprite* background_ = nullptr;
    stageKit::HintHand hand_;

    // Side panel and the item scrollers, by category number (index 0 unused).
    eng::Sprite* sidePanel_ = nullptr;
    eng::Sprite* sideNext_ = nullptr;
    eng::Sprite* sidePrev_ = nullptr;
    std::array<ScrollLayer*, mackup::kCategoryCount + 1> scrollers_{};
    std::array<std::array<eng::Layer*, 3>, mackup::kCategoryCount + 1> itemPages_{};

    // The bride's layers, in the layout's layer order.
    std::array<eng::Sprite*, makeupLayout::kLayerCount> layers_{};
    stageKit::BrideLife life_;

    // Brushing: the reveal canvas, the dragged copies of the painting tools and the brush probe.
    stageKit::RevealCanvas canvas_;
    stageKit::ToolDrag drag_;
    std::array<eng::Sprite*, 4> draggedCopies_{};  // by dragged-tool value (index 0 unused)

    // The fold button and the tool panel with its fifteen buttons, pages and arrows.
    eng::Sprite* foldButton_ = nullptr;
    stageKit::ToolPanel panel_;
};
