#pragma once
// Draws quads into a RenderTarget on the CPU. With more than one thread, drawAll shares out bands of
// rows: each band draws every quad clipped to its rows, so each pixel sees the quads in the same order
// and comes out the same as on one thread.
//
// A quad maps (0,0)..size through its affine transform onto target pixels (origin bottom-left,
// y up). Placements that are a whole-pixel translation at texel scale 1 copy texels exactly; all
// others sample bilinearly and give the quad's edges coverage (anti-aliasing). Colour tints texel
// rgb, its alpha is the opacity; texture-less quads are solid. Blending follows the quad's BlendFunc
// on premultiplied colours.
//
// A layer at texel scale 1 that stays a fraction of a pixel off the grid from frame to frame is drawn
// by copying a picture sampled once at that fraction (ShiftedCopies), with the same pixels as
// sampling it again. A scaled or turned layer drawn the same way in frame after frame is drawn from
// a copy of its samples made in place (its still copy), with the same pixels too.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/band_workers.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/shifted_copies.h"

namespace eng {

class Texture;

class SoftwareRenderer final : public Renderer {
public:
    void clear(RenderTarget& target, Color4F color) override;
    void draw(RenderTarget& target, const DrawQuad& quad) override;
    void drawAll(RenderTarget& target, const std::vector<DrawQuad>& quads) override;
    PixelRect reach(const RenderTarget& target, const DrawQuad& quad) const override;
    // An untinted picture whose texel rows it reads are all opaque, or an opaque solid colour, normally
    // blended, whose inside (where edge coverage is full) takes in all of `part`.
    bool replaces(const RenderTarget& target, const DrawQuad& quad, PixelRect part) const override;
    // At most kMaxThreads.
    void setThreads(int threads) override;
    int threads() const { return workers_ ? workers_->threads() : 1; }
    static constexpr int kMaxThreads = 4;
    // The count for this machine: its cores, at most kMaxThreads.
    static int machineThreads();
    // Lets shifted and still copies unused for a few frames go, and the drawing threads sleep until
    // the next frame.
    void frameDone() override {
        shiftedCopies_.frameDone();
        stillCopies_.frameDone();
        if (workers_) workers_->rest();
    }
    // Whether layers may be drawn from shifted and still copies (on unless set); the pixels are the
    // same either way.
    void setShiftedCopies(bool on);
    ShiftedCopies::Stats shiftedCopies() const { return shiftedCopies_.stats(); }
    ShiftedCopies::Stats stillCopies() const { return stillCopies_.stats(); }
    // What still copies may hold at most.
    static constexpr size_t kMaxStillBytes = size_t(32) << 20;

    // Target pixels [x0, x1) x [y0, y1), rows from the top.
    using Clip = PixelRect;
    // Working rows of one drawing thread.
    struct Scratch {
        std::vector<uint32_t> row;       // source pixels of the span being drawn
        std::vector<uint8_t> coverage;   // coverage of the span's edge pixels
    };
    // Draws the part of `quad` inside `clip`: those pixels come out exactly as an unclipped draw makes
    // them, the others stay untouched.
    static void drawClipped(Texture& target, const DrawQuad& quad, Clip clip, Scratch& scratch);

private:
    struct Source;
    struct Placement;
    // A quad drawn as a copy of its shifted picture, whose top-left pixel lands on target pixel (x, y).
    struct ShiftedDraw {
        const Texture* picture = nullptr;
        int x = 0, y = 0;
    };
    // The target's pixels as the drawing threads see them: `width` x `height` pixels, of which those
    // from (left, top) on are held at `pixels`, `stride` a row (the width when 0). A still copy is drawn
    // as a part of the target held in its own pixels.
    struct Surface {
        uint32_t* pixels;
        int width, height;
        int left = 0, top = 0, stride = 0;
        uint32_t* at(int x, int y) const {
            return pixels + size_t(y - top) * size_t(stride ? stride : width) + size_t(x - left);
        }
    };
    // Target rows [y0, y1) that a quad may touch.
    struct RowSpan {
        int y0, y1;
    };
    static RowSpan rowsOf(const DrawQuad& quad, int height);
    static PixelRect reachOf(const DrawQuad& quad, int width, int height);
    static bool sourceOf(const DrawQuad& quad, Source& src);
    static Placement placementOf(const DrawQuad& quad, int height);
    static bool placedWhole(const DrawQuad& quad, const Source& src, int height);
    // The shifted or still copy to draw `quad` from, when it may be drawn so; made on this thread.
    ShiftedDraw copyOf(const Texture& target, const DrawQuad& quad, Clip clip);
    ShiftedDraw shiftedDrawOf(const Texture& target, const DrawQuad& quad);
    // A scaled or turned quad's copy of the part of the target it reaches. Where only a patch of it is
    // drawn through `clip` frame after frame, made once those patches add up to the copy.
    ShiftedDraw stillDrawOf(const Texture& target, const DrawQuad& quad, Clip clip);
    static void drawOn(const Surface& dst, const DrawQuad& quad, Clip clip, Scratch& scratch,
                       const ShiftedDraw& shifted);
    static void drawExact(const Surface& dst, const Source& src, int x0, int y0, Clip clip, Scratch& scratch);
    static void drawTransformed(const Surface& dst, const Source& src, const Placement& at, Clip clip,
                                Scratch& scratch);

    Scratch scratch_;
    std::unique_ptr<BandWorkers> workers_;
    std::vector<Scratch> bandScratch_;  // one a thread
    std::vector<RowSpan> spans_;        // rows of each quad of the batch being drawn
    std::vector<ShiftedDraw> shifted_;  // and the shifted copy of each
    ShiftedCopies shiftedCopies_;
    ShiftedCopies stillCopies_{kMaxStillBytes};
    bool shiftedCopiesOn_ = true;
};

}  // namespace eng
