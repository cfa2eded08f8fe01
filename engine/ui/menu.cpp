/*
 * Follows one touch across the menu's items. A claimed touch sets tracking_, moves pass the item
 * under the finger to select, and release or cancellation clears both the flag and the selection.
 * Selection changes go through select, which tells the old item before the new one.
 */
#include "engine/ui/menu.h"

#include "engine/director/director.h"
#include "engine/ui/touch_hit.h"

namespace eng {

bool Menu::init(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size win = Director::instance().getWinSize();
    setPosition(win.width / 2, win.height / 2);
    setCascadeOpacityEnabled(true);
    for (MenuItem* item : items)
        if (item) addChild(item);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    // Registering again is a no-op; it brings the listener back after a cleanup removed it.
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Menu::onExit() {
    // A touch in progress ends here: its item is no longer pressed.
    select(nullptr);
    tracking_ = false;
    Layer::onExit();
}

MenuItem* Menu::itemAt(const Touch& touch) const {
    const Vec2 world = touch.getLocation();
    const auto& kids = getChildren();
    // Runs from the last child back, so where two items overlap the later one wins; children that
    // are not menu items are passed over.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() && boundingBoxContainsWorldPoint(*item, world)) return item;
    }
    return nullptr;
}

void Menu::select(MenuItem* item) {
    // Moves arrive repeatedly over the same item; returning here gives it one selected() call per
    // visit.
    if (selected_.get() == item) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

bool Menu::onTouchBegan(Touch* touch) {
    if (tracking_ || !enabled_ || !isShownWithAncestors(*this)) return false;
    MenuItem* item = itemAt(*touch);
    if (!item) return false;
    tracking_ = true;
    select(item);
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    // Sliding from one item over a gap to another unselects the first, selects nothing, then
    // selects the second, which is the one a release there activates.
    if (tracking_) select(itemAt(*touch));
}

void Menu::onTouchEnded(Touch* touch) {
    if (!tracking_) return;
    tracking_ = false;
    // This reference outlives select(nullptr), which drops the menu's own. The menu's state is
    // settled before activate(), whose callback may change the scene, and no member is used after
    // it.
    const Ptr<MenuItem> pressed = selected_;
    const bool stillUnderFinger = pressed && itemAt(*touch) == pressed.get();
    select(nullptr);
    if (stillUnderFinger) pressed->activate();
}

void Menu::onTouchCancelled(Touch* /*touch*/) {
    tracking_ = false;
    select(nullptr);
}

}  // namespace eng
