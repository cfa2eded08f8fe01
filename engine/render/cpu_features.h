#pragma once
// What the processor running the renderer can do, asked once.
#include <cstdlib>
#include <cstring>

// The eight-wide kernels exist only on x86, where a run-time check picks them; elsewhere (WebAssembly's
// SIMD128 runs the four-wide SSE2 kernels) they are not built at all.
#if defined(__x86_64__) || defined(__i386__)
#define ENG_AVX2_KERNELS 1
#else
#define ENG_AVX2_KERNELS 0
#endif

namespace eng::px {

// True where the eight-wide kernels may run; the four-wide ones serve everywhere else.
// BRIDE_KERNEL_WIDTH=4 in the environment keeps to the four-wide ones, so that an AVX2 machine can
// measure what machines without AVX2 (and the web build) run.
inline bool hasAvx2() {
#if ENG_AVX2_KERNELS
    static const bool yes = [] {
        const char* width = std::getenv("BRIDE_KERNEL_WIDTH");
        return __builtin_cpu_supports("avx2") && !(width && std::strcmp(width, "4") == 0);
    }();
    return yes;
#else
    return false;
#endif
}

// How many pixels a kernel takes a step. Callers may ask for the four-wide kernels anywhere; a request
// for the eight-wide ones is met only where they may run.
enum class KernelWidth { Four, Eight };

inline KernelWidth widestKernels() { return hasAvx2() ? KernelWidth::Eight : KernelWidth::Four; }

inline bool runsEightWide(KernelWidth width) { return ENG_AVX2_KERNELS && width == KernelWidth::Eight && hasAvx2(); }

}  // namespace eng::px
