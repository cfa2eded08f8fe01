#pragma once
// The picture groups of the spa stage; each writes its files.
#include "tools/kit/output.h"

namespace art {

void spaFace(kit::AssetWriter& out);       // the close-up bride's layers
void spaBlemishes(kit::AssetWriter& out);  // dirt, pimples, under-eye marks, stray hairs
void spaMasks(kit::AssetWriter& out);      // clay, turmeric and rose masks, soap foam
void spaTools(kit::AssetWriter& out);      // the tools as they are held over the face
void spaPanel(kit::AssetWriter& out);      // the tool tray, its thumbnails and page buttons
void spaScene(kit::AssetWriter& out);      // background, water drop, eraser dab

}  // namespace art
