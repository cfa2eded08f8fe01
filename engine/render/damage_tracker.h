#pragma once
// Draws frame after frame into one target, each only where it differs from the one before.
//
// The tracker keeps the last frame's quads in drawing order, each with its picture's serial and pixel
// generation and its reach (the pixels drawing it may change); quads that change no pixel (wholly
// transparent, off the target) are left out. The new frame's quads are matched to those as a common
// subsequence that keeps their order: the equal quads at the start and at the end, then the longest
// common subsequence of the middles, or the middles paired by position when that would leave many
// quads over anyway. A pixel outside the reach of every quad left unmatched (moved, changed, new or
// gone, or drawn with a picture whose pixels changed) sees the same quads in the same order over the
// same background in both frames, so it keeps its value; only the others are cleared and drawn again,
// through the target's clip, which gives them exactly the values a whole redraw gives. A new or
// resized target, pixels of the target written by anyone else, a changed background and the first
// frame draw everything.
#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/draw_command.h"
#include "engine/render/ordered_match.h"
#include "engine/render/render_target.h"

namespace eng {

class Renderer;

class DamageTracker {
public:
    // Brings `target` from the last frame drawn into it here to `quads` (in drawing order) over
    // `background`, drawing only the damaged pixels. Returns those as a few rectangles: empty when
    // nothing changed (nothing was drawn), the whole target when everything was drawn. The target
    // must not be clipped.
    const std::vector<PixelRect>& draw(Renderer& renderer, RenderTarget& target, const std::vector<DrawQuad>& quads,
                                       Color4F background);
    // The next frame is drawn whole.
    void forget() { known_ = false; }

private:
    // A quad as it was drawn. The picture is known by its serial, as its address may belong to another
    // picture by the next frame; the address is never followed.
    struct Drawn {
        DrawQuad quad;
        uint64_t serial = 0, generation = 0;  // the picture's; 0 for a solid quad
        PixelRect reach;
        bool operator==(const Drawn& o) const {
            return serial == o.serial && generation == o.generation && quad == o.quad;
        }
    };
    bool sameTargetAsBefore(const RenderTarget& target, Color4F background) const;
    // The reach of every quad of last_ and now_ that the matching leaves unmatched, into damage_.
    void findDamage();
    // Clears and draws each rectangle of damage_ through the target's clip.
    void drawDamage(Renderer& renderer, RenderTarget& target, Color4F background);

    // Past this many quads moved, changed, new or gone, their damage is found by position. Enough for
    // a screenful of drifting sparkles one of which came or went, which found by position would damage
    // every quad after it.
    static constexpr int kMostUnmatched = 256;

    std::vector<Drawn> last_, now_;
    std::vector<char> lastLeft_, nowLeft_;  // the middles' quads left unmatched
    OrderedMatchScratch matching_;
    std::vector<PixelRect> damage_;
    std::vector<DrawQuad> reaching_;  // the quads that reach the rectangle being drawn
    bool known_ = false;              // last_ is what the target shows
    uint64_t targetSerial_ = 0, targetGeneration_ = 0;
    int width_ = 0, height_ = 0;
    Color4F background_;
};

}  // namespace eng
