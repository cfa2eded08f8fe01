/*
 * Holds colours as plain values and blends them channel by channel; everything is constexpr, so
 * the palette is worked out from hex codes at compile time.
 */
#pragma once
// Colours for the drawing kit: straight (non-premultiplied) RGBA in 0..1.
#include <cstdint>

namespace kit {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
constexpr Rgba hex(uint32_t rgb, double alpha = 1.0) {
    // Each byte is shifted down, masked and divided by 255: 0xf2c14e gives 242, 193 and 78, so
    // about 0.95, 0.76 and 0.31. Bits above the lowest 24 are ignored.
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

constexpr Rgba mix(Rgba a, Rgba b, double t) {
    // t = 0 gives a and t = 1 gives b, alpha included. t is not clamped, so values outside 0..1
    // overshoot.
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
constexpr Rgba lighter(Rgba c, double t) { return mix(c, Rgba{1, 1, 1, c.a}, t); }
// Scales each channel by 1 - t and likewise keeps the alpha.
constexpr Rgba darker(Rgba c, double t) { return mix(c, Rgba{0, 0, 0, c.a}, t); }
constexpr Rgba withAlpha(Rgba c, double a) { return {c.r, c.g, c.b, a}; }

// The game's palette: warm, bright and soft.
namespace palette {
inline constexpr Rgba outline = hex(0x5a2e1c);      // dark warm brown, never black
inline constexpr Rgba shadow = hex(0x4a1f14, 0.35);
inline constexpr Rgba white = hex(0xffffff);
inline constexpr Rgba cream = hex(0xfff4dc);
inline constexpr Rgba skin = hex(0xc98a5e);
inline constexpr Rgba skinLight = hex(0xe0a77a);
inline constexpr Rgba skinShade = hex(0xa86a44);
inline constexpr Rgba cheek = hex(0xf08a78);
inline constexpr Rgba hair = hex(0x1c1424);
inline constexpr Rgba hairSheen = hex(0x5a4f9a);
inline constexpr Rgba bridalRed = hex(0xd0203a);
inline constexpr Rgba deepRed = hex(0x8e0f28);
inline constexpr Rgba magenta = hex(0xd62a8a);
inline constexpr Rgba pink = hex(0xff8fbf);
inline constexpr Rgba marigold = hex(0xffa51f);
inline constexpr Rgba gold = hex(0xf2c14e);
inline constexpr Rgba goldDark = hex(0xb8862b);
inline constexpr Rgba emerald = hex(0x1f9e6a);
inline constexpr Rgba teal = hex(0x2bb3b1);
inline constexpr Rgba sky = hex(0x55b8f0);
inline constexpr Rgba violet = hex(0x8a4fd8);
inline constexpr Rgba henna = hex(0xb0521e);
inline constexpr Rgba maroon = hex(0x6e1a1a);
inline constexpr Rgba lip = hex(0xc2334d);
}  // namespace palette

}  // namespace kit
