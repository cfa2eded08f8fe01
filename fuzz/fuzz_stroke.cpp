// The reveal canvas's dab stroke: a finger's points, decoded from the input (see TouchStream), move
// over a small headless stage and stroke two canvases with the same dabs, lifted or not, after a
// snapshot of an opaque cover. After each move's dabs one canvas draws the painted layer again whole
// and the other redraws it, as the spa's soap does; both must come out the same.
//
// Only finite points reach the stroke, as the input boundary refuses the others. Whatever the
// points, every dab must land on a finite point and a move may stamp only so many dabs, so every
// input finishes quickly.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/events/touch.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "fuzz/touch_stream.h"
#include "stages/kit/reveal_canvas.h"

namespace {

constexpr eng::Size kWindow{48, 64};
// Moves an input may make; bytes past them are ignored, so that a run's work stays bounded.
constexpr int kMaxMoves = 64;
// Points a move may visit: the stroke's cap on dabs, and the walk's last point, which the tool is
// moved to without a dab when the walk leaves the canvas. Far more than a move across this canvas
// needs (its diagonal is 80 units), far fewer than a finger flung to the ends of the float range
// would stamp unclipped.
constexpr int kMaxDabsPerMove = stageKit::RevealCanvas::kMostDabsAMove + 1;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_stroke: %s\n", what);
    std::abort();
}

bool finite(eng::Vec2 p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A premultiplied picture whose pixel (x, y) has alpha `alpha(x, y)` and grey of the same level.
template <class Alpha>
eng::Ptr<eng::Texture> picture(int width, int height, Alpha alpha) {
    auto t = eng::Ptr<eng::Texture>::adopt(new eng::Texture(width, height));
    uint8_t* p = t->pixels();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t a = alpha(x, y);
            std::memset(p + t->offset(x, y), a, 4);
        }
    return t;
}

struct Pictures {
    eng::Ptr<eng::Texture> dab, layer, cover;
};

Pictures& pictures() {
    static Pictures p = [] {
        // The default brush, a soft round dab that every stroke without its own dab draws.
        auto brush = picture(12, 12, [](int x, int y) {
            const float r = std::hypot(float(x) - 5.5f, float(y) - 5.5f);
            return uint8_t(r < 6 ? 255 - r * 40 : 0);
        });
        eng::TextureCache::instance().put("brush.png", brush.get());
        return Pictures{picture(5, 9, [](int, int) { return uint8_t(255); }),
                        picture(int(kWindow.width), int(kWindow.height),
                                [](int x, int y) { return uint8_t((x / 8 + y / 8) % 2 ? 200 : 90); }),
                        picture(int(kWindow.width), int(kWindow.height), [](int, int) { return uint8_t(255); })};
    }();
    return p;
}

eng::Sprite* sprite(eng::Texture* t, eng::BlendFunc blend) {
    eng::Sprite* s = eng::Sprite::createWithTexture(t);
    s->setBlendFunc(blend);
    s->setPosition(kWindow.width / 2, kWindow.height / 2);
    return s;
}

// The stage of one input: built fresh, so that no input depends on those before it.
class StrokeStage {
public:
    explicit StrokeStage(bool ownDab) {
        runner_.createView();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(kWindow.width, kWindow.height, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = eng::Scene::create();
        stage_ = eng::Layer::create();
        scene->addChild(stage_);
        director.runWithScene(scene);
        drawn_.build(stage_, kWindow, 1);
        redrawn_.build(stage_, kWindow, 2);
        layer_ = sprite(pictures().layer.get(), eng::BlendFunc::fillBehind());
        if (ownDab) {
            // A tool's own dab, as the mehndi cone passes its probe: scaled and turned.
            dab_ = sprite(pictures().dab.get(), eng::BlendFunc::erase());
            dab_->setScale(1.5f);
            dab_->setRotation(30);
        }
        eng::Sprite* cover = sprite(pictures().cover.get(), eng::BlendFunc::normal());
        cover->setVisible(false);
        stage_->addChild(cover);
        eng::Sprite* const copies[] = {cover};
        drawn_.snapshot(copies);
        redrawn_.snapshot(copies);
    }
    // The sprites held here go before the director, whose reset takes the scene down.
    ~StrokeStage() {
        layer_ = {};
        dab_ = {};
        eng::Director::reset();
    }

    // One move of the finger between two window points.
    void move(eng::Vec2 from, eng::Vec2 to, eng::Vec2 lift, bool layerMoves) {
        if (layerMoves) layer_->setPosition(layer_->getPosition() + eng::Vec2{1, 0});
        eng::Touch touch;
        touch.locationInView = to;
        touch.previousLocationInView = from;
        const stageKit::Segment segment = stageKit::touchSegment(stage_, &touch);
        stroke(drawn_, segment, lift, [&] { drawn_.draw(layer_.get()); });
        stroke(redrawn_, segment, lift, [&] { redrawn_.redraw(layer_.get()); });
        const eng::Texture* a = drawn_.node()->getTexture();
        const eng::Texture* b = redrawn_.node()->getTexture();
        if (std::memcmp(a->pixels(), b->pixels(), size_t(a->width()) * size_t(a->height()) * 4) != 0)
            fail("redrawing the layer left other pixels than drawing it whole");
    }

    // Runs a frame, which lets go of the frame's sprites.
    void frame() { runner_.runFrames(1); }

private:
    template <class DrawLayer>
    void stroke(stageKit::RevealCanvas& canvas, const stageKit::Segment& segment, eng::Vec2 lift,
                const DrawLayer& drawLayer) {
        int dabs = 0;
        canvas.paint([&] {
            const eng::Vec2 last = canvas.dabStroke(
                segment, lift,
                [&](eng::Vec2 point) {
                    if (!finite(point)) fail("a dab point is not finite");
                    if (++dabs > kMaxDabsPerMove) fail("one move stamped more dabs than any move needs");
                },
                dab_.get());
            if (!finite(last)) fail("the stroke's last point is not finite");
            drawLayer();
        });
    }

    eng::HeadlessRunner runner_{kWindow};
    eng::Layer* stage_ = nullptr;
    stageKit::RevealCanvas drawn_, redrawn_;
    eng::Ptr<eng::Sprite> layer_, dab_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    StrokeStage stage(data[0] & 1);
    fuzzing::TouchStream stream(data + 1, size - 1, kWindow);
    bool down = false;
    eng::Vec2 previous;
    int moves = 0;
    while (moves < kMaxMoves) {
        const auto r = stream.next();
        if (!r) break;
        if (finite(r->point)) {
            // The first point of a touch dabs where the finger lands.
            stage.move(down ? previous : r->point, r->point, r->lift, r->layerMoves);
            previous = r->point;
            down = true;
            ++moves;
        }
        if (r->liftsAfter) down = false;
    }
    stage.frame();
    return 0;
}
