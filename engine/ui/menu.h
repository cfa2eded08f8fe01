#pragma once
// A layer of menu items that handles their touches.
//
// Geometry: the menu fills the window like a layer, but its lower-left corner sits at the window
// centre, so its items are positioned relative to the centre: on a 768 x 1024 window an item at
// (-320, 465) lands at (64, 977).
//
// Touches: one touch at a time, through a swallowing listener bound to the menu. A touch is claimed
// only if it lands on a visible, enabled item while the menu and all its ancestors are visible (and
// the menu is enabled), so nothing below gets it. The item under the finger is selected as the
// finger moves; on release the item still under the finger is activated; a cancelled touch only
// unselects. Opacity cascades to the items.
#include <initializer_list>
#include <vector>

#include "engine/core/scene.h"
#include "engine/events/listeners.h"
#include "engine/ui/menu_item.h"

namespace eng {

class Menu : public Layer {
public:
    static Menu* create() { return makeAutoreleased<Menu>(std::vector<MenuItem*>{}); }
    static Menu* create(std::initializer_list<MenuItem*> items) {
        return makeAutoreleased<Menu>(std::vector<MenuItem*>(items));
    }
    static Menu* createWithArray(const std::vector<MenuItem*>& items) { return makeAutoreleased<Menu>(items); }
    // Adds the items in order (null entries are skipped): later items are drawn on top.
    bool init(const std::vector<MenuItem*>& items);

    // A disabled menu claims no touches.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    // The item pressed by the current touch, if any.
    MenuItem* getSelectedItem() const { return selected_.get(); }

    void onEnter() override;
    void onExit() override;

private:
    // The top-most touchable item under the touch.
    MenuItem* itemAt(const Touch& touch) const;
    void select(MenuItem* item);
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    Ptr<EventListenerTouchOneByOne> listener_;
    Ptr<MenuItem> selected_;
    bool tracking_ = false;
    bool enabled_ = true;
};

}  // namespace eng
