#pragma once
// An off-screen canvas: a node holding a picture that other nodes are drawn into, shown in the scene
// through its sprite. Drawing happens at once, so what is drawn shows in the same frame.
//
// The canvas is centred on its position (anchor 0.5, 0.5). Its content size, in design units,
// equals its pixel size until changed; content space maps onto the whole picture. visitNode draws a
// node as if the canvas were its parent: with the node's own position, anchor, scale, rotation,
// visibility, opacity and blend function, and its children.
#include <memory>
#include <string>

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/render/render_target.h"

namespace eng {

class RenderTexture : public Node {
public:
    // A transparent canvas of width x height pixels (RGBA, 8 bits a channel).
    static RenderTexture* create(int width, int height) { return makeAutoreleased<RenderTexture>(width, height); }
    bool init(int width, int height);

    // Starts a batch of drawing, keeping the content.
    void begin();
    // Starts a batch of drawing after filling the canvas with (r, g, b, a), each 0..1, straight alpha.
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` (and its children) into the canvas now.
    void visitNode(Node* node);
    void end();
    // Fills the canvas with (r, g, b, a), each 0..1, straight alpha.
    void clear(float r, float g, float b, float a);
    // Drawing is never deferred, so there is nothing left to render; kept for callers that ask.
    void render() {}

    // The sprite that shows the canvas, a child of it, the right way up.
    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const { return target_->texture(); }
    int pixelWidth() const { return target_->width(); }
    int pixelHeight() const { return target_->height(); }
    // Writes the canvas as a PNG; a relative path goes into the writable folder.
    bool saveToFile(const std::string& path) const;

    void setContentSize(Size s) override;

private:
    void layoutSprite();

    std::unique_ptr<RenderTarget> target_;
    Sprite* sprite_ = nullptr;  // child
    bool drawing_ = false;
};

}  // namespace eng
