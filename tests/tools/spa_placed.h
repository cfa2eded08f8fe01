#pragma once
// The spa's pictures as the stage places them, for the checks and the mock-up of the spa.
#include "stages/spa/spa_layout.h"
#include "tests/tools/stage_pictures.h"

namespace spaPlaced {

using assetTest::Placed;

constexpr double kPanelY = spaLayout::kPanelY;  // the tool tray's layer sits this far up the stage

inline Placed at(const char* name, double x, double y) { return {name, x, y}; }
inline Placed at(const char* name, spaLayout::Place p) { return {name, p.x, p.y}; }
inline Placed at(const spaLayout::BrideLayer& l) { return at(l.picture, l.at); }
inline Placed at(const spaLayout::Placed& p) { return at(p.picture, p.at); }

inline const Placed kBody = at(spaLayout::kBody);
inline const Placed kEyeBack = at(spaLayout::kEyeBacks);
inline const Placed kEyeBall = at(spaLayout::kEyeballs);
inline const Placed kLiner = at(spaLayout::kEyeliner);
inline const Placed kLashes = at(spaLayout::kEyelashes);
inline const Placed kClosed = at(spaLayout::kClosedEyes);
inline const Placed kBrows = at(spaLayout::kEyebrows);
inline const Placed kLips = at(spaLayout::kLips);
inline const Placed kHair = at(spaLayout::kHair);
inline const Placed kDirt[4] = {at(spaLayout::kDirt[0]), at(spaLayout::kDirt[1]), at(spaLayout::kDirt[2]), at(spaLayout::kDirt[3])};
inline const Placed kMasks[4] = {at(spaLayout::kMasks[0]), at(spaLayout::kMasks[1]), at(spaLayout::kMasks[2]),
                                 at(spaLayout::kFoam)};
using spaLayout::kHairs;
using spaLayout::kPimples;

}  // namespace spaPlaced
