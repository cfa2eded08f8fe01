#include "engine/render/render_texture.h"

#include <cstdio>
#include <filesystem>

#include "engine/render/png_writer.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/services/file_lookup.h"

namespace eng {

namespace {
constexpr int kMaxSide = 16384;
}

bool RenderTexture::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        std::fprintf(stderr, "canvas: size %dx%d out of range, using 1x1\n", width, height);
        width = height = 1;
    }
    target_ = std::make_unique<RenderTarget>(Ptr<Texture>::adopt(new Texture(width, height)).get());
    setAnchorPoint({0.5f, 0.5f});
    sprite_ = Sprite::createWithTexture(target_->texture());
    addChild(sprite_);
    Node::setContentSize({float(width), float(height)});
    layoutSprite();
    return true;
}

void RenderTexture::setContentSize(Size s) {
    Node::setContentSize(s);
    if (sprite_) layoutSprite();
}

void RenderTexture::layoutSprite() {
    const Size s = getContentSize();
    sprite_->setPosition(s.width / 2, s.height / 2);
    sprite_->setScale(s.width / float(target_->width()), s.height / float(target_->height()));
}

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    clear(r, g, b, a);
    drawing_ = true;
}

void RenderTexture::end() { drawing_ = false; }

void RenderTexture::clear(float r, float g, float b, float a) { Renderer::instance().clear(*target_, {r, g, b, a}); }

void RenderTexture::visitNode(Node* node) {
    if (!node) return;
    if (node == this || node == sprite_) {
        std::fprintf(stderr, "canvas: cannot draw a canvas into itself\n");
        return;
    }
    const Size s = getContentSize();
    if (!(s.width > 0 && s.height > 0)) return;
    // Content units to canvas pixels; the node's own transform comes on top in visit().
    const Affine toPixels = Affine::scaling(float(target_->width()) / s.width, float(target_->height()) / s.height);
    RenderQueue queue;
    node->visit(queue, toPixels);
    queue.flush(Renderer::instance(), *target_);
}

bool RenderTexture::saveToFile(const std::string& path) const {
    std::filesystem::path p(path);
    if (p.is_relative() && !FileLookup::instance().getWritablePath().empty())
        p = std::filesystem::path(FileLookup::instance().getWritablePath()) / p;
    return writePng(*target_->texture(), p.string());
}

}  // namespace eng
