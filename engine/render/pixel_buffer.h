#pragma once
// The bytes of a picture's pixels, all zero to begin with. A large buffer is mapped from the system
// on its own, so that its memory goes back to the system the moment the picture goes: taken from the
// general heap, pictures decoded and let go of screen after screen would leave holes there that the
// process goes on holding.
#include <cstddef>
#include <cstdint>

namespace eng {

class PixelBuffer {
public:
    // Buffers from this size on are mapped on their own (where the system allows it).
    static constexpr size_t kMappedFrom = size_t(256) << 10;

    explicit PixelBuffer(size_t bytes);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    uint8_t* data() { return data_; }
    const uint8_t* data() const { return data_; }
    size_t size() const { return size_; }

private:
    uint8_t* data_ = nullptr;
    size_t size_ = 0;
    bool mapped_ = false;
};

}  // namespace eng
