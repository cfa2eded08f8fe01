/*
 * Wraps one off-screen texture that stages draw into and rub out again. paint and paintAfterClear
 * put begin and end around the caller's function, and draw, redraw and dabStroke belong inside it.
 * snapshot opens its own batch, so it is called outside one. touchSegment supplies the stage-space
 * segment that dabStroke walks.
 */
#include "stages/kit/reveal_canvas.h"

#include "engine/core/node.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/events/touch.h"
#include "engine/render/render_texture.h"

namespace stageKit {

Segment touchSegment(const eng::Node* stage, const eng::Touch* touch) {
    const auto& director = eng::Director::instance();
    return {stage->convertToNodeSpace(director.convertToGL(touch->locationInView)),
            stage->convertToNodeSpace(director.convertToGL(touch->previousLocationInView))};
}

void RevealCanvas::build(eng::Node* stage, eng::Size window, int zOrder) {
    canvas_ = eng::RenderTexture::create(int(window.width), int(window.height));
    canvas_->setPosition(window.width / 2, window.height / 2);
    stage->addChild(canvas_, zOrder);
}

void RevealCanvas::setZOrder(int zOrder) { canvas_->setLocalZOrder(zOrder); }

void RevealCanvas::setVisible(bool visible) { canvas_->setVisible(visible); }

void RevealCanvas::clear() { canvas_->clear(0, 0, 0, 0); }

void RevealCanvas::paint(const std::function<void()>& drawing) {
    canvas_->begin();
    if (drawing) drawing();
    canvas_->end();
}

void RevealCanvas::paintAfterClear(const std::function<void()>& drawing) {
    canvas_->beginWithClear(0, 0, 0, 0);
    if (drawing) drawing();
    canvas_->end();
}

void RevealCanvas::draw(eng::Node* node) { canvas_->visitNode(node); }

void RevealCanvas::redraw(eng::Node* node) { canvas_->redrawNode(node); }

void RevealCanvas::snapshot(std::span<eng::Sprite* const> copies) {
    paint([&] {
        for (eng::Sprite* copy : copies) copy->setVisible(true);
        for (eng::Sprite* copy : copies) canvas_->visitNode(copy);
        for (eng::Sprite* copy : copies) copy->setVisible(false);
    });
}

eng::Vec2 RevealCanvas::dabStroke(Segment segment, eng::Vec2 lift, const DabStep& step, eng::Sprite* dab) {
    if (!dab) {
        dab = eng::Sprite::create("brush.png");
        dab->setBlendFunc(eng::BlendFunc::erase());
    }
    const eng::Vec2 c = segment.current;
    const eng::Vec2 p = segment.previous;
    const float d = c.distance(p);
    eng::Vec2 last = c;
    // From x = 10 back to x = 7.5 the distance is 2.5, so k runs 0, 1, 2 and the dabs land at 10,
    // 9 and 8; 8 is returned, short of the previous point.
    for (int k = 0; float(k) <= d; ++k) {
        // A touch that has not moved gives d = 0: the loop still runs once, and the test avoids
        // dividing by zero.
        last = d > 0 ? c + (p - c) * (float(k) / d) : c;
        if (step) step(last);
        dab->setPosition(last + lift);
        canvas_->visitNode(dab);
    }
    return last;
}

}  // namespace stageKit
