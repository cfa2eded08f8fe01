#pragma once
// Bilinear samples four pixels at a time (SSE2, and WebAssembly's SIMD128 through it), or eight where
// the CPU has AVX2 (chosen at run time), for spans of the sampled path. Gives the same bits
// as the per-pixel sampler in texel_fetch.cpp: positions advance exactly in 32.32 fixed point,
// clamping and 1/256 weights round the same way.
#include <cstdint>

#include "engine/render/cpu_features.h"
#include "engine/render/draw_command.h"
#include "engine/render/texel_fetch.h"

namespace eng::raster {

// True when fetchBilinearWide can take the span: the window is at least 2 x 2 texels and small
// enough for 16-bit row indices, and every position of the span (rounded up to whole groups of
// eight) stays within the 24.8 range the kernel computes in.
bool wideSpanFits(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, int count);

// As fetchBilinear; requires wideSpanFits. `width` picks the kernels: by default the widest the
// processor runs.
void fetchBilinearWide(const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* out, int count,
                       px::KernelWidth width = px::widestKernels());

// Samples one texel apart along a texel row (ds of one texel, dt 0), blended onto dst[0, count) with
// `blend`: the pixels that fetchBilinear then blendRow give. In one pass for the blends
// blendsUnitStepInOnePass takes (normal, erase and fill-behind, wherever the kernels are built).
void blendUnitStep(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, uint32_t* dst, int count,
                   px::KernelWidth width = px::widestKernels());
bool blendsUnitStepInOnePass(BlendFunc blend);

// Samples along any line, blended onto dst[0, count) with `blend`: the pixels that fetchBilinear then
// blendRow give. In one pass on eight-wide kernels for the blends blendsUnitStepInOnePass takes.
void blendTurned(BlendFunc blend, const TexelWindow& w, Fixed32 s, Fixed32 t, Fixed32 ds, Fixed32 dt, uint32_t* dst,
                 int count, px::KernelWidth width = px::widestKernels());

}  // namespace eng::raster
