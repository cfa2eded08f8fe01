#pragma once
// The picture groups of the makeup stage; each writes its files.
#include "tools/kit/output.h"

namespace art {

void makeupFace(kit::AssetWriter& out);    // every face layer of every look, cut round its layer
void makeupHair(kit::AssetWriter& out);    // the hairstyles, in front of the face and behind the body
void makeupThumbs(kit::AssetWriter& out);  // the item cards of the side column
void makeupPanel(kit::AssetWriter& out);   // background, side panel, arrows, fold button, tools

}  // namespace art
