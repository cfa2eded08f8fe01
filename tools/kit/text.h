#pragma once
// Text drawn with the bundled font files through FreeType, styled like the rest
// of the art: gradient letters, thick outline, soft shadow.
#include "tools/kit/gloss.h"

#include <cairo.h>

#include <string>

namespace kit {

// A font face loaded from a file; faces are cached for the life of the program.
cairo_font_face_t* font_face(const std::string& file);

struct TextStyle {
    std::string font_file;
    double size = 48;
    Fill fill = vertical(palette::white, palette::cream);
    double outline = 6;  // outline width, drawn outside the letters
    Rgba outline_color = palette::outline;
    double shadow_dy = 4;  // soft shadow below; 0 for none
    double shadow_blur = 6;
    double highlight = 0;  // optional sheen on the letters
};

struct TextSize {
    double w = 0, h = 0;
};

TextSize measure_text(const TextStyle& style, const std::string& text);
// Draws `text` with its ink box centred on (cx, cy).
void draw_text(cairo_t* cr, const TextStyle& style, const std::string& text, double cx, double cy);
// Largest size up to style.size at which `text` fits in `max_w` width.
double fit_text_size(TextStyle style, const std::string& text, double max_w);

}  // namespace kit
