#pragma once
// Fills a row of source pixels for the rasterizer: bilinear samples of a texture along a line in
// texel space, and per-channel modulation (tint and opacity) or coverage of a finished row.
#include <cstdint>

#include "engine/render/row_extent.h"

namespace eng::raster {

// Texels that samples may read: [left, right] x [top, bottom], inclusive; rows from the top.
struct TexelWindow {
    const uint32_t* pixels = nullptr;
    int stride = 0;  // pixels a row
    int left = 0, top = 0, right = 0, bottom = 0;
    const RowExtent* rows = nullptr;  // one a texture row when known; spans along a row then use them
};

// Fixed point with 32 fractional bits, so long rows do not drift.
using Fixed32 = int64_t;
constexpr Fixed32 kFixedOne = Fixed32(1) << 32;

// Bilinear samples at (s, t), (s + ds, t + dt), ... in texel units (texel centres at i + 0.5);
// samples beyond the window repeat its edge texels.
void fetchBilinear(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count);

// How many samples at the start (and at the end) of such a row read only texels that are entirely
// zero, so sample exactly to 0; a row of only such samples counts whole in `leading` and 0 in
// `trailing`. Cut-out pictures are empty around their shapes, and drawing can skip those ends.
// Along a texel row (dt == 0) of a window with row extents the counts come from the extents without
// reading texels: exact for steps up to a texel, and never counting a sample that is not zero.
struct ClearEnds {
    int leading = 0, trailing = 0;
};
ClearEnds clearEnds(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count);

// The same counts found from the row extents a block of samples at a time, for lines that cross texel
// rows (turned quads), where clearEnds walks sample by sample. Never more than clearEnds gives; fewer
// where a block holds clear samples next to others. Zero without row extents.
ClearEnds clearBlocks(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count);

// True when every sample along the texel row at t reads only opaque texels, so is opaque: the
// window has row extents and the rows the samples read are opaque throughout.
bool rowIsOpaque(const TexelWindow& w, Fixed32 t);

// Multiplies each channel by its factor / 255; `factors` packs the four factors like a pixel.
void modulateRow(const uint32_t* in, uint32_t* out, int count, uint32_t factors);

// Multiplies every channel of pixel i by coverage[i] / 255 (px::scale), in place.
void coverRow(uint32_t* pixels, const uint8_t* coverage, int count);

}  // namespace eng::raster
