// Draws the game's desktop icon: among the assets, and in the icon theme's sizes for installing.
#include "tools/icons/desktop_icon.h"

int main(int argc, char** argv) {
    return kit::runGroups(argc, argv, {{"icon", art::desktopIcon}, {"hicolor", art::hicolorIcons}});
}
