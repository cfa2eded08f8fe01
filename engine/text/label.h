#pragma once
// A node showing text from a TrueType font file, drawn with FreeType into a picture of its own.
//
// The font size is in design units (one unit a pixel of the picture). The content size is the text
// box: the dimensions when set, else the box the text needs (outline and shadow included); the
// anchor is the centre. Changes mark the text stale and it is drawn again once, at the next draw or
// when the picture or the box is asked for (updateContent). A font that cannot be found falls back
// to a system font (see FontLibrary).
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "engine/text/text_alignment.h"
#include "engine/text/text_style.h"

namespace eng {

class Label : public Node {
public:
    // `fontFile` is found through FileLookup ("GROBOLD.ttf", "fonts/arial.ttf").
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                Size dimensions = {}, TextHAlignment hAlign = TextHAlignment::LEFT,
                                TextVAlignment vAlign = TextVAlignment::TOP) {
        return makeAutoreleased<Label>(text, fontFile, fontSize, dimensions, hAlign, vAlign);
    }
    bool init(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
              TextHAlignment hAlign, TextVAlignment vAlign);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return float(style_.pixelSize); }
    void setFontSize(float size);

    // The glyphs' fill colour (the node colour still tints the whole label).
    void setTextColor(Color4B color);
    Color4B getTextColor() const { return style_.color; }
    // Synthesized effects: thicker strokes, slanted glyphs.
    void enableBold();
    void enableItalics();
    // A copy of the text in `color` under it, moved by `offset` (x right, y up).
    void enableShadow(Color4B color = {0, 0, 0, 255}, Size offset = {2, -2});
    // A border `width` units wide around every glyph.
    void enableOutline(Color4B color, int width);
    // Turns bold, italics, shadow and outline off.
    void disableEffect();

    void setAlignment(TextHAlignment hAlign);
    void setAlignment(TextHAlignment hAlign, TextVAlignment vAlign);
    void setHorizontalAlignment(TextHAlignment hAlign) { setAlignment(hAlign, style_.vAlign); }
    void setVerticalAlignment(TextVAlignment vAlign) { setAlignment(style_.hAlign, vAlign); }
    TextHAlignment getHorizontalAlignment() const { return style_.hAlign; }
    TextVAlignment getVerticalAlignment() const { return style_.vAlign; }
    // The box the text is aligned in; an axis given as 0 follows the text (so (0, 0) is the text's own box).
    void setDimensions(float width, float height);
    Size getDimensions() const { return style_.dimensions; }

    // Draws the text again now if anything changed since the last time.
    void updateContent();
    // The picture of the text, brought up to date; null for empty text or when no font loads.
    Texture* getTexture();
    // How many times the text has been drawn into a picture (changes that were really made).
    int getRenderCount() const { return renderCount_; }

    // Brings the box up to date before the transform is taken: the anchor offset depends on it.
    void visit(RenderQueue& queue, const Affine& parentToTarget, uint8_t parentOpacity = 255) override;
    void draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) override;

private:
    void setStyle(const TextStyle& style);

    std::string text_;
    std::string fontFile_;
    TextStyle style_;
    Ptr<Texture> texture_;
    bool stale_ = true;
    int renderCount_ = 0;
};

}  // namespace eng
