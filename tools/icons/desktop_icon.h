#pragma once
// The game's icon for the desktop: the window's icon among the assets, and the menu entry's icons
// in every size a desktop asks for.
#include "tools/kit/output.h"

namespace art {

void desktopIcon(kit::AssetWriter& out);   // icon.png, 256 px, among the assets
void hicolorIcons(kit::AssetWriter& out);  // NxN/apps/indian-bride.png for the hicolor icon theme
// icon-192.png, icon-512.png and icon-maskable-512.png for the web page's manifest.
void webIcons(kit::AssetWriter& out);

}  // namespace art
