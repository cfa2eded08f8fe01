#pragma once
// The pictures the PNG decoders take: how large, and with enough compressed data for their rows.
#include <cstdint>
#include <string>

namespace eng {

// Why a PNG of `width` x `height` in `bytes` (the whole file) is refused before its texture is
// allocated; empty when it is taken.
std::string pngRefusal(uint32_t width, uint32_t height, const std::string& bytes);

}  // namespace eng
