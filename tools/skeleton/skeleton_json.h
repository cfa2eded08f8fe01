#pragma once
// The skeleton file: bones, slots, attachments and animations as JSON.
#include "tools/skeleton/animation.h"
#include "tools/skeleton/rig.h"

#include <string>
#include <vector>

namespace skel {

std::string skeletonJson(const Rig& rig, const std::vector<Animation>& animations);

}  // namespace skel
