#pragma once
// What the spa's steps share, and all they reach of the stage: the reveal canvas over the face with
// its rub points and the layers rubbed on through it, the water drops, the drag with its probe, the
// hint hand on the face and where the hints stand, the bride's life (a finished step pleases her),
// the looping work sound, the tools by number, the one in the finger and the picked flags. The
// panel's hints and the completion test belong to the stage; the steps call them through two
// callbacks.
#include <array>
#include <functional>

#include "app/screen_factors.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "stages/kit/bride_life.h"
#include "stages/kit/hint_hand.h"
#include "stages/kit/reveal_canvas.h"
#include "stages/kit/rub_coverage.h"
#include "stages/kit/tool_drag.h"
#include "stages/kit/tool_panel.h"
#include "stages/spa/spa_drops.h"
#include "stages/spa/spa_ids.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

struct SpaContext {
    static constexpr int kToolFlagCount = 20;
    // The marks rub points carry once a soap or mask stroke, or the shower, has touched them.
    static constexpr int kRubbed = 1;
    static constexpr int kRinsed = 2;
    // Rub points one stroke must touch to finish a soap or mask step, or the shower's rinse.
    static constexpr int kRubPointsToFinish = 40;
    // The rub layers: the three masks, then the soap's foam.
    static constexpr size_t kFoamLayer = 3;

    // The looping sound a tool plays while it works (its id) and the flag that it plays. The steamer
    // keeps its steam sound's own id in the flag instead (0 when none plays), so one flag says for
    // every tool whether a working sound runs.
    struct LoopSound {
        unsigned int id = 0;
        int flag = 0;
        // Starts `sound` looping unless a working sound runs; stop() ends it and leaves the flag.
        void start(const char* sound);
        void stop();
        // The steamer's: its sound's id goes into the flag.
        void startSteam(const char* sound);
        void stopSteam();
    };

    SpaContext(eng::Node* layer, const ScreenFactors& factors, stageKit::ToolPanel& toolPanel)
        : stage(layer), f(factors), panel(toolPanel) {}

    eng::Vec2 onStage(eng::Vec2 design) const { return {design.x * f.sx, design.y * f.sy}; }
    eng::Rect onStage(const eng::Rect& design) const;
    eng::Sprite* thumb(spaIds::Thumb t) const { return panel.button(t); }
    eng::Sprite* tool(int number) const { return tools[size_t(number)]; }
    eng::Sprite* foam() const { return rubLayers[kFoamLayer]; }
    // A hidden second sprite of the same picture on the same spot: what the snapshot draws.
    eng::Sprite* copyOf(const eng::Sprite* original) const;

    // The hints point at `next` with the page at `phase`.
    void moveHints(spaIds::HintStep next, int phase) {
        hintStep = next;
        stepPhase = phase;
    }
    // The sparkle sound and a burst of stars at `at` (design units).
    void sparkle(eng::Vec2 at);
    // A step is done: a sparkle over the face, and the hints move on to `next` when the page
    // stands at `phase`.
    void stepDone(int phase, spaIds::HintStep next);
    // At most one rub point a move: the first not yet marked that the probe overlaps.
    void countRubPoint(const eng::Node* probe, int mark, int& counter);
    // The working sound (rubbing, the towel's bubbles) loops while the tool is over the face.
    void updateRubSound(eng::Node* tool, const char* sound);
    // The hint hand rubs over the face, for every tool that rubs, rinses, dries or steams it.
    void showRubHand();

    eng::Node* const stage;
    const ScreenFactors& f;
    stageKit::ToolPanel& panel;
    stageKit::RevealCanvas canvas;
    stageKit::RubCoverage rubPoints;
    stageKit::HintHand hintHand;  // on the face, for the tool in the finger
    stageKit::ToolDrag drag;      // holds the brush probe
    stageKit::BrideLife life;
    std::array<eng::Sprite*, 4> rubLayers{};  // what the soap and the brushes rub on through the canvas
    SpaDrops drops;                           // the water drops on the face
    LoopSound loop;
    // Tools in the finger, by tool number (0 holds nothing), and the one the finger holds.
    std::array<eng::Sprite*, spaIds::kToolCount + 1> tools{};
    int held = spaIds::kNoTool;
    spaIds::HintStep hintStep = spaIds::HintStep::Soap;
    int stepPhase = 1;
    std::array<bool, kToolFlagCount> picked{};
    // The stage's own: the panel's hints for the step they point at, and the test that every tool
    // has been picked.
    std::function<void()> showHints;
    std::function<void()> testCompletion;
};
