#pragma once
// Script pieces that play the spa as a child would, in design units. Thumbnails sit in the tool
// panel, which stands 43 units above the stage's bottom edge.
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "stages/spa/spa_layout.h"
#include "tests/screens/support/screen_scripts.h"

namespace spaScripts {

using spaLayout::kPanelY;
inline eng::Vec2 onPanel(eng::Vec2 p) { return {p.x, p.y + kPanelY}; }
inline eng::Vec2 onPanel(float x, float y) { return {x, y + kPanelY}; }

// Thumbnails where each page lets them rest.
inline const eng::Vec2 kSoap = onPanel(spaLayout::kSoapThumbAt);
inline const eng::Vec2 kShower = onPanel(spaLayout::kShowerThumbAt);
inline const eng::Vec2 kTowel = onPanel(spaLayout::kTowelThumbAt);
inline const eng::Vec2 kMaskBowl = onPanel(spaLayout::kMaskBowlThumbAt);
inline const eng::Vec2 kLeftEyePad = onPanel(spaLayout::kLeftEyePadThumbAt);
inline const eng::Vec2 kRightEyePad = onPanel(spaLayout::kRightEyePadThumbAt);
inline const eng::Vec2 kTweezers = onPanel(spaLayout::kTweezersThumbAt);
inline const eng::Vec2 kPimpleTool = onPanel(spaLayout::kPimpleToolThumbAt);
inline const eng::Vec2 kCucumber1 = onPanel(spaLayout::kPageSixCucumberX[0], float(spaLayout::kCucumberThumbsAt[0].y));
inline const eng::Vec2 kCucumber2 = onPanel(spaLayout::kPageSixCucumberX[1], float(spaLayout::kCucumberThumbsAt[1].y));
inline const eng::Vec2 kSteamer = onPanel(spaLayout::kPageSixSteamerX, float(spaLayout::kSteamerThumbAt.y));
inline const eng::Vec2 kPageSixTowel = onPanel(spaLayout::kPageSixTowelX, float(spaLayout::kTowelThumbAt.y));
inline const eng::Vec2 kNext = onPanel(spaLayout::kNextButton);
inline const eng::Vec2 kPrevious = onPanel(spaLayout::kPrevButton);
inline const eng::Vec2 kDoneButton{spaLayout::kDoneButtonX, float(spaLayout::kDoneButtonStart.y)};

// The rub points the spa counts coverage on.
inline const std::vector<eng::Vec2> kRubPoints(std::begin(spaLayout::kRubPoints), std::end(spaLayout::kRubPoints));

// Where each tool works, above the finger: soap and towel under it, a mask brush's tip 100 above,
// the shower's water 110 above.
inline constexpr float kBrushLift = spaLayout::kBrushTipLift;
inline constexpr float kShowerLift = spaLayout::kSprayLift;

inline std::string point(eng::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, " %.2f %.2f", double(p.x), double(p.y));
    return buf;
}

inline std::string tap(eng::Vec2 p) { return "tap" + point(p) + "\n"; }

// One stroke: down at `from` (a thumbnail picks its tool), a move to every point, up at the last.
inline std::string stroke(eng::Vec2 from, const std::vector<eng::Vec2>& points) {
    std::string s = "path" + point(from);
    for (eng::Vec2 p : points) s += point(p);
    return s + "\n";
}

// Back and forth across the face in rows from the forehead to the chin, a move every `step` units,
// `times` times over, with the finger `lift` below where the tool works.
inline std::vector<eng::Vec2> zigzag(float lift, int times = 1, float step = 12) {
    std::vector<eng::Vec2> points;
    const float rows[] = {775, 735, 690, 640, 590, 545, 500, 455, 410};
    for (int pass = 0; pass < times; ++pass)
        for (size_t r = 0; r < std::size(rows); ++r) {
            const bool rightward = (r + pass) % 2 == 0;
            for (float x = 250; x <= 515; x += step) points.push_back({rightward ? x : 765 - x, rows[r] - lift});
        }
    return points;
}

// The upper half of one zigzag: the rows from the forehead down to the nose, the cheeks and chin
// left untouched.
inline std::vector<eng::Vec2> upperHalfZigzag(float lift) {
    std::vector<eng::Vec2> points = zigzag(lift);
    points.resize(points.size() / 2);
    return points;
}

// The towel rubbed round and round over the wet face until every drop is dry.
inline std::vector<eng::Vec2> towelRub(int times = 20) {
    std::vector<eng::Vec2> points;
    const float rows[] = {700, 560, 440};
    for (int pass = 0; pass < times; ++pass)
        for (float y : rows)
            for (float x = 300; x <= 480; x += 8) points.push_back({pass % 2 ? 780 - x : x, y});
    return points;
}

// Rub points 0 to n-1 in order, each under the soap for one move; the probe trails the finger by one
// move, so the last point is counted by a final move that repeats it.
inline std::vector<eng::Vec2> rubPointsInOrder(int n) {
    std::vector<eng::Vec2> points(kRubPoints.begin(), kRubPoints.begin() + n);
    points.push_back(points.back());
    return points;
}

inline constexpr const char* kToolReturns = "wait 0.5\n";
// A page button's tap: touch goes off, the next page comes in 0.3 s later and touch on 0.2 s after.
inline constexpr const char* kPageTurns = "wait 0.8\n";

// From launch into the spa, picked on the level screen, its first page settled.
inline std::string toSpa() { return screenScripts::toStage(1) + "wait 0.5\n"; }

// One washing page played through: the soap or mask, the shower, the towel.
inline std::string washPage(eng::Vec2 rubTool, float rubLift) {
    return stroke(rubTool, zigzag(rubLift)) + kToolReturns + stroke(kShower, zigzag(kShowerLift, 2)) + kToolReturns +
           stroke(kTowel, towelRub()) + kToolReturns;
}

// Pages 1 to 4 played, then every tool of pages 5 and 6 picked and put back.
inline std::string playAllPages() {
    std::string s = washPage(kSoap, 0);
    for (int mask = 1; mask <= 3; ++mask) s += tap(kNext) + kPageTurns + washPage(kMaskBowl, kBrushLift);
    s += tap(kNext) + kPageTurns;
    for (eng::Vec2 t : {kLeftEyePad, kRightEyePad, kTweezers, kPimpleTool}) s += tap(t) + kToolReturns;
    s += tap(kNext) + kPageTurns;
    for (eng::Vec2 t : {kCucumber1, kCucumber2, kSteamer, kPageSixTowel}) s += tap(t) + kToolReturns;
    return s;
}

}  // namespace spaScripts

namespace spaScripts {

// Every tool the six pages ask for picked and put back at once, without doing any work.
inline std::string pickEveryTool() {
    std::string s;
    const std::vector<std::vector<eng::Vec2>> pages = {
        {kSoap, kShower, kTowel},
        {kMaskBowl, kShower, kTowel},
        {kMaskBowl, kShower, kTowel},
        {kMaskBowl, kShower, kTowel},
        {kLeftEyePad, kRightEyePad, kTweezers, kPimpleTool},
        {kCucumber1, kCucumber2, kSteamer, kPageSixTowel}};
    // No wait after the last release: the done button starts sliding in with it.
    for (size_t page = 0; page < pages.size(); ++page) {
        if (page > 0) s += "wait 0.3\n" + tap(kNext) + kPageTurns;
        for (size_t i = 0; i < pages[page].size(); ++i) s += (i > 0 ? "wait 0.3\n" : "") + tap(pages[page][i]);
    }
    return s;
}

}  // namespace spaScripts
