#pragma once
// Packs cut-out pictures into one atlas page (shelf packing, tallest first) and
// writes the atlas text: the page name, then `<name> <x> <y> <w> <h>` per region.
#include "tools/kit/picture.h"

#include <string>
#include <vector>

namespace skel {

struct Region {
    std::string name;
    kit::Picture picture;
    int x = 0, y = 0;  // place on the page, filled in by pack()
};

// Places every region; returns the page size (width fixed, height a multiple of 64).
kit::Box pack(std::vector<Region>& regions, int pageWidth, int gap);
kit::Picture composePage(const std::vector<Region>& regions, kit::Box page);
std::string atlasText(const std::string& pageName, const std::vector<Region>& regions);

}  // namespace skel
