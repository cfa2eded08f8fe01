#pragma once
// A visit of the mehndi stage as a child plays it, from the hand just opened: designs picked, paged
// and drawn with the cone on the hand, over to the leg and back, and out through the exit pop-up;
// and what its screenshots must show. The mehndi play-through, the whole game's and the desktop
// window's share it.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/stages/support/mehndi_scripts.h"

namespace mehndiScripts {

// A child's scribble: back and forth over the area, the finger a little unsteady.
inline std::vector<eng::Vec2> scribble(eng::Rect area, int rows) {
    std::vector<eng::Vec2> v;
    for (int r = 0; r < rows; ++r) {
        const float y = area.minY() + area.size.height * float(r) / float(std::max(1, rows - 1));
        for (int i = 0; i <= 12; ++i) {
            const float t = float(i) / 12;
            const float x = r % 2 ? area.maxX() - t * area.size.width : area.minX() + t * area.size.width;
            v.push_back({x, y + float((i * 7) % 5) - 2});
        }
    }
    return v;
}

// From `from`, the finger carries the cone so that its tip scribbles over the area; with a shot
// name, the screen is taken just before the finger lifts.
inline std::string scribbleFrom(eng::Vec2 from, const Look& look, eng::Rect area, int rows, const std::string& shot = "") {
    const auto tips = scribble(area, rows);
    std::string s = "down" + point(from) + "\n";
    for (eng::Vec2 t : tips) s += "move" + point(t - look.brushOffset) + "\n";
    if (!shot.empty()) s += "shot " + shot + "\n";
    return s + "up" + point(tips.back() - look.brushOffset) + "\nwait 0.6\n";
}

// The visit, from the hand just opened to the level screen after the exit pop-up's Yes.
inline std::string mehndiVisit() {
    std::string s = "shot hand_start.png\n";
    // A design picked with a tap; the cone then taken from its rest on the palm.
    s += tap(kLeftSlot) + "wait 1.0\n" +
         scribbleFrom(kHandLook.coneRest + eng::Vec2{10, 30}, kHandLook, {280, 330, 220, 220}, 6, "hand_palm.png");
    // The next pair, and its first design drawn straight from the thumbnail over the fingers.
    s += tap(kNext) + kArrowSettles + scribbleFrom(kLeftSlot, kHandLook, {280, 600, 220, 180}, 4) + "shot hand_fingers.png\n";
    s += tap(kSwap) + kSwapSettles + "shot leg_start.png\n";
    s += scribbleFrom(kRightSlot, kLegLook, {290, 480, 200, 240}, 6) + "shot leg_drawn.png\n";
    // The panel folded away while the cone goes on drawing.
    s += tap(kToggle) + "wait 0.5\n" + scribbleFrom(kLegLook.coneRest + eng::Vec2{20, 40}, kLegLook, {290, 310, 190, 150}, 3);
    s += "shot leg_folded.png\n" + tap(kToggle) + "wait 0.5\n";
    s += tap(kSwap) + kSwapSettles + "shot hand_again.png\n";
    s += "key back\nwait 0.5\n" + std::string(screenScripts::kYes) + "wait 1.5\nshot level.png\n";
    return s;
}

// What the visit's screenshots in `dir` show: henna where the cone went, on the hand and on the leg,
// also with the panel folded, and the hand's last design in full when it came back. One line for
// each thing that is not so; none when all is well.
inline std::vector<std::string> hennaFaults(const std::filesystem::path& dir) {
    std::vector<std::string> faults;
    const auto shot = [&](const char* name) { return shotPixels::load(dir / name, faults); };
    const auto handStart = shot("hand_start.png"), handPalm = shot("hand_palm.png"), handAgain = shot("hand_again.png");
    const auto legStart = shot("leg_start.png"), legDrawn = shot("leg_drawn.png"), legFolded = shot("leg_folded.png");
    if (!faults.empty()) return faults;
    const auto changed = [](const eng::Texture& a, const eng::Texture& b, eng::Rect area) {
        int n = 0;
        for (float y = area.minY(); y <= area.maxY(); y += 10)
            for (float x = area.minX(); x <= area.maxX(); x += 10) n += shotPixels::patchDifference(a, b, x, y, 1) > 20;
        return n;
    };
    const auto expectChanged = [&](int spots, int atLeast, const char* fault) {
        if (spots <= atLeast) faults.push_back(std::string(fault) + " (" + std::to_string(spots) + " spots changed)");
    };
    // The scribble ends at the palm's upper left, where the cone then stands.
    expectChanged(changed(*handStart, *handPalm, {410, 340, 80, 160}), 10, "no henna on the palm");
    expectChanged(changed(*handStart, *handAgain, {270, 640, 240, 140}), 10, "the hand's last design is not shown");
    expectChanged(changed(*legStart, *legDrawn, {290, 480, 200, 240}), 10, "no henna on the foot");
    expectChanged(changed(*legDrawn, *legFolded, {300, 310, 170, 140}), 3, "the cone drew nothing with the panel folded");
    return faults;
}

}  // namespace mehndiScripts
