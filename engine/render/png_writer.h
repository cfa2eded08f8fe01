#pragma once
// Writes textures as PNG files (screenshots, saved canvases).
#include <string>

#include "engine/render/texture.h"

namespace eng {

// Writes `texture` (premultiplied) as a straight-alpha RGBA PNG at `path`. On failure prints one
// line to stderr and returns false.
bool writePng(const Texture& texture, const std::string& path);

// The same PNG as writePng writes, as the bytes of a whole file; empty for an empty picture or when
// it cannot be encoded.
std::string encodePng(const Texture& texture);

}  // namespace eng
