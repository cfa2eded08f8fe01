#pragma once
// Script pieces for the spa's fifth and sixth pages (eye pads, tweezers, pimple tool; cucumber
// slices, steamer), played as a child would, in design units.
#include <string>
#include <vector>

#include "stages/spa/spa_layout.h"
#include "tests/stages/support/spa_scripts.h"

namespace spaFaceScripts {

using spaScripts::kNext;
using spaScripts::kPageTurns;
using spaScripts::kToolReturns;
using spaScripts::stroke;

inline const eng::Vec2 kLeftMark = spaLayout::kLeftMark.at;
inline const eng::Vec2 kRightMark = spaLayout::kRightMark.at;
// Middles of the squares a slice has to touch to lie on an eye.
inline const eng::Vec2 kLeftEye{spaLayout::kLeftEyeTarget.midX(), spaLayout::kLeftEyeTarget.midY()};
inline const eng::Vec2 kRightEye{spaLayout::kRightEyeTarget.midX(), spaLayout::kRightEyeTarget.midY()};
// A point over the face, clear of both eyes.
inline const eng::Vec2 kCheek{390, 450};

// The tweezers' tip lies 160 left of and 38 above the finger; the pimple tool's tip lies at its
// picture's left end, 147 left of the finger.
inline constexpr eng::Vec2 kTweezersTip = spaLayout::kTweezersTip;
inline constexpr eng::Vec2 kPimpleTip{-147, 0};
// The steam comes out 80 above the finger.
inline constexpr float kSteamLift = spaLayout::kSteamLift;

// From the first page to `page` with the next button.
inline std::string toPage(int page) {
    std::string s;
    for (int p = 1; p < page; ++p) s += spaScripts::tap(kNext) + kPageTurns;
    return s;
}

// A tool carried from its thumbnail in one sweep to `to`, where the finger lifts.
inline std::string carry(eng::Vec2 thumb, eng::Vec2 to) {
    const eng::Vec2 halfway{(thumb.x + to.x) / 2, (thumb.y + to.y) / 2};
    return stroke(thumb, {halfway, to});
}

// Finger positions that put a tool's tip on every point in turn.
inline std::vector<eng::Vec2> fingerFor(const std::vector<eng::Vec2>& tips, eng::Vec2 tipOffset) {
    std::vector<eng::Vec2> fingers;
    for (eng::Vec2 t : tips) fingers.push_back({t.x - tipOffset.x, t.y - tipOffset.y});
    return fingers;
}

// The tweezers' tip combed along both brows in two rows.
inline std::vector<eng::Vec2> tweezersAlongBrows() {
    std::vector<eng::Vec2> tips;
    for (float y : {684.0f, 698.0f}) {
        for (float x = 240; x <= 345; x += 8) tips.push_back({x, y});
        for (float x = 418; x <= 528; x += 8) tips.push_back({x, y});
    }
    return fingerFor(tips, kTweezersTip);
}

// The pimple tool's tip on every pimple in turn.
inline std::vector<eng::Vec2> pimpleToolOverPimples() {
    return fingerFor({std::begin(spaLayout::kPimples), std::end(spaLayout::kPimples)}, kPimpleTip);
}

// `moves` moves of the steamer to and fro across the lower face, its steam clear of both eyes.
inline std::vector<eng::Vec2> steamOverFace(int moves) {
    std::vector<eng::Vec2> points;
    const float rows[] = {420, 470, 520};
    for (int i = 0; int(points.size()) < moves; ++i) {
        const float y = rows[i % 3] - kSteamLift;
        for (float x = 250; x <= 515 && int(points.size()) < moves; x += 12)
            points.push_back({i % 2 ? 765 - x : x, y});
    }
    return points;
}

// Page 5 played in the hinted order: both pads, then the brows, then the pimples.
inline std::string playPageFive() {
    return carry(spaScripts::kLeftEyePad, kLeftMark) + kToolReturns + carry(spaScripts::kRightEyePad, kRightMark) +
           kToolReturns + stroke(spaScripts::kTweezers, tweezersAlongBrows()) + kToolReturns +
           stroke(spaScripts::kPimpleTool, pimpleToolOverPimples()) + kToolReturns;
}

// Page 6 played in the hinted order: both slices, the steamer until the slices are steamed off
// and the face is covered, then the towel.
inline std::string playPageSix() {
    std::vector<eng::Vec2> steaming = steamOverFace(250);
    steaming.push_back({kLeftEye.x, kLeftEye.y - kSteamLift});
    steaming.push_back({kCheek.x, kCheek.y - kSteamLift});
    return carry(spaScripts::kCucumber1, kLeftEye) + kToolReturns + carry(spaScripts::kCucumber2, kRightEye) +
           kToolReturns + stroke(spaScripts::kSteamer, steaming) + kToolReturns +
           stroke(spaScripts::kPageSixTowel, spaScripts::towelRub()) + kToolReturns;
}

}  // namespace spaFaceScripts
