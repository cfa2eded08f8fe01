#pragma once
// Dragging a tool: picked up from its thumbnail on the tool panel, the tool's sprite follows the
// finger with the brush probe at its working point, and on release flies back to the thumbnail and
// shrinks away while the thumbnail grows back.
//
// The brush probe is the invisible "brush.png" sprite whose bounding box is the tool's working point
// in every hit test; one drag holds one probe for the stage's life.
#include <functional>

#include "engine/math/vec2.h"

namespace eng {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace eng

namespace stageKit {

class ToolDrag {
public:
    // How a tool goes back: how long its flight takes, whether it then shrinks over that time or
    // collapses at once (to vertical scale 0), how long the thumbnail waits before it grows back
    // (over `thumbnailGrow` seconds, 0 at once), and what runs once it has. Written with designated
    // initialisers, name every field (warnings are errors), e.g.
    // {.flight = 0.2, .shrinkInFlight = false, .thumbnailDelay = 0.2, .thumbnailGrow = 0, .then = {}}.
    struct Return {
        double flight = 0.1;
        bool shrinkInFlight = true;
        double thumbnailDelay = 0.1;
        double thumbnailGrow = 0.1;
        std::function<void()> then;
    };

    // The probe: "brush.png" on `stage` at `at`, `zOrder`, drawn with the erasing blend (zero, one
    // minus source alpha), so that drawn into a reveal canvas it clears it.
    void buildProbe(eng::Node* stage, eng::Vec2 at, int zOrder);
    eng::Sprite* probe() const { return probe_; }

    // Pick-up: `tool` stops what it was doing (a sprite still flying back from its last use would
    // otherwise shrink away in the finger) and comes to `finger`; with a `grow` it runs it. The drag
    // now holds it, with `thumbnail` as its way home.
    void pickUp(eng::Sprite* tool, eng::Node* thumbnail, eng::Vec2 finger, eng::FiniteTimeAction* grow = nullptr);
    bool isHolding() const { return tool_ != nullptr; }
    eng::Sprite* tool() const { return tool_; }
    eng::Node* thumbnail() const { return thumbnail_; }

    // Following the finger: the tool at `finger` plus `toolLift`, the probe at `finger` plus
    // `probeOffset`.
    void follow(eng::Vec2 finger, eng::Vec2 probeOffset = {}, eng::Vec2 toolLift = {});
    // The probe alone, to `at` (a point of the stage).
    void moveProbe(eng::Vec2 at);

    // The tool is let go where it is (laid on the face): the drag no longer holds it.
    void letGo();
    // Release: the probe is parked at `probeAway`; the tool stops its actions and flies to `home`
    // (by default the thumbnail's position value, in the panel's space, used as a stage point), then
    // shrinks away; the thumbnail stops its actions and grows back as `how` says. The drag then
    // holds nothing.
    void sendBack(eng::Vec2 probeAway, const Return& how);
    void sendBack(eng::Vec2 probeAway, const Return& how, eng::Vec2 home);
    // The thumbnail's part of a release alone.
    static void bringBack(eng::Node* thumbnail, const Return& how);

private:
    eng::Sprite* probe_ = nullptr;  // owned by the stage's scene graph
    eng::Sprite* tool_ = nullptr;
    eng::Node* thumbnail_ = nullptr;
};

}  // namespace stageKit
