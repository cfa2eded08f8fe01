#pragma once
// Script pieces that play the makeup stage as a child would, in design units, from the stage's own
// layout numbers and the sizes of its generated pictures (thumbnails stack by their heights).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/render/png_reader.h"
#include "engine/render/texture_cache.h"
#include "stages/makeup/makeup_layout.h"
#include "tests/screens/support/screen_scripts.h"

namespace makeupScripts {

using namespace makeupLayout;

// A generated picture's size; a picture not generated yet shows as the engine's placeholder.
inline eng::Size pictureSize(const std::string& name) {
    std::ifstream in(std::filesystem::path(BRIDE_ASSET_DIR) / name, std::ios::binary);
    const int n = eng::TextureCache::kPlaceholderSize;
    if (!in) return {float(n), float(n)};
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    const eng::Ptr<eng::Texture> t = eng::decodePng(bytes.str(), error);
    return t ? t->size() : eng::Size{float(n), float(n)};
}

inline std::string point(eng::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, " %.2f %.2f", double(p.x), double(p.y));
    return buf;
}
inline std::string tap(eng::Vec2 p) { return "tap" + point(p) + "\n"; }

// The tool panel stands this high on the stage until it is folded.
inline constexpr float kPanelY = kToolPanelY;
inline eng::Vec2 onPanel(eng::Vec2 p) { return {p.x, p.y + kPanelY}; }
inline eng::Vec2 toolButton(int id) { return onPanel(kToolButtons[id].position); }
inline const eng::Vec2 kToolPageNext = onPanel(kToolNext);
inline const eng::Vec2 kToolPagePrev = onPanel(kToolPrev);

// The picture of item `item` of category `c` on its page.
inline std::string thumbPicture(int c, int item) {
    const bool none = item == noneItem(c);
    return none ? kCategories[c].noneThumb : pictureName(kCategories[c].thumbPattern, item);
}

// Where the thumbnail of `item` stands on the stage while its page shows; {-1, -1} if no page holds it.
inline eng::Vec2 thumb(int c, int item, int* pageOut = nullptr) {
    const CategoryPages& pages = kItemPages[c];
    for (int p = 0; p < pages.pageCount; ++p) {
        const ItemPage& page = pages.pages[p];
        float y = page.startY;
        for (int i = 0; i < page.count; ++i) {
            if (page.items[i] == item) {
                if (pageOut) *pageOut = p + 1;
                return {kThumbColumnX, kItemPageOrigin.y + y};
            }
            y += pictureSize(thumbPicture(c, page.items[i])).height + page.gap;
        }
    }
    return {-1, -1};
}
inline int pageOf(int c, int item) {
    int page = 0;
    thumb(c, item, &page);
    return page;
}

// The tool page that holds the category's first button.
inline int toolPageOf(int c) {
    for (int page = 1; page <= kToolPageCount; ++page)
        for (int i = 0; i < kToolPages[page].count; ++i)
            if (kToolButtons[kToolPages[page].buttons[i]].category == c) return page;
    return 0;
}
inline int firstButtonOf(int c) {
    for (int b = 0; b < kToolButtonCount; ++b)
        if (kToolButtons[b].category == c) return b;
    return -1;
}

// A tool page turn keeps touch off for 0.5 s; a category's button 0.2 s; a side arrow's slide 0.3 s.
inline constexpr const char* kPageTurns = "wait 0.8\n";
inline constexpr const char* kCategoryOpens = "wait 0.4\n";
inline constexpr const char* kItemPageTurns = "wait 0.5\n";
// A thumbnail's pick is applied 0.5 s after the tap.
inline constexpr const char* kPickLands = "wait 0.7\n";

// From launch into the makeup stage, picked on the level screen, its first tool page settled.
inline std::string toMakeup() { return screenScripts::toStage(2) + "wait 0.5\n"; }

// Tool page turns from `from` to `to`.
inline std::string turnToolPages(int from, int to) {
    std::string s;
    for (; from < to; ++from) s += tap(kToolPageNext) + kPageTurns;
    for (; from > to; --from) s += tap(kToolPagePrev) + kPageTurns;
    return s;
}

// Where the script has left the stage: the tool page on show and the category chosen.
struct Place {
    int toolPage = 1;
    int category = kHair;
};

// From where the stage is to category c's scroller at page 1.
inline std::string openCategory(int c, Place& at) {
    std::string s;
    if (toolPageOf(c) != at.toolPage) {
        s += turnToolPages(at.toolPage, toolPageOf(c));
        at.toolPage = toolPageOf(c);
        at.category = kToolButtons[kToolPages[at.toolPage].buttons[0]].category;
    }
    if (at.category != c) s += tap(toolButton(firstButtonOf(c))) + kCategoryOpens;
    at.category = c;
    return s;
}

// With category c's scroller at page 1: pages forward to the item, taps it, pages back to page 1.
inline std::string pick(int c, int item) {
    const int page = pageOf(c, item);
    std::string s;
    for (int p = 1; p < page; ++p) s += tap(kSideNext) + kItemPageTurns;
    s += tap(thumb(c, item)) + kPickLands;
    for (int p = page; p > 1; --p) s += tap(kSidePrev) + kItemPageTurns;
    return s;
}

// A rectangle of the stage, in design units.
struct Region {
    float x0, y0, x1, y1;
};

// The box on the stage of face layer `layer` showing `picture`.
inline Region layerBox(Layer layer, const std::string& picture) {
    const LayerPlace& place = kLayers[layer];
    const eng::Size size = pictureSize(picture);
    const float left = place.position.x - size.width * place.anchor.x;
    const float bottom = place.position.y - size.height * place.anchor.y;
    return {left, bottom, left + size.width, bottom + size.height};
}

// The finger's points that put the painting tool's tip (where its dab lands) on these points.
inline std::vector<eng::Vec2> underTip(const std::vector<eng::Vec2>& tips, int tool) {
    std::vector<eng::Vec2> points;
    for (eng::Vec2 t : tips) points.push_back({t.x, t.y - kPaintingTools[tool].dabRaise});
    return points;
}

// The finger's way from the painting tool's button straight up to the region, in steps, then in
// rows back and forth across it, with the tool's tip over the region.
inline std::vector<eng::Vec2> rubOver(const Region& r, int tool) {
    const eng::Vec2 from = toolButton(kPaintingTools[tool].button);
    const eng::Vec2 start{r.x0, r.y0};
    std::vector<eng::Vec2> tips;
    const eng::Vec2 fromTip{from.x, from.y + kPaintingTools[tool].dabRaise};
    for (int i = 1; i <= 12; ++i) tips.push_back(fromTip + (start - fromTip) * (float(i) / 12));
    bool right = true;
    for (float y = r.y0; y <= r.y1; y += 5, right = !right)
        for (float k = 0; k <= 1.0f; k += 0.125f) tips.push_back({right ? r.x0 + (r.x1 - r.x0) * k : r.x1 - (r.x1 - r.x0) * k, y});
    return underTip(tips, tool);
}

// One touch: down at `from`, a move to every point, up at the last.
inline std::string stroke(eng::Vec2 from, const std::vector<eng::Vec2>& points) {
    std::string s = "path" + point(from);
    for (eng::Vec2 p : points) s += point(p);
    return s + "\n";
}

}  // namespace makeupScripts
