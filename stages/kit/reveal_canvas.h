#pragma once
// The reveal canvas: a window-sized off-screen canvas laid over a painted layer. A snapshot of the
// old look is drawn into it, the new look is put on the layer beneath, and erasing dabs drawn along
// the finger's path clear the canvas there, so the new look shows through. The spa's soap, masks and
// shower, the makeup brushes and the mehndi cone all work through one.
//
// Drawing is immediate: what a batch draws shows in the frame it is drawn in.
#include <functional>
#include <span>

#include "engine/math/vec2.h"

namespace eng {
class Node;
class RenderTexture;
class Sprite;
class Touch;
}  // namespace eng

namespace stageKit {

// One move of a finger: where it is now and where it was at the move before, in a stage's space.
struct Segment {
    eng::Vec2 current;
    eng::Vec2 previous;
};

// The touch's current and previous locations, from the view into `stage`'s space.
Segment touchSegment(const eng::Node* stage, const eng::Touch* touch);

class RevealCanvas {
public:
    // The canvas: window-sized (both sides truncated to whole pixels), RGBA, transparent, centred on
    // the window and added to `stage` at `zOrder`.
    void build(eng::Node* stage, eng::Size window, int zOrder);

    eng::RenderTexture* node() const { return canvas_; }
    void setZOrder(int zOrder);
    void setVisible(bool visible);
    // Fills the canvas with transparent black at once (outside a batch).
    void clear();

    // A batch of drawing into the canvas, keeping what it holds: begin, `drawing`, end. Inside it,
    // draw() and dabStroke() draw.
    void paint(const std::function<void()>& drawing);
    // The same batch after clearing the canvas to transparent.
    void paintAfterClear(const std::function<void()>& drawing);
    // Draws `node` (and its children) into the canvas, inside a batch.
    void draw(eng::Node* node);
    // The same pixels as draw(), for a layer drawn again at every move of a stroke: only where the
    // dabs and the last drawing of it changed the canvas is it drawn again.
    void redraw(eng::Node* node);

    // The snapshot step, a batch of its own that keeps what the canvas holds: each copy is shown
    // only while the copies are drawn, in order, and hidden again afterwards.
    void snapshot(std::span<eng::Sprite* const> copies);

    // Called for each point along a dab stroke, before its dab is drawn.
    using DabStep = std::function<void(eng::Vec2 point)>;
    // The dab stroke, inside a batch: one erasing dab per design unit along the segment, from its
    // current point back toward its previous one (floor(d) + 1 dabs for a segment of length d; one,
    // at the current point, when they coincide). Each dab lands at its point plus `lift`; `step`
    // sees every point first, so a tool and its probe can follow the dabs. Returns the last point
    // (within one unit of the previous one, where the finger was one move ago).
    //
    // Without `dab`, each stroke draws a fresh "brush.png" at scale 1 with the erasing blend (zero,
    // one minus source alpha); a stage with its own brush passes it (its scale and blend are used).
    //
    // Only the part of the segment whose dabs can reach the canvas is stamped, and at most
    // kMostDabsAMove dabs, so a wild move (a point far off the window) costs no more than a move
    // across it; `step` still sees the walk's last point, where the tool ends.
    eng::Vec2 dabStroke(Segment segment, eng::Vec2 lift = {}, const DabStep& step = {}, eng::Sprite* dab = nullptr);
    static constexpr int kMostDabsAMove = 4096;

private:
    eng::RenderTexture* canvas_ = nullptr;  // owned by the stage's scene graph
};

}  // namespace stageKit
