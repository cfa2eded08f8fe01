// Prints facts about a screenshot for the window test: its size, how many distinct colours it has,
// and the colour at a point given in fractions of its size.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/render/png_reader.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: png_probe FILE FX FY\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    auto image = eng::decodePng(bytes.str(), error);
    if (!image) {
        std::fprintf(stderr, "png_probe: cannot read %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    const int w = image->width(), h = image->height();
    std::set<uint32_t> colours;
    for (int y = 0; y < h; y += 2)
        for (int x = 0; x < w; x += 2) {
            const uint8_t* p = image->pixels() + image->offset(x, y);
            colours.insert(uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]);
        }
    const int px = std::min(w - 1, int(std::atof(argv[2]) * w));
    const int py = std::min(h - 1, int(std::atof(argv[3]) * h));
    const uint8_t* c = image->pixels() + image->offset(px, py);
    std::printf("%d %d %zu %d %d %d\n", w, h, colours.size(), c[0], c[1], c[2]);
    return 0;
}
