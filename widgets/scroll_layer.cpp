/*
 * Stacks pages upward at a fixed step and shows one by sliding the whole layer the opposite way.
 * Targets come from page numbers through pagePosition, not from where the layer stands, and
 * `currentScreen` carries the number between calls.
 */
#include "widgets/scroll_layer.h"

#include "app/shared_state.h"
#include "engine/actions/actions.h"
#include "engine/director/director.h"

ScrollLayer* ScrollLayer::create(const std::vector<eng::Node*>& pages, int offset, float x, float y0) {
    return eng::makeAutoreleased<ScrollLayer>(pages, offset, x, y0);
}

bool ScrollLayer::init(const std::vector<eng::Node*>& pages, int offset, float x, float y0) {
    if (!eng::Layer::init()) return false;
    const eng::Size win = eng::Director::instance().getWinSize();
    pageCount_ = int(pages.size());
    screenWidth_ = int(win.width);
    // The step is cut to a whole number once and used for both layout and moves, so they cancel
    // exactly: with a step of 700, page 3 sits 1400 up and the layer moves to -1400.
    pageStep_ = int(win.height - float(offset));
    for (int k = 0; k < pageCount_; ++k) {
        eng::Node* page = pages[size_t(k)];
        page->setAnchorPoint({0.5f, 0.5f});
        page->setPosition(x, float(k * pageStep_) + y0);
        addChild(page);
    }
    currentScreen = 1;
    return true;
}

void ScrollLayer::moveToPage(int n, float delay, float duration) {
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveTo::create(duration, pagePosition(n))}));
    currentScreen = n;
}

// A jump wins over any move still under way, which would otherwise undo it when it ends.
void ScrollLayer::setToPage(int n) {
    stopAllActions();
    runAction(eng::EaseBackOut::create(eng::MoveTo::create(0, pagePosition(n))));
    currentScreen = n;
}

// Counting at once lets a second call during the slide aim one page further.
void ScrollLayer::moveToNextPage() {
    runAction(eng::MoveTo::create(0.3, pagePosition(currentScreen + 1)));
    currentScreen += 1;
}

void ScrollLayer::moveToPreviousPage() {
    runAction(eng::MoveTo::create(0.3, pagePosition(currentScreen - 1)));
    currentScreen -= 1;
}

void ScrollLayer::moveToBack(int n, float delay, float duration) {
    // The x lies 200 past the window's width; a later move to a page returns it to 0.
    const eng::Vec2 away{float(screenWidth_ + 200), pagePosition(n).y};
    runAction(eng::Sequence::create({eng::DelayTime::create(delay), eng::MoveTo::create(duration, away)}));
}
