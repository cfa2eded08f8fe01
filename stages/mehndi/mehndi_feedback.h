#pragma once
// What drawing henna sounds and looks like: a soft drawing sound while the cone moves over skin,
// and a sparkle with a chime once a design is drawn.
//
// The drawing sound is a loop that starts with the first move that draws on skin and stops when
// the cone leaves the skin, the finger rests for a moment or lifts, or the stage goes: it is never
// left playing. Both sounds take the audio's side ids, so the game's own effects keep their numbers.
// A design counts as drawn when the canvas no longer covers nine in ten of the inked
// pixels of it that the plain limb's snapshot covered (alpha at least half, both ways), measured on
// the canvas itself, so what counts is what the child sees.
#include <cstddef>
#include <vector>

#include "engine/math/vec2.h"

namespace eng {
class Node;
class RenderTexture;
class Sprite;
}  // namespace eng

namespace mehndiFeedback {

inline constexpr const char* kDrawingSound = "mehndi_drawing.mp3";
inline constexpr const char* kDrawnChime = "mehndi_chime.mp3";
// A finger that rests this long stops the drawing sound, in seconds.
inline constexpr float kRestStops = 0.2f;
// The share of the design's covered pixels that must be uncovered for it to count as drawn.
inline constexpr float kDrawnShare = 0.9f;

class DrawingSound {
public:
    // A move that drew on skin: starts the loop if silent, and keeps it going a moment longer, on
    // the clock of `clock` (the stage).
    void drew(eng::Node* clock);
    // Stops the loop now, if it plays.
    void stop();
    bool playing() const { return effect_ != 0; }

private:
    eng::Node* clock_ = nullptr;
    int effect_ = 0;  // the loop's effect id; 0 while silent
};

// How much of a prepared design the reveal canvas uncovers.
class DesignProgress {
public:
    // Right after the snapshot: remembers the canvas pixels over the design's ink that the snapshot
    // covered. `design` and `canvas` are both drawn in the same scene.
    void prepare(const eng::Sprite* design, const eng::RenderTexture* canvas);
    // The share of those pixels the canvas no longer covers; 0 when there are none.
    float uncoveredShare(const eng::RenderTexture* canvas) const;
    // Whether this design's completion has been marked; prepare() clears it.
    bool marked() const { return marked_; }
    void mark() { marked_ = true; }

private:
    std::vector<size_t> alphaAt_;  // byte offsets of those pixels' alpha in the canvas
    int canvasWidth_ = 0, canvasHeight_ = 0;  // the canvas they were taken on
    bool marked_ = false;
};

// Whether the skin of the limb picture `limb` shows at `point`, in `space`'s coordinates.
bool onSkin(const eng::Sprite* limb, const eng::Node* space, eng::Vec2 point);

// Stars that bloom over `at` (in `stage`'s space) and fade, with the chime; no random draws.
void celebrate(eng::Node* stage, eng::Vec2 at, float scale, int zOrder);

}  // namespace mehndiFeedback
