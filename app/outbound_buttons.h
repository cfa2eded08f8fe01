#pragma once
// The buttons that lead out of the game: more apps, the channel and the exit pop-up's more games.
// They show only where the host has somewhere to send the player (AppHost::showsOutboundButtons).
// A hidden one keeps its place, draw order and actions, so the rest of the screen, its random
// draws and its timing are the same either way; hidden, it draws nothing and takes no touch.
namespace eng {
class Node;
}

namespace chrome {

void setOutboundButtonsShown(bool shown);
bool outboundButtonsShown();
void hideUnlessOutboundShown(eng::Node* button);
// Hides `button` while outbound buttons are not shown; returns it.
template <class T>
T* outboundButton(T* button) {
    hideUnlessOutboundShown(button);
    return button;
}

}  // namespace chrome
