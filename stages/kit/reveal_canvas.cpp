#include "stages/kit/reveal_canvas.h"

#include <algorithm>
#include <cmath>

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

namespace {

// Where along the segment from `c` to `p` (0 at c, 1 at p) it lies inside `area`; empty when it
// misses it. Worked in doubles, as a wild finger's points may be far beyond the window.
struct Span {
    double from = 0, to = -1;
    bool empty() const { return from > to; }
};

Span clip(eng::Vec2 c, eng::Vec2 p, const eng::Rect& area) {
    Span s{0, 1};
    const double start[2] = {c.x, c.y};
    const double delta[2] = {double(p.x) - c.x, double(p.y) - c.y};
    const double low[2] = {area.minX(), area.minY()};
    const double high[2] = {area.maxX(), area.maxY()};
    for (int axis = 0; axis < 2 && !s.empty(); ++axis) {
        if (delta[axis] == 0) {
            if (start[axis] < low[axis] || start[axis] > high[axis]) return {};
            continue;
        }
        double t0 = (low[axis] - start[axis]) / delta[axis];
        double t1 = (high[axis] - start[axis]) / delta[axis];
        if (t0 > t1) std::swap(t0, t1);
        s.from = std::max(s.from, t0);
        s.to = std::min(s.to, t1);
    }
    return s;
}

}  // namespace

eng::Vec2 RevealCanvas::dabStroke(Segment segment, eng::Vec2 lift, const DabStep& step, eng::Sprite* dab) {
    if (!dab) {
        dab = eng::Sprite::create("brush.png");
        dab->setBlendFunc(eng::BlendFunc::erase());
    }
    const eng::Vec2 c = segment.current;
    const eng::Vec2 p = segment.previous;
    const float d = c.distance(p);
    if (!std::isfinite(d)) {
        if (step) step(c);
        return c;
    }
    // Only dabs that can reach the canvas are drawn: the points whose dab, lifted, overlaps it.
    dab->setPosition({0, 0});
    const eng::Size reach = dab->getBoundingBox().size;
    const float margin = std::max(reach.width, reach.height);
    const eng::Rect canvas = canvas_->getBoundingBox();
    const eng::Rect area{canvas.minX() - margin - lift.x, canvas.minY() - margin - lift.y,
                         canvas.size.width + 2 * margin, canvas.size.height + 2 * margin};
    const Span over = clip(c, p, area);
    // The dab at k lands at the point k units from `c`; the walk ends at the last whole unit. A move
    // that leaves the canvas's reach may start far off, where floats are too coarse for unit steps.
    const double lastK = std::floor(double(d));
    const bool within = over.from == 0 && over.to == 1;
    auto pointAt = [&](double k) {
        if (d == 0) return c;
        if (within) return c + (p - c) * (float(k) / d);
        const double t = k / double(d);
        return eng::Vec2{float(c.x + (double(p.x) - c.x) * t), float(c.y + (double(p.y) - c.y) * t)};
    };
    const double firstK = over.empty() ? lastK + 1 : std::max(0.0, std::ceil(over.from * double(d)));
    const double endK = over.empty() ? lastK : std::min(lastK, std::floor(over.to * double(d)));

    eng::Vec2 last = c;
    bool stampedLast = false;
    for (int n = 0; firstK + n <= endK && n < kMostDabsAMove; ++n) {
        const double k = firstK + n;
        last = pointAt(k);
        if (step) step(last);
        dab->setPosition(last + lift);
        canvas_->visitNode(dab);
        stampedLast = k == lastK;
    }
    // The tool and its probe still end where the whole walk would have left them.
    if (!stampedLast) {
        last = pointAt(lastK);
        if (step) step(last);
    }
    return last;
}

}  // namespace stageKit
