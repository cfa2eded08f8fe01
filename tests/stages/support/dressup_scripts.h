#pragma once
// Script pieces that play the dress-up stage as a child would, in design units. Item thumbnails
// are found where the stage stacks them: their sizes come from the generated pictures.
#include <cstdio>
#include <string>

#include "engine/math/vec2.h"
#include "stages/dressup/dressup_layout.h"
#include "tests/screens/support/screen_scripts.h"
#include "tests/tools/asset_files.h"

namespace dressupScripts {

using namespace dressupLayout;

inline std::string tap(eng::Vec2 p) {
    char line[64];
    std::snprintf(line, sizeof line, "tap %.2f %.2f\n", double(p.x), double(p.y));
    return line;
}

inline constexpr eng::Vec2 kSideNext = kSideNextArrow;
inline constexpr eng::Vec2 kSideBack = kSideBackArrow;
inline constexpr eng::Vec2 kColumnNext{kColumnX, 385 - kColumnArrowGap};
inline constexpr eng::Vec2 kColumnBack{kColumnX, 700 + kColumnArrowGap};
inline constexpr eng::Vec2 kDone = kDoneButton;

// Long enough for each move to end and the touch gate to open again.
inline constexpr const char* kPageTurns = "wait 0.35\n";
inline constexpr const char* kColumnTurns = "wait 0.45\n";
inline constexpr const char* kItemApplies = "wait 0.55\n";

// From launch into the dress-up stage, picked on the level screen, built and settled.
inline std::string toDressup() { return screenScripts::toStage(3) + "wait 0.3\n"; }

// The thumb of category k in the column, on whichever half shows it.
inline eng::Vec2 columnThumb(int k) { return {kColumnX, kColumnY[(k - 1) % 4]}; }

inline float pictureHeight(const std::string& name) {
    std::string bytes;
    uint32_t w = 0, h = 0;
    if (!assetTest::readFile(assetTest::assetDir() + "/" + name, bytes) || !assetTest::pngSize(bytes, w, h)) return 0;
    return float(h);
}

// The centre of thumbnail `slot` (from 0, counted from the bottom) of page `page` (from 1) of
// category c, on screen while that page shows.
inline eng::Vec2 itemSlot(int c, int page, int slot) {
    const CategoryItems& cat = kCategories[c];
    const ItemPage& items = cat.pages[page - 1];
    float y = items.startY;
    int index = 0;
    auto step = [&](const std::string& picture) {
        if (index++ < slot) y += pictureHeight(picture) + items.gap;
    };
    for (int n = items.first; n <= items.last; ++n) step(pictureName(cat.thumbPattern, n));
    if (items.extraPicture) step(items.extraPicture);
    return {kPageOrigin.x + 384 + items.xOffset, kPageOrigin.y + y};
}

// The item value a slot carries.
inline int itemValue(int c, int page, int slot) {
    const ItemPage& items = kCategories[c].pages[page - 1];
    if (items.first + slot <= items.last) return items.first + slot;
    return items.extraTag - 100 * c;
}

// Plays the stage from its start, keeping track of the half of the column on show, the selected
// category and its page, so a list of picks becomes the taps a child would make.
struct Player {
    bool lowerHalf = true;  // categories 1 to 4 on show
    int selected = kDressSet1;
    int page = 1;
    std::string script;

    Player& select(int c) {
        if (c >= 5 && lowerHalf) {
            script += tap(kColumnNext) + kColumnTurns;
            lowerHalf = false;
            selected = kTikka;
            page = 1;
        } else if (c < 5 && !lowerHalf) {
            script += tap(kColumnBack) + kColumnTurns;
            lowerHalf = true;
            selected = kDressSet1;
            page = 1;
        }
        if (c != selected) {
            script += tap(columnThumb(c)) + "wait 0.1\n";
            selected = c;
            page = 1;
        }
        return *this;
    }
    Player& turnTo(int p) {
        for (; page < p; ++page) script += tap(kSideNext) + kPageTurns;
        for (; page > p; --page) script += tap(kSideBack) + kPageTurns;
        return *this;
    }
    Player& pick(int c, int p, int slot) {
        select(c).turnTo(p);
        script += tap(itemSlot(c, p, slot)) + kItemApplies;
        return *this;
    }
    Player& then(const std::string& lines) {
        script += lines;
        return *this;
    }
};

}  // namespace dressupScripts
