#pragma once
// The picture groups of the dress-up stage; each writes its files.
#include "tools/kit/output.h"

namespace art {

void dressupScene(kit::AssetWriter& out);    // the room and the category column's thumbs
void dressupDresses(kit::AssetWriter& out);  // the twenty dresses worn, and their thumbnails
void dressupFace(kit::AssetWriter& out);     // the full-length bride's face and eye backing
void dressupItems(kit::AssetWriter& out);    // the makeup looks and the jewellery, worn small

}  // namespace art
