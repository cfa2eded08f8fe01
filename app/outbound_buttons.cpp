#include "app/outbound_buttons.h"

#include "engine/core/node.h"

namespace chrome {

namespace {
bool shown = true;  // as the simulator runs unless told otherwise
}

void setOutboundButtonsShown(bool on) { shown = on; }
bool outboundButtonsShown() { return shown; }

void hideUnlessOutboundShown(eng::Node* button) {
    if (button && !shown) button->setVisible(false);
}

}  // namespace chrome
