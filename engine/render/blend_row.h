#pragma once
// Blends a row of premultiplied source pixels onto a row of destination pixels:
// result = src * F(src) + dst * F(dst), each factor one of the alpha-derived BlendFactors, saturated
// at 255. Normal, erase and fill-behind are exact (an opaque source replaces or clears exactly, a
// transparent one leaves the destination untouched).
#include <cstdint>

#include "engine/render/cpu_features.h"
#include "engine/render/draw_command.h"

namespace eng::raster {

// `width` picks the kernels: by default the widest the processor runs.
void blendRow(BlendFunc blend, const uint32_t* src, uint32_t* dst, int count,
              px::KernelWidth width = px::widestKernels());

// One pixel, the reference for the row version (which must give the same bits).
uint32_t blendPixel(BlendFunc blend, uint32_t src, uint32_t dst);

}  // namespace eng::raster
