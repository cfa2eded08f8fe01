#pragma once
// Shared look of the front-end pictures: fonts, pressable buttons and ribbons.
#include "tools/kit/color.h"
#include "tools/kit/output.h"
#include "tools/kit/picture.h"
#include "tools/kit/text.h"

#include <functional>
#include <string>

namespace art {

// The bundled fonts, read from the asset folder the game ships.
std::string displayFont(const kit::AssetWriter& out);
std::string sansFont(const kit::AssetWriter& out);

// Draws an icon centred on (cx, cy) with the given size, in white with an outline.
using Icon = std::function<void(cairo_t*, double cx, double cy, double size)>;

// A round glossy button `size` across (rim, gradient, highlight, shadow), trimmed.
kit::Picture roundButton(int size, kit::Rgba color, const Icon& icon);
// A rounded square button.
kit::Picture squareButton(int size, kit::Rgba color, const Icon& icon);
// A pill button with a text label in the display font.
kit::Picture pillButton(const kit::AssetWriter& out, int w, int h, kit::Rgba color, const std::string& label);
// A ribbon banner with a caption, its tails folded behind.
kit::Picture ribbon(const kit::AssetWriter& out, int w, int h, kit::Rgba color, const std::string& label);

// Display text style: white letters with a thick warm outline.
kit::TextStyle displayText(const kit::AssetWriter& out, double size);

}  // namespace art
