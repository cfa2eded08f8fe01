// Draws the game's desktop icon: among the assets, in the icon theme's sizes for installing, and
// for the web page's manifest.
#include "tools/icons/desktop_icon.h"

int main(int argc, char** argv) {
    return kit::runGroups(argc, argv, {{"icon", art::desktopIcon}, {"hicolor", art::hicolorIcons}, {"web", art::webIcons}});
}
