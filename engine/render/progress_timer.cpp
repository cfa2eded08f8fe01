/*
 * Shows part of a sprite by cutting the same fraction out of its texel rectangle and out of the
 * node's box, so the picture is revealed and not squeezed. The setters clamp what shownFraction
 * works from, and draw turns its result into one quad, taking picture, flips, tint, opacity and
 * blend from the sprite.
 */
#include "engine/render/progress_timer.h"

#include <algorithm>

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
float unit(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = {unit(m.x), unit(m.y)}; }
void ProgressTimer::setBarChangeRate(Vec2 r) { rate_ = {unit(r.x), unit(r.y)}; }
void ProgressTimer::setPercentage(float p) { percentage_ = std::clamp(p, 0.0f, 100.0f); }

Rect ProgressTimer::shownFraction() const {
    const float f = percentage_ / 100.0f;
    // Along an axis the rate selects, the shown length follows the percentage; elsewhere it is whole.
    const float w = 1 - rate_.x * (1 - f), h = 1 - rate_.y * (1 - f);
    // The hidden length is split by the midpoint: at 25 percent with rate x 1 and midpoint x 0.5,
    // w is 0.25 and x is 0.5 * 0.75 = 0.375.
    return {midpoint_.x * (1 - w), midpoint_.y * (1 - h), w, h};
}

void ProgressTimer::draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) {
    if (!sprite_ || !sprite_->getTexture()) return;
    const Rect tr = sprite_->getTextureRect();
    const Size size = getContentSize();
    const Rect part = shownFraction();
    // An empty source must not get through: the software renderer takes it to mean the whole
    // picture.
    if (part.empty() || tr.empty() || !(size.width > 0 && size.height > 0)) return;

    // Texel rows run from the top while the bar's y runs up; flips mirror the picture in the box.
    const bool fx = sprite_->isFlippedX(), fy = sprite_->isFlippedY();
    // For a part from 0 to 0.25, a flipped picture starts at 1 - 0.25 = 0.75, and the quad's flipX
    // then mirrors those texels.
    const float u0 = fx ? 1 - part.maxX() : part.minX();
    const float vTop = fy ? part.minY() : 1 - part.maxY();
    DrawQuad q;
    q.texture = sprite_->getTexture();
    q.source = {tr.minX() + u0 * tr.size.width, tr.minY() + vTop * tr.size.height, part.size.width * tr.size.width,
                part.size.height * tr.size.height};
    q.transform = toTarget * Affine::translation(part.minX() * size.width, part.minY() * size.height);
    q.size = {part.size.width * size.width, part.size.height * size.height};
    const Color3B a = getColor(), b = sprite_->getColor();
    q.color = {uint8_t(a.r * b.r / 255), uint8_t(a.g * b.g / 255), uint8_t(a.b * b.b / 255),
               uint8_t(unsigned(opacity) * sprite_->getOpacity() / 255)};
    q.blend = sprite_->getBlendFunc();
    q.flipX = fx;
    q.flipY = fy;
    q.globalZ = getGlobalZOrder();
    queue.add(q);
}

}  // namespace eng
