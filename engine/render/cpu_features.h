#pragma once
// What the processor running the renderer can do, asked once.

// The eight-wide kernels exist only on x86, where a run-time check picks them; elsewhere (WebAssembly's
// SIMD128 runs the four-wide SSE2 kernels) they are not built at all.
#if defined(__x86_64__) || defined(__i386__)
#define ENG_AVX2_KERNELS 1
#else
#define ENG_AVX2_KERNELS 0
#endif

namespace eng::px {

// True where the eight-wide kernels may run; the four-wide ones serve everywhere else.
inline bool hasAvx2() {
#if ENG_AVX2_KERNELS
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
#else
    return false;
#endif
}

}  // namespace eng::px
