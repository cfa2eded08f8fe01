#include "engine/ui/menu_item.h"

namespace eng {

bool MenuItem::init(Callback callback) {
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    callback_ = std::move(callback);
    return true;
}

void MenuItem::setEnabled(bool enabled) { enabled_ = enabled; }
void MenuItem::selected() { selected_ = true; }
void MenuItem::unselected() { selected_ = false; }

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    const Ptr<Node> keep(this);  // the callback may remove the item (or its whole scene)
    const Callback cb = callback_;  // and may replace its own callback
    cb(this);
}

}  // namespace eng
