#pragma once
// What the scene asks the renderer to draw: textured or solid quads with a transform, a colour and a
// blend function. Nodes turn themselves into these; the renderer alone decides how pixels are made.
#include "engine/math/affine.h"
#include "engine/math/color.h"

namespace eng {

class Texture;

enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstAlpha, OneMinusDstAlpha };

// Factors apply to premultiplied colours: result = src * F(src) + dst * F(dst).
struct BlendFunc {
    BlendFactor src = BlendFactor::One;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc normal() { return {BlendFactor::One, BlendFactor::OneMinusSrcAlpha}; }
    // Clears the destination in proportion to the source's alpha.
    static constexpr BlendFunc erase() { return {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}; }
    // Paints only where the destination is still transparent.
    static constexpr BlendFunc fillBehind() { return {BlendFactor::OneMinusDstAlpha, BlendFactor::One}; }
    static constexpr BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
};

struct DrawQuad {
    const Texture* texture = nullptr;  // nullptr: a solid quad of `color`
    // Texel rectangle of the texture to show, origin at the picture's top-left corner, y down.
    Rect source;
    // Quad space: (0,0)..(size) with y up; maps to target pixels, origin bottom-left, y up.
    Affine transform;
    Size size;
    Color4B color;  // straight (not premultiplied) tint; a is the displayed opacity
    BlendFunc blend;
    bool flipX = false;
    bool flipY = false;
    float globalZ = 0;
    constexpr bool operator==(const DrawQuad&) const = default;
};

// True when drawing the quad leaves every pixel as it was: it has no area, or it is wholly
// transparent (a source of zero) under a blend that keeps the destination where the source is clear.
constexpr bool drawsNothing(const DrawQuad& q) {
    if (!(q.size.width > 0 && q.size.height > 0)) return true;
    return q.color.a == 0 && (q.blend.dst == BlendFactor::One || q.blend.dst == BlendFactor::OneMinusSrcAlpha);
}

}  // namespace eng
