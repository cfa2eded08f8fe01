/*
 * Renders a string into a picture with premultiplied colour. rasterizeText sets the face's size,
 * GlyphLoader turns code points into coverage bitmaps, and layOut places them on lines from pen
 * position 0. The glyphs are then stamped into one mask for the fill and one for the outline, and
 * each pixel is painted from the bottom up: shadow, outline, fill. Placed glyphs point into the
 * loader's cache, so the loader must outlive the lines.
 */
#include "engine/text/text_rasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace eng {

namespace {

// Slant of synthesized italics: x moves by 0.2 of the height above the baseline (16.16 fixed point).
constexpr FT_Fixed kItalicShear = 0x3333;

// An 8-bit coverage picture of one glyph; `top` is the number of rows above the baseline.
struct GlyphBitmap {
    // Rows are packed without padding, width bytes each; left is the distance from the pen to the
    // first column.
    std::vector<uint8_t> coverage;
    int width = 0, rows = 0, left = 0, top = 0;
};

// A glyph that fails to load keeps these defaults, so it has no ink and does not move the pen.
struct Glyph {
    GlyphBitmap fill;
    GlyphBitmap outline;  // the glyph grown by the outline width; empty without outline
    int advance = 0;
    FT_UInt index = 0;
};

// Renders and frees the glyph.
GlyphBitmap renderGlyph(FT_Glyph glyph) {
    GlyphBitmap out;
    // On success the last argument frees the source glyph and puts the bitmap glyph in its place;
    // on failure the source stays. Either way one FT_Done_Glyph below releases what is left.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
        auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& b = bitmapGlyph->bitmap;
        if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.buffer) {
            out.width = static_cast<int>(b.width);
            out.rows = static_cast<int>(b.rows);
            out.left = bitmapGlyph->left;
            out.top = bitmapGlyph->top;
            out.coverage.resize(size_t(out.width) * size_t(out.rows));
            for (int y = 0; y < out.rows; ++y) {
                // Source rows are pitch bytes apart, which can be more than the width, so they are
                // copied one by one.
                const unsigned char* row = b.buffer + static_cast<std::ptrdiff_t>(y) * b.pitch;
                std::copy(row, row + out.width, out.coverage.begin() + std::ptrdiff_t(y) * out.width);
            }
        }
    }
    FT_Done_Glyph(glyph);
    return out;
}

// Loads glyphs once per code point for one rendering, with the style's synthetic effects applied.
class GlyphLoader {
public:
    GlyphLoader(FT_Face face, const TextStyle& style) : face_(face), style_(style) {
        // In 1/64 pixel: size 48 gives 128, or 2 pixels, and sizes under 24 are held at 1 pixel so
        // that bold stays visible.
        boldStrength_ = style.bold ? std::max<FT_Pos>(64, style.pixelSize * 64 / 24) : 0;
        // If the stroker cannot be created it stays null, and glyphs are loaded without an
        // outline.
        if (style.outline && style.outlineWidth > 0 && FT_Stroker_New(face->glyph->library, &stroker_) == 0)
            FT_Stroker_Set(stroker_, FT_Fixed(style.outlineWidth) * 64, FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
    }
    ~GlyphLoader() {
        if (stroker_) FT_Stroker_Done(stroker_);
    }
    GlyphLoader(const GlyphLoader&) = delete;
    GlyphLoader& operator=(const GlyphLoader&) = delete;

    // Extra rows the effects add above and below each line.
    int verticalPadding() const {
        // The bold strength is rounded up to whole pixels: size 30 gives 80/64, so 2 rows.
        return int((boldStrength_ + 63) >> 6) + (stroker_ ? style_.outlineWidth : 0);
    }

    const Glyph& get(char32_t codePoint) {
        // The map does not move its entries when it grows, so references returned earlier stay
        // valid while more glyphs are loaded.
        auto [it, fresh] = cache_.try_emplace(codePoint);
        if (fresh) it->second = load(codePoint);
        return it->second;
    }

private:
    Glyph load(char32_t codePoint) {
        Glyph g;
        g.index = FT_Get_Char_Index(face_, codePoint);
        // Embedded bitmaps are refused because the slant, bold and outline effects need vector
        // outlines. A code point the font lacks has index 0, the font's own missing-glyph shape.
        if (FT_Load_Glyph(face_, g.index, FT_LOAD_NO_BITMAP) != 0) return g;
        FT_GlyphSlot slot = face_->glyph;
        FT_Pos advance = slot->advance.x;
        if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            if (style_.italic) {
                // x gains 0.2 of y, so a point 10 pixels above the baseline moves 2 right and the
                // baseline stays put.
                FT_Matrix shear{0x10000, kItalicShear, 0, 0x10000};
                FT_Outline_Transform(&slot->outline, &shear);
            }
            if (boldStrength_ > 0) {
                FT_Outline_EmboldenXY(&slot->outline, boldStrength_, boldStrength_);
                // The pen must move further by the same amount, or thickened glyphs would crowd
                // their neighbours.
                advance += boldStrength_;
            }
        }
        FT_Glyph glyph = nullptr;
        // Takes a copy out of the face's slot, which the next load overwrites.
        if (FT_Get_Glyph(slot, &glyph) != 0) return g;
        if (stroker_) {
            FT_Glyph border = nullptr;
            if (FT_Glyph_Copy(glyph, &border) == 0) {
                // Works on a copy because stroking replaces its input and the fill still needs the
                // original. 0 selects the outer border and 1 frees the input on success; on
                // failure the copy is still ours to free.
                if (FT_Glyph_StrokeBorder(&border, stroker_, 0, 1) == 0) g.outline = renderGlyph(border);
                else FT_Done_Glyph(border);
            }
        }
        g.fill = renderGlyph(glyph);
        // Rounded to the nearest pixel: 610/64 is about 9.5 and becomes 10.
        g.advance = int((advance + 32) >> 6);
        return g;
    }

    FT_Face face_;
    // Held by reference, so the style must outlive the loader.
    const TextStyle& style_;
    FT_Stroker stroker_ = nullptr;
    FT_Pos boldStrength_ = 0;
    std::map<char32_t, Glyph> cache_;
};

struct PlacedGlyph {
    const Glyph* glyph;
    int penX;
};

// One line, its glyphs placed from pen position 0; ink may reach left of 0 (outline, italics).
struct Line {
    std::vector<PlacedGlyph> glyphs;
    // Both start at 0, so inkMin is 0 or negative and the pen's start is always inside the range.
    int inkMin = 0, inkMax = 0;
    int width() const { return inkMax - inkMin; }
};

void widenInk(Line& line, const GlyphBitmap& b, int penX) {
    if (b.width == 0) return;
    line.inkMin = std::min(line.inkMin, penX + b.left);
    line.inkMax = std::max(line.inkMax, penX + b.left + b.width);
}

std::vector<Line> layOut(FT_Face face, GlyphLoader& loader, const std::u32string& text) {
    // There is one line from the start, and every newline adds another, so a trailing newline
    // leaves an empty line that still takes up height.
    std::vector<Line> lines(1);
    int pen = 0;
    FT_UInt previous = 0;
    const bool kerning = FT_HAS_KERNING(face);
    for (char32_t cp : text) {
        // Dropped so that a carriage return and newline pair counts as one break.
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            lines.emplace_back();
            pen = 0;
            // Stops kerning between the last glyph of one line and the first of the next.
            previous = 0;
            continue;
        }
        const Glyph& g = loader.get(cp);
        if (kerning && previous && g.index) {
            FT_Vector delta{};
            if (FT_Get_Kerning(face, previous, g.index, FT_KERNING_DEFAULT, &delta) == 0) pen += int(delta.x >> 6);
        }
        Line& line = lines.back();
        line.glyphs.push_back({&g, pen});
        widenInk(line, g.fill, pen);
        widenInk(line, g.outline, pen);
        pen += g.advance;
        // The advance counts as well as the ink, so trailing spaces widen the line and affect its
        // alignment.
        line.inkMax = std::max(line.inkMax, pen);
        previous = g.index;
    }
    return lines;
}

// Room is negative when the text is larger than a fixed box: at -20, LEFT gives 0, CENTER -10 and
// RIGHT -20, so the overflow is cut on the opposite side, or on both.
int alignOffset(int room, TextHAlignment a) {
    switch (a) {
        case TextHAlignment::LEFT: return 0;
        case TextHAlignment::CENTER: return room / 2;
        case TextHAlignment::RIGHT: return room;
    }
    return 0;
}

int alignOffset(int room, TextVAlignment a) {
    switch (a) {
        case TextVAlignment::TOP: return 0;
        case TextVAlignment::CENTER: return room / 2;
        case TextVAlignment::BOTTOM: return room;
    }
    return 0;
}

// A coverage mask the size of the picture; overlapping glyphs keep the larger coverage.
struct Mask {
    int width, height;
    std::vector<uint8_t> coverage;
    Mask(int w, int h) : width(w), height(h), coverage(size_t(w) * size_t(h), 0) {}
    uint8_t at(int x, int y) const {
        // Shadow lookups are shifted and can fall outside the mask; they read as no coverage.
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return coverage[size_t(y) * size_t(width) + size_t(x)];
    }
    void stamp(const GlyphBitmap& b, int x0, int y0) {
        for (int y = 0; y < b.rows; ++y) {
            const int ty = y0 + y;
            // Text larger than a fixed box reaches past the mask, and those rows are skipped.
            if (ty < 0 || ty >= height) continue;
            for (int x = 0; x < b.width; ++x) {
                const int tx = x0 + x;
                if (tx < 0 || tx >= width) continue;
                uint8_t& dst = coverage[size_t(ty) * size_t(width) + size_t(tx)];
                dst = std::max(dst, b.coverage[size_t(y) * size_t(b.width) + size_t(x)]);
            }
        }
    }
};

struct Premultiplied {
    float r = 0, g = 0, b = 0, a = 0;
};

// Lays `color` at `coverage` over `dst` (source-over on premultiplied values).
void paintOver(Premultiplied& dst, Color4B color, uint8_t coverage) {
    if (coverage == 0 || color.a == 0) return;
    // The two factors multiply: alpha 128 at coverage 128 gives about 0.25.
    const float a = float(color.a) / 255.0f * float(coverage) / 255.0f;
    const float keep = 1.0f - a;
    dst.r = float(color.r) / 255.0f * a + dst.r * keep;
    dst.g = float(color.g) / 255.0f * a + dst.g * keep;
    dst.b = float(color.b) / 255.0f * a + dst.b * keep;
    dst.a = a + dst.a * keep;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

RenderedText rasterizeText(FT_FaceRec_* face, const std::u32string& text, const TextStyle& style) {
    RenderedText out;
    // Each axis of the dimensions that is above 0 fixes the box on that axis; the other follows the text.
    const bool fixedWidth = style.dimensions.width > 0;
    const bool fixedHeight = style.dimensions.height > 0;
    // Set before the early returns, so a label with nothing to draw still has its fixed
    // dimensions.
    out.box = {fixedWidth ? style.dimensions.width : 0, fixedHeight ? style.dimensions.height : 0};
    if (!face || text.empty() || style.pixelSize <= 0) return out;
    // Faces are shared between labels of different sizes, so the size has to be set for each
    // rendering before glyphs or metrics are read.
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(style.pixelSize)) != 0) return out;

    GlyphLoader loader(face, style);
    const std::vector<Line> lines = layOut(face, loader, text);

    const FT_Size_Metrics& m = face->size->metrics;
    // Metrics are in 1/64 pixel and are rounded away from the baseline: 900 gives 15 and -250
    // gives -4, so a line is at least 19 rows high.
    const int ascender = int((m.ascender + 63) >> 6);
    const int descender = int(m.descender >> 6);  // negative: below the baseline
    const int lineHeight = std::max(int((m.height + 63) >> 6), ascender - descender);
    const int pad = loader.verticalPadding();

    int blockWidth = 0;
    for (const Line& l : lines) blockWidth = std::max(blockWidth, l.width());
    // The padding is added once above and once below the whole block, not between lines: two lines
    // of 19 with a pad of 2 need 42 rows.
    const int blockHeight = int(lines.size()) * lineHeight + 2 * pad;
    const int shadowX = style.shadow ? int(std::lround(style.shadowOffset.x)) : 0;
    const int shadowY = style.shadow ? int(std::lround(style.shadowOffset.y)) : 0;
    const int inkWidth = blockWidth + std::abs(shadowX);
    const int inkHeight = blockHeight + std::abs(shadowY);

    // The picture needs whole pixels, so a fixed size is rounded up here while the box keeps its
    // fraction.
    const int width = fixedWidth ? int(std::ceil(style.dimensions.width)) : inkWidth;
    const int height = fixedHeight ? int(std::ceil(style.dimensions.height)) : inkHeight;
    out.box = {fixedWidth ? style.dimensions.width : float(width), fixedHeight ? style.dimensions.height : float(height)};
    if (width <= 0 || height <= 0) return out;

    // Rows count from the top of the picture; the shadow's room sits on the side it falls to.
    const int textLeft = alignOffset(width - inkWidth, style.hAlign) + std::max(0, -shadowX);
    // The offset's y points up: with 2 the shadow rises and the text starts 2 rows lower, with -2
    // the text stays and the spare rows are below.
    const int textTop = alignOffset(height - inkHeight, style.vAlign) + std::max(0, shadowY);

    Mask fill(width, height), outline(width, height);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        // Subtracting inkMin brings the leftmost ink to the edge: with inkMin -2, the pen starts
        // at 2.
        const int lineX = textLeft + alignOffset(blockWidth - line.width(), style.hAlign) - line.inkMin;
        const int baseline = textTop + pad + ascender + int(i) * lineHeight;
        for (const PlacedGlyph& pg : line.glyphs) {
            const Glyph& g = *pg.glyph;
            // Rows run downward, so a glyph with top 14 on baseline 20 starts at row 6.
            fill.stamp(g.fill, lineX + pg.penX + g.fill.left, baseline - g.fill.top);
            outline.stamp(g.outline, lineX + pg.penX + g.outline.left, baseline - g.outline.top);
        }
    }

    const bool withOutline = style.outline && style.outlineWidth > 0;
    // With an outline the shadow is cast by the grown shape, so it shows beyond the border.
    const Mask& shadowSource = withOutline ? outline : fill;
    auto* texture = new Texture(width, height);
    out.texture = Ptr<Texture>::adopt(texture);
    uint8_t* px = texture->pixels();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Premultiplied c;
            // Looks back from the shadow to its source: with offset (2, -2), pixel (12, 12) reads
            // (10, 10), which puts the shadow right and down.
            if (style.shadow) paintOver(c, style.shadowColor, shadowSource.at(x - shadowX, y + shadowY));
            if (withOutline) paintOver(c, style.outlineColor, outline.at(x, y));
            paintOver(c, style.color, fill.at(x, y));
            uint8_t* p = px + texture->offset(x, y);
            // Colour is stored already multiplied by alpha: opaque red at coverage 128 gives 128,
            // 0, 0, 128.
            p[0] = toByte(c.r);
            p[1] = toByte(c.g);
            p[2] = toByte(c.b);
            p[3] = toByte(c.a);
        }
    }
    return out;
}

}  // namespace eng
