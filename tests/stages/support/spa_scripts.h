#pragma once
// Script pieces that play the spa as a child would, in design units. Thumbnails sit in the tool
// panel, which stands 43 units above the stage's bottom edge.
#include <cmath>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "tests/screens/support/screen_scripts.h"

namespace spaScripts {

inline constexpr float kPanelY = 43;
inline eng::Vec2 onPanel(float x, float y) { return {x, y + kPanelY}; }

// Thumbnails where each page lets them rest.
inline const eng::Vec2 kSoap = onPanel(172.9f, 142.21f);
inline const eng::Vec2 kShower = onPanel(374, 176.61f);
inline const eng::Vec2 kTowel = onPanel(579.21f, 134.65f);
inline const eng::Vec2 kMaskBowl = onPanel(165.88f, 152.15f);
inline const eng::Vec2 kLeftEyePad = onPanel(242.82f, 136.16f);
inline const eng::Vec2 kRightEyePad = onPanel(156.47f, 148.05f);
inline const eng::Vec2 kTweezers = onPanel(428.47f, 137.67f);
inline const eng::Vec2 kPimpleTool = onPanel(602.66f, 140.7f);
inline const eng::Vec2 kCucumber1 = onPanel(159.46f, 170.64f);
inline const eng::Vec2 kCucumber2 = onPanel(245.37f, 166.53f);
inline const eng::Vec2 kSteamer = onPanel(413, 186.95f);
inline const eng::Vec2 kPageSixTowel = onPanel(600, 134.65f);
inline const eng::Vec2 kNext = onPanel(733.96f, 137.24f);
inline const eng::Vec2 kPrevious = onPanel(30.69f, 136.16f);
inline const eng::Vec2 kDoneButton{700, 955.27f};

// The rub points the spa counts coverage on.
inline const std::vector<eng::Vec2> kRubPoints = {
    {288.16f, 751.61f}, {255.71f, 734.13f}, {341.57f, 780.56f}, {315.61f, 767.58f}, {292.15f, 723.15f},
    {322.6f, 723.65f},  {345.56f, 748.11f}, {380.01f, 762.59f}, {408.46f, 747.61f}, {379.01f, 732.64f},
    {372.52f, 705.18f}, {412.45f, 711.67f}, {456.88f, 717.66f}, {423.93f, 687.71f}, {443.4f, 750.61f},
    {477.35f, 748.61f}, {507.3f, 723.15f},  {386.5f, 663.25f},  {387, 623.32f},     {383.5f, 585.38f},
    {380.51f, 549.94f}, {325.6f, 573.9f},   {339.57f, 534.96f}, {309.62f, 549.94f}, {282.67f, 564.91f},
    {248.72f, 541.95f}, {272.68f, 525.48f}, {298.14f, 518.99f}, {253.22f, 505.01f}, {259.7f, 480.55f},
    {280.17f, 474.56f}, {311.12f, 463.58f}, {286.16f, 441.62f}, {309.62f, 427.14f}, {359.04f, 411.17f},
    {336.58f, 418.65f}, {397.48f, 398.19f}, {435.91f, 420.65f}, {461.37f, 429.64f}, {491.82f, 445.61f},
    {471.86f, 470.07f}, {511.79f, 477.56f}, {499.81f, 506.01f}, {516.78f, 525.48f}, {461.87f, 505.01f}};

// Where each tool works, above the finger: soap and towel under it, a mask brush's tip 100 above,
// the shower's water 110 above.
inline constexpr float kBrushLift = 100;
inline constexpr float kShowerLift = 110;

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
