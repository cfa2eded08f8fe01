#pragma once
// The spa stage: the bride's face is cleaned with tools taken from a six-page panel at the bottom
// (soap, shower and towel; three masks; eye pads, tweezers and pimple tool; cucumbers and steamer).
// Soap and masks are rubbed on through a window-sized reveal canvas over the face; coverage is
// counted on 45 rub points. Two hint hands show the next step, and once every tool the pages ask for
// has been picked, a done button leads on to the between-stage loading screen.
//
// Each step of the face care is a part of its own (a SpaStep, spa_step.h) with its tools and its
// state, reaching the pieces the steps share through one context (spa_context.h). The stage does
// what every tool's pick-up and release have in common, as the rows of one table say
// (spa_tool_table.cpp), and hands the rest to the tool's step; it keeps the pages and their hints.
#include <algorithm>
#include <array>

#include "engine/math/vec2.h"
#include "stages/kit/done_button.h"
#include "stages/kit/hint_hand.h"
#include "stages/kit/stage_layer.h"
#include "stages/kit/tool_panel.h"
#include "stages/spa/spa_blemishes.h"
#include "stages/spa/spa_context.h"
#include "stages/spa/spa_cucumbers.h"
#include "stages/spa/spa_eye_pads.h"
#include "stages/spa/spa_rubbing.h"
#include "stages/spa/spa_steamer.h"
#include "stages/spa/spa_wash.h"

namespace eng {
class Sprite;
}  // namespace eng

class Spa : public stageKit::StageLayer {
public:
    using Tool = spaIds::Tool;
    using Thumb = spaIds::Thumb;
    using HintStep = spaIds::HintStep;
    using enum spaIds::Tool;
    using enum spaIds::Thumb;
    static constexpr int kDropCount = SpaDrops::kCount;

    static eng::Scene* createScene();
    bool init() override;
    ~Spa() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onTouchCancelled(eng::Touch* touch) override;

    // Tool pages and hints.
    void Next_Tap();
    void Prev_Tap();
    void Reset();
    void StopTools();
    void ToolAction();
    void Hand_frm_Panle();
    void HandAction();
    void StopHand();
    // Her eyes open, blinking every few seconds (her idle life), unless a slice lies on one.
    void EyeBlink();
    // Counts the picked tools; shows the done button when all are picked.
    void level_complite();

    // Read-only views of the progress, for checks from outside.
    int toolPage() const { return panel_.page(); }
    int hintStep() const { return int(ctx_.hintStep); }
    int stepPhase() const { return ctx_.stepPhase; }
    int selectedTool() const { return ctx_.held; }
    int pickedToolCount() const { return int(std::count(ctx_.picked.begin(), ctx_.picked.end(), true)); }

private:
    // --- build (spa.cpp) ---
    void buildFrame();
    // The layers whose copies start the snapshot, and the dirt.
    struct SnapshotSkin {
        eng::Sprite* body;
        eng::Sprite* eyebrows;
        std::array<eng::Sprite*, 4> dirt;
    };
    SnapshotSkin buildBride();
    void buildFaceDetails(SnapshotSkin skin);
    void buildMasksAndCanvas();
    void buildTools();
    void buildDrops();
    void buildToolPanel();

    // --- pages (spa_pages.cpp) ---
    void tapPageButton(bool forward);
    void showPage(float enterX);
    eng::Sprite* thumb(Thumb t) const { return panel_.button(t); }

    // --- tools (spa_tools.cpp, the table in spa_tool_table.cpp) ---
    int thumbnailToolAt(eng::Vec2 panelPoint) const;
    void pickTool(int tool);
    // Closed under a tool that works near them, until the next EyeBlink.
    void closeEyes();
    void releaseTool();
    // The step a tool belongs to.
    SpaStep& stepOf(int tool) const;

    // --- completion (spa_completion.cpp) ---
    bool tapDoneButton(eng::Vec2 point);

    stageKit::ToolPanel panel_;
    stageKit::HintHand panelHintHand_;  // from the next tool's thumbnail to the face
    // The shared pieces the steps reach.
    SpaContext ctx_{this, f_, panel_};
    // The steps, each with its tools and its state.
    SpaRubbing rubbing_{ctx_};
    SpaWash wash_{ctx_, rubbing_};
    SpaBlemishes blemishes_{ctx_};  // the tweezers' hairs and the pimple tool's pimples
    SpaEyePads eyePads_{ctx_, blemishes_};
    SpaCucumbers cucumbers_{ctx_};
    SpaSteamer steamer_{ctx_, cucumbers_};
    // By the tool table's step numbers.
    std::array<SpaStep*, 6> steps_{&rubbing_, &wash_, &blemishes_, &eyePads_, &cucumbers_, &steamer_};

    // Frame.
    eng::Sprite* moreButton_ = nullptr;
    stageKit::DoneButton doneButton_;
    // The bride's closed eyes, and the liner and lashes they replace.
    eng::Sprite* closedEyes_ = nullptr;
    std::array<eng::Sprite*, 2> openEyes_{};

    bool completionShown_ = false;
};
