/*
 * Gets zeroed pixel storage from one of two places and returns it to the same one: the choice made
 * at construction is kept in mapped_, which the destructor goes by.
 */
#include "engine/render/pixel_buffer.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define BRIDE_MAPS_PIXELS 1
#include <sys/mman.h>
#endif

namespace eng {

namespace {

// Pages of their own, reading as zero; null where the system gives none.
uint8_t* mapPages(size_t bytes) {
#ifdef BRIDE_MAPS_PIXELS
    void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    return p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
#else
    (void)bytes;
    return nullptr;
#endif
}

void unmapPages(uint8_t* pages, size_t bytes) {
#ifdef BRIDE_MAPS_PIXELS
    munmap(pages, bytes);
#else
    (void)pages, (void)bytes;
#endif
}

}  // namespace

PixelBuffer::PixelBuffer(size_t bytes) : size_(bytes) {
    if (bytes >= kMappedFrom) data_ = mapPages(bytes);
    mapped_ = data_ != nullptr;
    // Reached for small sizes and failed mappings alike; the trailing () zeroes the bytes, and
    // size 0 still gets one.
    if (!mapped_) data_ = new uint8_t[bytes > 0 ? bytes : 1]();
}

PixelBuffer::~PixelBuffer() {
    if (mapped_) unmapPages(data_, size_);
    else delete[] data_;
}

}  // namespace eng
