#pragma once
// Where things lie on and around the bride's eyes, in design units: the squares a cucumber slice
// must touch to be laid, where a laid slice or eye pad rests.
#include "app/screen_factors.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace spaEyeLayout {

inline constexpr eng::Rect kLeftEyeTarget{274.8f, 574.46f, 30, 30};
inline constexpr eng::Rect kRightEyeTarget{492.33f, 577.49f, 30, 30};
// The steamer lifts a slice off the right eye from a square a little lower.
inline constexpr eng::Rect kSteamRightEyeTarget{491.9f, 567.98f, 30, 30};

// Rest positions of a laid slice, by cover side: 1 the left eye, 2 the right eye.
inline constexpr eng::Vec2 kSliceRest[3] = {{0, 0}, {295.15f, 606.84f}, {483.84f, 608.84f}};

inline constexpr eng::Vec2 kRightEyePadRest{482.34f, 590.37f};
inline constexpr eng::Vec2 kLeftEyePadRest{287.16f, 586.38f};

// Things that leave the face fall to this height, below the stage.
inline constexpr float kFallenY = -200;
inline constexpr float kPadGoneY = -100;

inline eng::Rect onStage(const eng::Rect& r, const ScreenFactors& f) {
    return {r.origin.x * f.sx, r.origin.y * f.sy, r.size.width * f.sx, r.size.height * f.sy};
}

inline eng::Vec2 onStage(eng::Vec2 p, const ScreenFactors& f) { return {p.x * f.sx, p.y * f.sy}; }

}  // namespace spaEyeLayout
