#pragma once
// A picture in memory: premultiplied RGBA, 8 bits a channel, rows from the top.
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/live_count.h"
#include "engine/core/ref.h"
#include "engine/math/vec2.h"
#include "engine/render/row_extent.h"

namespace eng {

class Texture : public Ref {
public:
    Texture(int width, int height)
        : width_(width), height_(height), pixels_(size_t(width) * height * 4, 0), staleTo_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {float(width_), float(height_)}; }
    // For writing: the row extents are worked out again when next asked.
    uint8_t* pixels() {
        staleFrom_ = 0, staleTo_ = height_;
        ++generation_;
        return pixels_.data();
    }
    const uint8_t* pixels() const { return pixels_.data(); }
    // For writing rows [y0, y1) only: the other rows keep their extents.
    uint8_t* pixelsForRows(int y0, int y1);
    // Byte offset of pixel (x, y), y counted from the top row.
    size_t offset(int x, int y) const { return (size_t(y) * width_ + x) * 4; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    // True for the stand-in of a picture that could not be loaded.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool p) { placeholder_ = p; }

    // One extent a row, brought up to date with the pixels first (rows written since the last call are
    // scanned again): one thread at a time while rows are stale, any number once they are not.
    const std::vector<RowExtent>& rowExtents() const;

    // Counts the times the pixels were handed out for writing, so that a holder can tell whether they
    // may have changed since it last looked.
    uint64_t generation() const { return generation_; }
    // Unique to this texture for the life of the process: unlike its address, never taken over by a
    // texture made after this one is freed, so a holder may keep it to recognise the texture again.
    uint64_t serial() const { return serial_; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
    std::string name_;
    bool placeholder_ = false;
    mutable std::vector<RowExtent> extents_;
    mutable int staleFrom_ = 0, staleTo_ = 0;  // rows [staleFrom_, staleTo_) were written since the last scan
    uint64_t generation_ = 0;
    uint64_t serial_ = nextSerial();
    LiveCount<Texture> counted_;

    static uint64_t nextSerial() {
        static std::atomic<uint64_t> made{0};
        return ++made;
    }
};

}  // namespace eng
