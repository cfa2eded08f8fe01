#pragma once
// The atlas of a skeleton: one page picture and named texel rectangles in it (see FORMAT.md).
#include <map>
#include <optional>
#include <string>

#include "engine/math/rect.h"

namespace eng {

struct SkeletonAtlas {
    std::string page;
    std::map<std::string, Rect> regions;
};

// The atlas, or nothing with `error` set to a short reason naming the line.
std::optional<SkeletonAtlas> parseSkeletonAtlas(const std::string& text, std::string& error);

}  // namespace eng
