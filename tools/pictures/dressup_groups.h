#pragma once
// The picture groups of the dress-up stage; each writes its files.
#include "tools/kit/output.h"

namespace art {

void dressup_scene(kit::AssetWriter& out);    // the room and the category column's thumbs
void dressup_dresses(kit::AssetWriter& out);  // the twenty dresses worn, and their thumbnails
void dressup_face(kit::AssetWriter& out);     // the full-length bride's face and eye backing

}  // namespace art
