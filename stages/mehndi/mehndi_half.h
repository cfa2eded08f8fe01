#pragma once
// One half of the mehndi stage: a limb in the middle of the screen and ten henna designs offered two
// at a time on a panel along the bottom. Touching a design puts the henna cone into the finger;
// dragging it over the limb uncovers the design wherever the cone's tip has passed. A window-sized
// reveal canvas lies over the design: the first time the cone reaches the limb for a newly picked
// design, a plain picture of the limb is drawn into it, and every dab erases it where the tip goes.
// A button leads to the other half. The hand and the leg are this one class run from a row of the
// table in mehndi_layout.h.
//
// mehndi_half.cpp builds the stage; mehndi_panel.cpp pages the designs and folds the panel;
// mehndi_drawing.cpp picks designs, takes the cone and draws with it; mehndi_feedback.h is what the
// drawing sounds and looks like; mehndi_camera.cpp leaves the henna as drawn for the finale, which
// the camera button opens.
#include <array>

#include "app/screen_factors.h"
#include "app/screen_layer.h"
#include "stages/kit/hint_hand.h"
#include "stages/kit/reveal_canvas.h"
#include "stages/kit/stage_layer.h"
#include "stages/kit/tool_drag.h"
#include "stages/mehndi/mehndi_feedback.h"
#include "stages/mehndi/mehndi_layout.h"

namespace eng {
class FiniteTimeAction;
class Layer;
class Sprite;
}  // namespace eng
class Setting_panel;

class MehndiHalf : public stageKit::StageLayer {
public:
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;
    void onExit() override;

    // Brings in the pair of thumbnails starting at the next pair.
    void SetThumb();
    // Brings back the pair before the one shown.
    void SetPrevThumb();
    // Covers the design layer with a snapshot of the plain limb and puts the picked design under it.
    void Photo_Inti();
    // Leaves for the other half.
    void MoveToNext();

protected:
    explicit MehndiHalf(const mehndiLayout::Half& half) : half_(half) {}

private:
    // --- build (mehndi_half.cpp) ---
    void buildFrame();
    void buildLimb();
    void buildTools();
    void buildPanel();
    eng::Sprite* addSprite(const char* picture, eng::Vec2 at, int zOrder, eng::Node* parent = nullptr);
    eng::Vec2 scaled(eng::Vec2 design) const { return {design.x * f_.sx, design.y * f_.sy}; }

    // --- panel (mehndi_panel.cpp) ---
    bool tapNextArrow();
    bool tapBackArrow();
    bool arrowsReady() const;
    void toggleFold();
    void pressSwapButton();
    eng::FiniteTimeAction* squeeze() const;
    void putConeAway();
    void pulseMarker(int design);
    void stillMarker(int design);
    eng::Sprite* thumb(int design) const { return thumbs_[design - 1]; }

    // --- camera (mehndi_camera.cpp) ---
    void buildCamera();
    bool tapCamera(eng::Vec2 point);
    void keepHenna();

    // --- drawing (mehndi_drawing.cpp) ---
    void pickDesign(int design, eng::Vec2 at);
    void drawAlong(stageKit::Segment move);
    void followDrawing(stageKit::Segment move);
    void putConeDown();
    void restCone();
    void startHint();
    void stopHint();

    const mehndiLayout::Half& half_;

    Setting_panel* settingPanel_ = nullptr;
    eng::Sprite* moreButton_ = nullptr;
    eng::Sprite* background_ = nullptr;
    stageKit::HintHand hint_;

    eng::Sprite* limb_ = nullptr;
    eng::Sprite* limbCopy_ = nullptr;
    eng::Sprite* shadow_ = nullptr;
    eng::Sprite* design_ = nullptr;  // tag 1 once the picked design has been prepared
    stageKit::RevealCanvas canvas_;
    eng::Sprite* cone_ = nullptr;
    stageKit::ToolDrag coneDrag_;  // holds the brush probe, the dab at the cone's tip

    eng::Sprite* toggle_ = nullptr;  // tag 1 while the panel is folded away
    eng::Sprite* swapButton_ = nullptr;
    eng::Sprite* camera_ = nullptr;
    eng::Layer* panel_ = nullptr;
    eng::Sprite* backdrop_ = nullptr;
    eng::Sprite* nextArrow_ = nullptr;
    eng::Sprite* backArrow_ = nullptr;
    std::array<eng::Sprite*, mehndiLayout::kDesignCount> thumbs_{};

    eng::Vec2 panelPoint_;
    bool panelHidden_ = false;
    int coneHeld_ = 0;
    int pickedDesign_ = 0;
    int preparedDesign_ = 0;  // the design the reveal canvas uncovers; 0 before the first
    int nextPair_ = 1;
    int shownPair_ = 1;
    int backIndex_ = 0;

    mehndiFeedback::DrawingSound drawingSound_;
    mehndiFeedback::DesignProgress progress_;  // of the prepared design
};
