#pragma once
// A node showing a picture (or part of one). Centred on its position by default; its content size
// is the picture's size, so its bounding box is the picture's box.
#include <string>

#include "engine/core/node.h"
#include "engine/render/draw_command.h"
#include "engine/render/texture.h"

namespace eng {

class Sprite : public Node {
public:
    // The picture by bare file name; a missing picture shows the placeholder.
    static Sprite* create(const std::string& fileName) { return makeAutoreleased<Sprite>(fileName); }
    static Sprite* createWithTexture(Texture* texture) { return makeAutoreleased<Sprite>(texture); }
    // A sprite with no picture (draws nothing) of the given size.
    static Sprite* createEmpty(Size size = {}) { return makeAutoreleased<Sprite>(size); }

    bool init(const std::string& fileName);
    bool init(Texture* texture);
    bool init(Size size);

    // Replaces the picture by file name; content size and texel rectangle follow the new picture.
    void setTexture(const std::string& fileName);
    void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    const std::string& getFileName() const { return fileName_; }
    // Shows only this texel rectangle (origin top-left); the content size becomes its size.
    void setTextureRect(const Rect& texels);
    const Rect& getTextureRect() const { return textureRect_; }

    void setBlendFunc(BlendFunc b) { blend_ = b; }
    BlendFunc getBlendFunc() const { return blend_; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedY() const { return flipY_; }

    void draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) override;

private:
    Ptr<Texture> texture_;
    std::string fileName_;
    Rect textureRect_;
    BlendFunc blend_ = BlendFunc::normal();
    bool flipY_ = false;
};

}  // namespace eng
