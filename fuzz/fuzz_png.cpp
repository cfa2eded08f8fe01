// Pictures: any bytes either decode into a texture of the declared size or fail with a message, and
// decoding them a band of rows at a time gives the same pixels, or the same message, as decoding
// them whole.
//
// Mutations are repaired before they run: the signature restored and every chunk's CRC recomputed,
// since libpng drops a chunk with a wrong CRC before reading it and most mutations would end there.
// One mutation in kUnrepairedOneIn is left as it came out, so that bad signatures and CRCs still
// reach the decoder.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/render/png_reader.h"
#include "engine/render/png_rows.h"
#include "fuzz/png_chunks.h"

namespace {
constexpr unsigned kUnrepairedOneIn = 32;
// Rows a band: small and odd, so that bands end at every place in a picture's data.
constexpr int kBandRows = 7;

bool samePixels(const eng::Texture& a, const eng::Texture& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.pixels(), b.pixels(), size_t(a.width()) * a.height() * 4) == 0;
}
}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    if (seed % kUnrepairedOneIn == 0) return size;
    return fuzzing::repairPngChunks(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto texture = eng::decodePng(bytes, error);
    if (!texture && error.empty()) std::abort();
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) std::abort();

    eng::PngRows rows(bytes);
    while (!rows.decode(kBandRows)) {
    }
    std::string bandError;
    const auto banded = rows.finish(bandError);
    if (bool(banded) != bool(texture) || bandError != error) std::abort();
    if (banded && !samePixels(*banded, *texture)) std::abort();
    return 0;
}
