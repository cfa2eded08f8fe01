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
#include <vector>

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/render/draw_command.h"
#include "engine/render/render_target.h"

namespace eng {

class RenderTexture : public Node {
public:
    // A transparent canvas of width x height pixels (RGBA, 8 bits a channel).
    static RenderTexture* create(int width, int height) { return makeAutoreleased<RenderTexture>(width, height); }
    bool init(int width, int height);
    RenderTexture();
    ~RenderTexture() override;

    // Starts a batch of drawing, keeping the content.
    void begin();
    // Starts a batch of drawing after filling the canvas with (r, g, b, a), each 0..1, straight alpha.
    void beginWithClear(float r, float g, float b, float a);
    // Draws `node` (and its children) into the canvas now.
    void visitNode(Node* node);
    // Draws `node` as visitNode does, but only over the pixels where that can still change the canvas:
    // those that this canvas's other drawing may have changed since the node was last drawn this way,
    // and those that drawing changed. A pixel that drawing the same quads left as it was stays so
    // however often they are drawn again, so the canvas comes out exactly as visitNode makes it. The
    // first call, a change in what the node draws (moved, tinted, another picture) and pixels written
    // other than through this canvas draw the node whole.
    void redrawNode(Node* node);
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
    struct Redrawn;
    void layoutSprite();
    // The node's quads in canvas pixels, in drawing order; empty when it cannot be drawn here.
    std::vector<DrawQuad> quadsOf(Node* node);
    // Before drawing `quads` otherwise than by redrawNode: what they may change is noted for it.
    void noteDrawing(const std::vector<DrawQuad>& quads);

    std::unique_ptr<RenderTarget> target_;
    Sprite* sprite_ = nullptr;  // child
    bool drawing_ = false;
    std::unique_ptr<Redrawn> redrawn_;  // from the first redrawNode on
};

}  // namespace eng
