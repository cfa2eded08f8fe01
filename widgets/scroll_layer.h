#pragma once
// A vertical stack of pages shown one at a time. The pages sit one page step apart inside the
// scroller; showing page n moves the whole scroller so that page n stands at its home position.
// The number of the page on show is kept in the shared `currentScreen`, which the stages read.
// The scroller takes no touches: stages call its moves from their own buttons. Page numbers are
// not checked against the page count; callers keep within range.
#include <vector>

#include "engine/core/scene.h"

class ScrollLayer : public eng::Layer {
public:
    // Pages are added as children in order; page k (from 1) sits at (x, (k - 1) * step + y0),
    // where step is the window height minus `offset`. Sets `currentScreen` to 1.
    static ScrollLayer* create(const std::vector<eng::Node*>& pages, int offset, float x, float y0);
    bool init(const std::vector<eng::Node*>& pages, int offset, float x, float y0);

    // After `delay`, moves in `duration` to show page n; `currentScreen` = n at once.
    void moveToPage(int n, float delay, float duration);
    // Shows page n from the next frame on, ending any move under way; `currentScreen` = n.
    void setToPage(int n);
    // Slides in 0.3 s to the page after (before) the one in `currentScreen`, and counts it.
    void moveToNextPage();
    void moveToPreviousPage();
    // After `delay`, slides off to the right in `duration`, keeping page n's height;
    // `currentScreen` stays as it is.
    void moveToBack(int n, float delay, float duration);
    // Pages carry no indicator.
    void changePageIndicator() {}

    int pageCount() const { return pageCount_; }
    int pageStep() const { return pageStep_; }
    // Where the scroller stands while page n is on show.
    eng::Vec2 pagePosition(int n) const { return {0, float((1 - n) * pageStep_)}; }

private:
    int pageCount_ = 0;
    int screenWidth_ = 0;
    int pageStep_ = 0;
};
