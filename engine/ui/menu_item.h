#pragma once
// A touchable entry of a Menu: an enabled flag, a selected (pressed) state and one callback that
// receives the item when it is activated. Items are centred on their position.
#include <functional>

#include "engine/core/node.h"

namespace eng {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    static MenuItem* create(Callback callback = {}) { return makeAutoreleased<MenuItem>(std::move(callback)); }
    bool init(Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // A disabled item ignores touches and activation.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    // The finger is on the item (selected) or left it (unselected).
    virtual void selected();
    virtual void unselected();
    // Calls the callback with this item, if enabled.
    virtual void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace eng
