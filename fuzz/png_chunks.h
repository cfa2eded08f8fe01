#pragma once
// Puts a mutated PNG back into a shape libpng reads past its first checks: the eight-byte signature
// in front and every whole chunk's CRC recomputed over its type and data. Lengths and contents are
// left as they are, so a damaged chunk still reaches the decoder, only no longer stopped at its CRC.
#include <cstddef>
#include <cstdint>

namespace fuzzing {

constexpr size_t kPngSignatureSize = 8;

// Rewrites the signature and the CRCs in place and returns the size, unchanged unless the input was
// shorter than a signature and `capacity` lets it grow to one. A chunk whose length runs past the
// end is the last one walked: it keeps its bytes as they are.
size_t repairPngChunks(uint8_t* data, size_t size, size_t capacity);

}  // namespace fuzzing
