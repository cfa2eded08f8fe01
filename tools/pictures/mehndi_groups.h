#pragma once
// The picture groups of the mehndi stage; each writes its files.
#include "tools/kit/output.h"

namespace art {

void mehndiScene(kit::AssetWriter& out);  // background, hand, foot, their shading, cone, buttons
void mehndiHand(kit::AssetWriter& out);   // the hand's ten designs and their thumbnails
void mehndiLeg(kit::AssetWriter& out);    // the foot's ten designs and their thumbnails

}  // namespace art
