#pragma once
// A stage's tool panel: a plain layer along the bottom of the stage holding the tool buttons
// (thumbnails), shown a page at a time, and the two page arrows. Pages are data: which buttons a page
// shows, where each rests and which pulse when the page arrives. The arrows show their state by
// opacity (opacity::kEnabled takes taps, opacity::kDisabled does not); arriving at the first or last page dims the
// arrow that led there, and any turn enables the other one.
#include <span>
#include <vector>

#include "app/control_opacity.h"
#include "app/screen_factors.h"
#include "engine/math/vec2.h"

namespace eng {
class Layer;
class Node;
class Sprite;
class Touch;
}  // namespace eng

namespace stageKit {

// A button as the panel builds it, in the panel's design space.
struct PanelButton {
    const char* picture;
    eng::Vec2 position;
    int zOrder = 0;
    float rotation = 0;
};

// A button on a page: its index among the panel's buttons, the x it slides to, and whether it
// pulses (breathes without end) once it has arrived.
struct PageEntry {
    int button;
    float restX;
    bool pulses = false;
};

using ToolPage = std::vector<PageEntry>;

class ToolPanel {
public:

    // The panel layer at (0, y) on `stage` (y times the stage's sy), at `zOrder`.
    void build(eng::Node* stage, float y, int zOrder, ScreenFactors f);
    eng::Layer* layer() const { return panel_; }

    // A picture on the panel that is neither a button nor an arrow (the panel's backdrop).
    eng::Sprite* addPicture(const PanelButton& picture);
    // Adds a button; its index is the number of buttons added before it.
    int addButton(const PanelButton& button);
    eng::Sprite* button(int index) const { return buttons_.at(size_t(index)); }
    std::span<eng::Sprite* const> buttons() const { return buttons_; }

    // The page arrows: forward starts enabled, back disabled (the first page shows first).
    void addArrows(const PanelButton& forward, const PanelButton& back);
    eng::Sprite* forwardArrow() const { return forward_; }
    eng::Sprite* backArrow() const { return back_; }

    // The pages, numbered from 1; the current page starts at 1.
    void setPages(std::vector<ToolPage> pages);
    int page() const { return page_; }
    int pageCount() const { return int(pages_.size()); }
    // The page's entries; empty for a number outside the pages.
    std::span<const PageEntry> entries(int page) const;

    // The touch's location in the panel's space.
    eng::Vec2 pointOf(const eng::Touch* touch) const;
    // The first button, in the order added, whose box holds `panelPoint`; -1 for none.
    int buttonAt(eng::Vec2 panelPoint) const;
    // A tap on an arrow counts only while it is enabled.
    bool forwardTapped(eng::Vec2 panelPoint) const;
    bool backTapped(eng::Vec2 panelPoint) const;

    // Puts every button at `x`, keeping its y, so the next page's buttons come in from there.
    void parkAll(float x);
    // Brings the current page in: each entry slides to its resting x ([delay 0, move in 0.2 s]); a
    // pulsing one then breathes to `pulseLow` and back, 0.3 s each way, without end.
    void bringIn(float pulseLow = 0.95f);
    // Sends the current page's buttons out to `x`: each waits 0.1 s, then moves there in 0.2 s.
    void sendOut(float x);

    // Turning a page. The arrow is pressed (its actions stop, then [0.9, 1, 0.9, 1] in 0.2 s
    // steps), the other arrow is enabled, this one is dimmed when the page it leads to is the
    // last (first) one, the current page is sent out to `outX`, and the page number moves on by one,
    // never past the last (first) page. The stage does the rest (sounds, touch, bringing the page in).
    void turnForward(float outX);
    void turnBack(float outX);

private:
    void press(eng::Sprite* arrow);

    ScreenFactors f_;
    eng::Layer* panel_ = nullptr;
    std::vector<eng::Sprite*> buttons_;
    eng::Sprite* forward_ = nullptr;
    eng::Sprite* back_ = nullptr;
    std::vector<ToolPage> pages_;
    int page_ = 1;
};

}  // namespace stageKit
