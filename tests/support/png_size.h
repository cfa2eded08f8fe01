#pragma once
// A PNG's width and height, read from its header.
#include <cstdint>
#include <string>

namespace testSupport {

// Width and height from a PNG's header bytes; false if they are not a PNG's.
inline bool pngSize(const std::string& bytes, uint32_t& w, uint32_t& h) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    const auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    w = be32(16);
    h = be32(20);
    return true;
}

}  // namespace testSupport
