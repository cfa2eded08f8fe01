#pragma once
// A picture in memory: premultiplied RGBA, 8 bits a channel, rows from the top.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/core/ref.h"
#include "engine/math/vec2.h"

namespace eng {

class Texture : public Ref {
public:
    Texture(int width, int height) : width_(width), height_(height), pixels_(size_t(width) * height * 4, 0) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    uint8_t* pixels() { return pixels_.data(); }
    const uint8_t* pixels() const { return pixels_.data(); }
    // Byte offset of pixel (x, y), y counted from the top row.
    size_t offset(int x, int y) const { return (size_t(y) * width_ + x) * 4; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // True for the stand-in of a picture that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool p) { placeholder_ = p; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::string name_;
    bool placeholder_ = false;
    LiveCount<Texture> counted_;
};

}  // namespace eng
