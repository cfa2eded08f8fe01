#pragma once
// Text drawn with the bundled font files through FreeType, styled like the rest
// of the art: gradient letters, thick outline, soft shadow.
#include "tools/kit/gloss.h"

#include <cairo.h>

#include <string>

namespace kit {

// A font face loaded from a file; faces are cached for the life of the program.
cairo_font_face_t* fontFace(const std::string& file);

struct TextStyle {
    std::string fontFile;
    double size = 48;
    Fill fill = vertical(palette::white, palette::cream);
    double outline = 6;  // outline width, drawn outside the letters
    Rgba outlineColor = palette::outline;
    double shadowDy = 4;  // soft shadow below; 0 for none
    double shadowBlur = 6;
    double highlight = 0;  // optional sheen on the letters
};

struct TextSize {
    double w = 0, h = 0;
};

TextSize measureText(const TextStyle& style, const std::string& text);
// Draws `text` with its ink box centred on (cx, cy).
void drawText(cairo_t* cr, const TextStyle& style, const std::string& text, double cx, double cy);
// Largest size up to style.size at which `text` fits in `maxW` width.
double fitTextSize(TextStyle style, const std::string& text, double maxW);

}  // namespace kit
