#pragma once
// A bar that shows part of a sprite's picture. The shown part grows from the midpoint (fractions of
// the picture) along the axes that the bar change rate selects: with rate (1, 0) only the width
// follows the percentage, with midpoint x 0 it grows from the left, 1 from the right, 0.5 from the
// middle. Content size is the sprite's size; anchor (0.5, 0.5) by default.
#include "engine/core/sprite.h"

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { Bar };

    // A null sprite gives a bar that shows nothing.
    static ProgressTimer* create(Sprite* sprite) { return makeAutoreleased<ProgressTimer>(sprite); }
    bool init(Sprite* sprite);

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }
    void setMidpoint(Vec2 m);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r);
    Vec2 getBarChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float p);
    float getPercentage() const { return percentage_; }
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_.get(); }

    // The shown part as fractions of the picture, y up.
    Rect shownFraction() const;

    void draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) override;

private:
    Ptr<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace eng
