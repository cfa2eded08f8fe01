/*
 * Keeps a text and its style, and turns them into a texture and a content size when they are
 * needed. Style setters change a copy and hand it to setStyle, which marks the label stale if
 * something differs. updateContent then fetches the face, decodes the text and rasterizes it, so
 * several changes between two frames cost one rendering.
 */
#include "engine/text/label.h"

#include <cmath>

#include "engine/render/render_queue.h"
#include "engine/text/font_library.h"
#include "engine/text/text_rasterizer.h"
#include "engine/text/utf8.h"

namespace eng {

namespace {
int toPixelSize(float size) { return std::isfinite(size) && size > 0 ? int(std::lround(size)) : 0; }
}  // namespace

bool Label::init(const std::string& text, const std::string& fontFile, float fontSize, Size dimensions,
                 TextHAlignment hAlign, TextVAlignment vAlign) {
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontFile_ = fontFile;
    style_.pixelSize = toPixelSize(fontSize);
    style_.color = {255, 255, 255, 255};
    style_.dimensions = dimensions;
    style_.hAlign = hAlign;
    style_.vAlign = vAlign;
    updateContent();  // callers read the content size right after creation
    return true;
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    stale_ = true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    stale_ = true;
}

void Label::setFontSize(float size) {
    TextStyle s = style_;
    s.pixelSize = toPixelSize(size);
    setStyle(s);
}

void Label::setTextColor(Color4B color) {
    TextStyle s = style_;
    s.color = color;
    setStyle(s);
}

void Label::enableBold() {
    TextStyle s = style_;
    s.bold = true;
    setStyle(s);
}

void Label::enableItalics() {
    TextStyle s = style_;
    s.italic = true;
    setStyle(s);
}

void Label::enableShadow(Color4B color, Size offset) {
    TextStyle s = style_;
    s.shadow = true;
    s.shadowColor = color;
    s.shadowOffset = {offset.width, offset.height};
    setStyle(s);
}

void Label::enableOutline(Color4B color, int width) {
    TextStyle s = style_;
    // A width of 0 or less switches the outline off.
    s.outline = width > 0;
    s.outlineColor = color;
    s.outlineWidth = width > 0 ? width : 0;
    setStyle(s);
}

void Label::disableEffect() {
    TextStyle s = style_;
    s.bold = s.italic = s.shadow = s.outline = false;
    s.outlineWidth = 0;
    setStyle(s);
}

void Label::setAlignment(TextHAlignment hAlign) { setAlignment(hAlign, style_.vAlign); }

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
    TextStyle s = style_;
    s.hAlign = hAlign;
    s.vAlign = vAlign;
    setStyle(s);
}

void Label::setDimensions(float width, float height) {
    TextStyle s = style_;
    // Negative and non-finite values become 0, which lets that axis follow the text.
    auto axis = [](float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; };
    s.dimensions = {axis(width), axis(height)};
    setStyle(s);
}

void Label::updateContent() {
    if (!stale_) return;
    // Cleared before rendering and not set again on failure, so a label without a usable font is
    // not retried until its text or style changes.
    stale_ = false;
    ++renderCount_;
    FT_FaceRec_* face = FontLibrary::instance().faceFor(fontFile_);
    RenderedText r = rasterizeText(face, decodeUtf8(text_), style_);
    texture_ = r.texture;
    setContentSize(r.box);
}

Texture* Label::getTexture() {
    updateContent();
    return texture_.get();
}

void Label::visit(RenderQueue& queue, const Affine& parentToTarget, uint8_t parentOpacity) {
    // A text changed since the last frame would otherwise be placed by its old box for one frame.
    if (isVisible()) updateContent();
    Node::visit(queue, parentToTarget, parentOpacity);
}

void Label::draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) {
    updateContent();
    if (!texture_) return;
    DrawQuad q;
    q.texture = texture_.get();
    q.source = Rect({0, 0}, texture_->size());
    q.transform = toTarget;
    // The quad takes the picture's size, not the content size: a box 100.5 wide has a picture 101
    // wide, and using the box would squeeze it.
    q.size = texture_->size();
    const Color3B c = getColor();
    // The text colour and its alpha are already in the picture; this is the node's tint and
    // opacity on top.
    q.color = {c.r, c.g, c.b, opacity};
    q.blend = BlendFunc::normal();
    q.globalZ = getGlobalZOrder();
    queue.add(q);
}

}  // namespace eng
