#pragma once
// Reads a skeleton's json file against its atlas (see FORMAT.md). Every name that one part of the
// files gives for another (parent bone, slot bone, region, attachment) must exist.
#include <optional>
#include <string>

#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

// The skeleton, or nothing with `error` set to a short reason naming the place in the file.
std::optional<SkeletonData> parseSkeletonJson(const std::string& text, const SkeletonAtlas& atlas, std::string& error);

}  // namespace eng
