/*
 * Forces the signature, then walks the chunks by their big-endian lengths, writing a fresh CRC
 * after each one's data, all within the caller's buffer.
 */
#include "fuzz/png_chunks.h"

#include <zlib.h>

#include <cstring>

namespace fuzzing {

namespace {

constexpr uint8_t kSignature[kPngSignatureSize] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

uint32_t readBigEndian(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

void writeBigEndian(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

}  // namespace

size_t repairPngChunks(uint8_t* data, size_t size, size_t capacity) {
    if (size < kPngSignatureSize) {
        if (capacity < kPngSignatureSize) return size;
        std::memset(data + size, 0, kPngSignatureSize - size);
        size = kPngSignatureSize;
    }
    std::memcpy(data, kSignature, kPngSignatureSize);
    // Each chunk: a 4-byte length, a 4-byte type, the data, then the CRC of type and data.
    size_t at = kPngSignatureSize;
    // Twelve bytes are a chunk with no data: length, type and CRC. `at` never passes `size`, so
    // the subtraction cannot wrap.
    while (size - at >= 12) {
        const size_t length = readBigEndian(data + at);
        // Subtracting keeps a huge length from overflowing a sum: with size 45 and at 8, 25 is the
        // longest that fits.
        if (length > size - at - 12) break;
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), data + at + 4, uInt(4 + length));
        writeBigEndian(data + at + 8 + length, uint32_t(crc));
        at += 12 + length;
    }
    return size;
}

}  // namespace fuzzing
