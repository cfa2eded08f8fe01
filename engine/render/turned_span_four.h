#pragma once
// Turned spans (samples that cross texel rows) four samples at a time: the kernel of SSE2 machines
// without AVX2 and of WebAssembly's SIMD128. Both entry points require wideSpanFits.
#include <cstdint>

#include "engine/render/draw_command.h"
#include "engine/render/texel_fetch.h"

namespace eng::raster {

// The samples of the span into out[0, count): the bits of fetchBilinear.
void fetchTurnedFour(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count);

// The samples blended onto dst[0, count) in the same loop, for the normal, erase and fill-behind
// blends: the bits of fetchBilinear then blendRow. False, leaving dst alone, for any other blend.
bool blendTurnedFour(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt,
                     uint32_t* dst, int count);

}  // namespace eng::raster
