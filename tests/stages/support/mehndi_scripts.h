#pragma once
// Script pieces that play the mehndi stage as a child would, and readers of what the screen shows,
// in design units. Positions come from the stage's own layout table.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"
#include "stages/mehndi/mehndi_layout.h"
#include "tests/screens/support/screen_scripts.h"
#include "tests/stages/support/shot_pixels.h"

namespace mehndiScripts {

using namespace mehndiLayout;

inline eng::Vec2 onPanel(eng::Vec2 p) { return {p.x, p.y + kPanelY}; }

// The two thumbnail slots, the arrows, the fold toggle and the button to the other half.
inline const eng::Vec2 kLeftSlot = onPanel({kThumbLeftX, kThumbWaiting.y});
inline const eng::Vec2 kRightSlot = onPanel({kThumbRightX, kThumbWaiting.y});
inline const eng::Vec2 kNext = onPanel(kNextArrow);
inline const eng::Vec2 kBack = onPanel(kBackArrow);
inline const eng::Vec2 kSwap{kSwapButtonX, kSwapButtonStart.y};

inline std::string point(eng::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, " %.2f %.2f", double(p.x), double(p.y));
    return buf;
}

inline std::string tap(eng::Vec2 p) { return "tap" + point(p) + "\n"; }

// An arrow's press runs 0.8 s; the arrows take no tap before it ends.
inline constexpr const char* kArrowSettles = "wait 0.9\n";
// The swap button's press, then the new half's button slides in.
inline constexpr const char* kSwapSettles = "wait 0.9\n";

// From launch into the hand, picked as stage 4 on the level screen, its button settled.
inline std::string toHand() { return screenScripts::toStage(4) + "wait 0.5\n"; }
inline std::string toLeg() { return toHand() + tap(kSwap) + kSwapSettles; }

// A drag that starts on a thumbnail slot (picking its design) and carries the cone so that its tip
// passes through every point of `tips`, one move a point.
inline std::string drawFrom(eng::Vec2 slot, const Look& look, const std::vector<eng::Vec2>& tips) {
    std::string s = "path" + point(slot);
    for (eng::Vec2 t : tips) s += point(t - look.brushOffset);
    return s + "\nwait 0.5\n";
}

// Tips along a straight line, every `step` units.
inline std::vector<eng::Vec2> line(eng::Vec2 a, eng::Vec2 b, float step = 12) {
    std::vector<eng::Vec2> v;
    const float d = a.distance(b);
    for (float s = 0; s <= d; s += step) v.push_back(a + (b - a) * (s / d));
    v.push_back(b);
    return v;
}

// Back and forth over the rectangle, rows `step` apart.
inline std::vector<eng::Vec2> sweep(eng::Rect area, float step = 30) {
    std::vector<eng::Vec2> v;
    bool right = true;
    for (float y = area.minY(); y <= area.maxY(); y += step, right = !right)
        for (float x = 0; x <= area.size.width; x += 15)
            v.push_back({right ? area.minX() + x : area.maxX() - x, y});
    return v;
}

// A folder for the screenshots of one test, kept under the build folder so they can be looked at.
inline std::filesystem::path shotFolder(const std::string& test) {
    const std::filesystem::path dir = std::filesystem::current_path() / "mehndi_shots" / test;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline eng::Ptr<eng::Texture> asset(const std::string& name) {
    return shotPixels::load(std::filesystem::path(BRIDE_ASSET_DIR) / name);
}

// Stage points inside `area`, `step` apart, where the design picture placed at `at` has ink of at
// least `minAlpha` over a whole square of side 2r + 1 (by default: solid ink).
inline std::vector<eng::Vec2> inkPoints(const eng::Texture& design, eng::Vec2 at, eng::Rect area, float step = 4,
                                        int r = 1, int minAlpha = 230) {
    std::vector<eng::Vec2> v;
    auto alpha = [&](int px, int py) {
        if (px < 0 || py < 0 || px >= design.width() || py >= design.height()) return 0;
        return int(design.pixels()[design.offset(px, py) + 3]);
    };
    for (float y = area.minY(); y <= area.maxY(); y += step)
        for (float x = area.minX(); x <= area.maxX(); x += step) {
            const int px = int(x - at.x + design.width() / 2.0f), py = int(design.height() / 2.0f - (y - at.y));
            bool solid = true;
            for (int dy = -r; dy <= r && solid; ++dy)
                for (int dx = -r; dx <= r && solid; ++dx) solid = alpha(px + dx, py + dy) >= minAlpha;
            if (solid) v.push_back({x, y});
        }
    return v;
}

// Colour difference of the frame from the picture placed at `at`, over the picture's own pixels
// that are opaque, within `area` of the stage. Tells which picture a spot of the screen shows.
inline double differenceFromPicture(const eng::Texture& frame, const eng::Texture& pic, eng::Vec2 at, eng::Rect area) {
    double sum = 0;
    int n = 0;
    for (int y = int(area.minY()); y <= int(area.maxY()); y += 2)
        for (int x = int(area.minX()); x <= int(area.maxX()); x += 2) {
            const int px = int(float(x) - at.x + pic.width() / 2.0f), py = int(pic.height() / 2.0f - (float(y) - at.y));
            if (px < 0 || py < 0 || px >= pic.width() || py >= pic.height()) continue;
            const size_t o = pic.offset(px, py);
            if (pic.pixels()[o + 3] < 250) continue;
            const size_t f = frame.offset(x, frame.height() - 1 - y);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(frame.pixels()[f + c]) - int(pic.pixels()[o + c]));
            n += 3;
        }
    return n ? sum / n : 1e9;
}

}  // namespace mehndiScripts
