/*
 * Keeps a sprite's texture, texel rectangle and content size in step, and queues one quad built
 * from them on each draw.
 */
#include "engine/core/sprite.h"

#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"

namespace eng {

bool Sprite::init(const std::string& fileName) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(fileName);
    return true;
}

bool Sprite::init(Texture* texture) {
    setAnchorPoint({0.5f, 0.5f});
    setTexture(texture);
    return true;
}

bool Sprite::init(Size size) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    return true;
}

void Sprite::setTexture(const std::string& fileName) {
    // The pointer overload stores the texture's own name, so the requested name has to be written
    // after this call.
    setTexture(TextureCache::instance().get(fileName));
    fileName_ = fileName;  // the name asked for, also when a placeholder stands in
}

// Null drops the picture and clears the name; any earlier texel rectangle is replaced either way.
void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    fileName_ = texture ? texture->name() : std::string();
    textureRect_ = texture ? Rect({0, 0}, texture->size()) : Rect();
    setContentSize(textureRect_.size);
}

void Sprite::setTextureRect(const Rect& texels) {
    textureRect_ = texels;
    setContentSize(texels.size);
}

void Sprite::draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) {
    if (!texture_ || textureRect_.empty()) return;
    DrawQuad q;
    q.texture = texture_.get();
    q.source = textureRect_;
    q.transform = toTarget;
    // Size comes from the node, not the texel rectangle, so a later setContentSize stretches the
    // picture.
    q.size = getContentSize();
    const Color3B c = getColor();
    q.color = {c.r, c.g, c.b, opacity};
    q.blend = blend_;
    q.flipX = isFlippedX();
    q.flipY = flipY_;
    q.globalZ = getGlobalZOrder();
    queue.add(q);
}

}  // namespace eng
