#pragma once
// Reads the simulator's screenshots back, to compare what the face shows in two frames.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/png_reader.h"

namespace shotPixels {

// A folder for the screenshots of one test, kept under the build folder so they can be looked at.
inline std::filesystem::path shotFolder(const std::string& test) {
    const std::filesystem::path dir = std::filesystem::current_path() / "spa_shots" / test;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline eng::Ptr<eng::Texture> load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    return eng::decodePng(bytes.str(), error);
}

// The same, noting a screenshot that is not there among `faults`.
inline eng::Ptr<eng::Texture> load(const std::filesystem::path& file, std::vector<std::string>& faults) {
    auto picture = load(file);
    if (!picture) faults.push_back("no screenshot " + file.filename().string());
    return picture;
}

// Mean absolute difference of the colour channels over a square of side 2r + 1 around the design
// point (x, y) (origin bottom-left, y up), on a 768 x 1024 frame.
inline double patchDifference(const eng::Texture& a, const eng::Texture& b, float x, float y, int r = 6) {
    const int cx = int(x), cy = a.height() - 1 - int(y);
    double sum = 0;
    int n = 0;
    for (int py = cy - r; py <= cy + r; ++py)
        for (int px = cx - r; px <= cx + r; ++px) {
            if (px < 0 || py < 0 || px >= a.width() || py >= a.height()) continue;
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(int(a.pixels()[a.offset(px, py) + c]) - int(b.pixels()[b.offset(px, py) + c]));
                ++n;
            }
        }
    return n ? sum / n : 0;
}

// How many pixels of the design rectangle [x0, x1] x [y0, y1] (origin bottom-left, y up) differ
// between two frames by more than `threshold` in some colour channel.
inline int changedPixels(const eng::Texture& a, const eng::Texture& b, float x0, float y0, float x1, float y1,
                         int threshold = 24) {
    int n = 0;
    for (int y = int(y0); y <= int(y1); ++y)
        for (int x = int(x0); x <= int(x1); ++x) {
            const int px = x, py = a.height() - 1 - y;
            if (px < 0 || py < 0 || px >= a.width() || py >= a.height()) continue;
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a.pixels()[a.offset(px, py) + c]) - int(b.pixels()[b.offset(px, py) + c])) > threshold) {
                    ++n;
                    break;
                }
        }
    return n;
}

}  // namespace shotPixels
