#pragma once
// The picture groups of the spa stage; each writes its files.
#include "tools/kit/output.h"

namespace art {

void spa_face(kit::AssetWriter& out);       // the close-up bride's layers
void spa_blemishes(kit::AssetWriter& out);  // dirt, pimples, under-eye marks, stray hairs
void spa_masks(kit::AssetWriter& out);      // clay, turmeric and rose masks, soap foam
void spa_tools(kit::AssetWriter& out);      // the tools as they are held over the face
void spa_panel(kit::AssetWriter& out);      // the tool tray, its thumbnails and page buttons
void spa_scene(kit::AssetWriter& out);      // background, water drop, eraser dab

}  // namespace art
