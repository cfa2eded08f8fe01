#pragma once
// What the processor running the renderer can do, asked once.
namespace eng::px {

// True where the eight-wide kernels may run; the four-wide ones serve everywhere else.
inline bool hasAvx2() {
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

}  // namespace eng::px
