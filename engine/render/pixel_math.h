#pragma once
// Integer maths on premultiplied RGBA pixels held as one 32-bit word (memory order R, G, B, A, so R is
// the low byte on a little-endian machine).
#include <algorithm>
#include <cstdint>

#include "engine/math/color.h"

namespace eng::px {

// Exactly round(x / 255) for x in 0..65535.
constexpr uint32_t div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

constexpr uint32_t red(uint32_t p) { return p & 0xFF; }
constexpr uint32_t green(uint32_t p) { return (p >> 8) & 0xFF; }
constexpr uint32_t blue(uint32_t p) { return (p >> 16) & 0xFF; }
constexpr uint32_t alpha(uint32_t p) { return p >> 24; }
constexpr uint32_t pack(uint32_t r, uint32_t g, uint32_t b, uint32_t a) { return r | (g << 8) | (b << 16) | (a << 24); }

// Every channel times f / 255 (f in 0..255), rounded.
constexpr uint32_t scale(uint32_t p, uint32_t f) {
    return pack(div255(red(p) * f), div255(green(p) * f), div255(blue(p) * f), div255(alpha(p) * f));
}

constexpr uint32_t premultiply(uint32_t r, uint32_t g, uint32_t b, uint32_t a) {
    return pack(div255(r * a), div255(g * a), div255(b * a), a);
}

inline uint32_t premultiply(Color4F c) {
    auto to8 = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return premultiply(to8(c.r), to8(c.g), to8(c.b), to8(c.a));
}

// The straight colour of a premultiplied pixel (what a PNG stores).
constexpr uint32_t unpremultiply(uint32_t p) {
    const uint32_t a = alpha(p);
    if (a == 0) return 0;
    if (a == 255) return p;
    auto un = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return pack(un(red(p)), un(green(p)), un(blue(p)), a);
}

// Pixel rows live in byte buffers; every other access to them is through bytes, which may alias.
inline uint32_t* words(uint8_t* bytes) { return reinterpret_cast<uint32_t*>(bytes); }
inline const uint32_t* words(const uint8_t* bytes) { return reinterpret_cast<const uint32_t*>(bytes); }

}  // namespace eng::px
