// A layer drawn into a canvas again at every move of a stroke, only where that can still change the
// canvas: bit for bit what drawing the whole layer every time makes, whatever happens between moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

constexpr int kW = 160, kH = 120;

// An opaque face with a soft rim, on a clear canvas.
Ptr<Texture> facePicture() {
    return makeTexture(200, 120, [](int x, int y) {
        const double d = std::hypot((x - 100) / 97.0, (y - 60) / 55.0);
        const double a = std::clamp((1 - d) * 12, 0.0, 1.0);
        return Color4B{uint8_t(150 + x % 90), uint8_t(90 + y), uint8_t(60 + (x ^ y) % 100), uint8_t(a * 255 + 0.5)};
    });
}

// A round brush, fading out from its middle.
Ptr<Texture> brushPicture() {
    return makeTexture(14, 14, [](int x, int y) {
        const double d = std::hypot(x - 6.5, y - 6.5) / 7;
        return Color4B{255, 255, 255, uint8_t(std::clamp((1 - d) * 1.6, 0.0, 1.0) * 255 + 0.5)};
    });
}

// Foam: every alpha from 1 up, so that some pixels take many draws to settle where the canvas is
// clear or half clear.
Ptr<Texture> foamPicture() {
    return makeTexture(96, 74, [](int x, int y) {
        const uint8_t a = uint8_t(1 + (x * 7 + y * 3) % 255);
        return Color4B{uint8_t(230 - y), 240, uint8_t(200 + x % 50), a};
    });
}

Sprite* placed(Texture* t, Vec2 corner, BlendFunc blend) {
    Sprite* s = Sprite::createWithTexture(t);
    s->setAnchorPoint({0, 0});
    s->setPosition(corner);
    s->setBlendFunc(blend);
    return s;
}

// Something that happens between two moves of the stroke.
struct Interlude {
    const char* name;
    int threads;
    // Called once before move kAt; `canvases` are both canvases, `layer` the layer they share.
    std::function<void(std::vector<RenderTexture*>& canvases, Sprite* layer, Texture* face)> happen;
};
void PrintTo(const Interlude& c, std::ostream* os) { *os << c.name; }

constexpr int kMoves = 60, kAt = 23;

class CanvasRedraw : public ::testing::TestWithParam<Interlude> {
protected:
    void TearDown() override {
        Renderer::instance().setThreads(1);
        Director::reset();
    }
};

std::vector<uint8_t> pixelsOf(const RenderTexture* c) {
    const Texture& t = *c->getTexture();
    return {t.pixels(), t.pixels() + size_t(t.width()) * t.height() * 4};
}

}  // namespace

TEST_P(CanvasRedraw, EveryMoveMatchesTheWholeLayerDrawnAgain) {
    Renderer::instance().setThreads(GetParam().threads);
    Ptr<Texture> face = facePicture(), brush = brushPicture(), foam = foamPicture();
    // `whole` draws the whole layer at every move, `partial` redraws it.
    RenderTexture* whole = RenderTexture::create(kW, kH);
    RenderTexture* partial = RenderTexture::create(kW, kH);
    std::vector<RenderTexture*> canvases{whole, partial};
    for (RenderTexture* c : canvases) c->visitNode(placed(face.get(), {-10.4f, 0.3f}, BlendFunc::normal()));
    // Over the face, and at its corners over the clear canvas beside it.
    Sprite* layer = placed(foam.get(), {48.37f, 31.81f}, BlendFunc::fillBehind());
    Sprite* dab = Sprite::createWithTexture(brush.get());
    dab->setBlendFunc(BlendFunc::erase());

    int settledLater = 0;  // moves where the whole layer changed pixels beyond that move's dabs
    Vec2 previous{40.3f, 50.2f};
    for (int move = 0; move < kMoves; ++move) {
        if (move == kAt && GetParam().happen) GetParam().happen(canvases, layer, face.get());
        // A zigzag over the lower half of the face, dabs a unit apart at fractional places.
        const Vec2 current{40.3f + float(move % 12) * 7.9f, 50.2f - float(move / 12) * 7.3f + float(move % 3)};
        const float d = current.distance(previous);
        PixelRect dabs{kW, kH, 0, 0};
        for (int k = 0; float(k) <= d; ++k) {
            dab->setPosition(d > 0 ? current + (previous - current) * (float(k) / d) : current);
            for (RenderTexture* c : canvases) c->visitNode(dab);
            const Rect box = dab->getBoundingBox();
            dabs = {std::min(dabs.x0, int(box.minX()) - 2), std::min(dabs.y0, kH - int(box.maxY()) - 2),
                    std::max(dabs.x1, int(box.maxX()) + 2), std::max(dabs.y1, kH - int(box.minY()) + 2)};
        }
        previous = current;

        const std::vector<uint8_t> dabbed = pixelsOf(whole);
        whole->visitNode(layer);
        partial->redrawNode(layer);
        const std::vector<uint8_t> want = pixelsOf(whole), got = pixelsOf(partial);
        const auto [miss, _] = std::mismatch(want.begin(), want.end(), got.begin());
        ASSERT_TRUE(miss == want.end()) << "move " << move << ": pixel " << (miss - want.begin()) / 4 % kW << ","
                                        << (miss - want.begin()) / 4 / kW << " (rows from the top) differs";
        for (int y = 0; y < kH && move > 0; ++y)
            for (int x = 0; x < kW; ++x) {
                const bool byDabs = x >= dabs.x0 && x < dabs.x1 && y >= dabs.y0 && y < dabs.y1;
                const size_t at = (size_t(y) * kW + size_t(x)) * 4;
                if (!byDabs && !std::equal(&want[at], &want[at] + 4, &dabbed[at])) {
                    ++settledLater;
                    y = kH;
                    break;
                }
            }
    }
    // The case that needs care: drawing the whole layer again changed pixels no dab of that move touched.
    EXPECT_GT(settledLater, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Interludes, CanvasRedraw,
    ::testing::Values(
        Interlude{"PlainStroke", 1, {}},
        Interlude{"FourThreads", 4, {}},
        Interlude{"LayerMoved", 1, [](auto&, Sprite* layer, Texture*) { layer->setPosition(layer->getPosition() + Vec2{0.5f, -3.25f}); }},
        Interlude{"LayerFaded", 1, [](auto&, Sprite* layer, Texture*) { layer->setOpacity(180); }},
        Interlude{"LayerTurned", 4, [](auto&, Sprite* layer, Texture*) { layer->setRotation(7); }},
        Interlude{"LayerPictureRepainted", 1,
                  [](auto&, Sprite* layer, Texture*) {
                      // Its right end, which lies beside the face over the clear canvas.
                      for (int y = 0; y < 74; ++y)
                          for (int x = 76; x < 96; ++x) setPixel(*layer->getTexture(), x, y, {200, 0, 0, 255});
                  }},
        Interlude{"LayerGainsAChild", 1,
                  [](auto&, Sprite* layer, Texture*) {
                      Sprite* child = placed(layer->getTexture(), {30.5f, -10.25f}, BlendFunc::fillBehind());
                      child->setScale(0.5f);
                      layer->addChild(child);
                  }},
        Interlude{"CanvasClearedAndSnapshotAgain", 1,
                  [](std::vector<RenderTexture*>& canvases, Sprite*, Texture* face) {
                      for (RenderTexture* c : canvases) {
                          c->clear(0, 0, 0, 0);
                          c->visitNode(placed(face, {-8.6f, 2.1f}, BlendFunc::normal()));
                      }
                  }},
        Interlude{"CanvasPixelsWrittenDirectly", 1,
                  [](std::vector<RenderTexture*>& canvases, Sprite*, Texture*) {
                      // Under the layer, over the face, far above the dabs.
                      for (RenderTexture* c : canvases)
                          for (int x = 60; x < 120; ++x) setPixel(*c->getTexture(), x, 95, {0, 0, 0, 0});
                  }},
        Interlude{"OtherDrawingFarFromTheDabs", 4,
                  [](std::vector<RenderTexture*>& canvases, Sprite*, Texture* face) {
                      for (RenderTexture* c : canvases) {
                          Sprite* hole = placed(face, {120.5f, 80.5f}, BlendFunc::erase());
                          hole->setScale(0.3f);
                          c->visitNode(hole);
                      }
                  }}),
    [](const ::testing::TestParamInfo<Interlude>& param) { return std::string(param.param.name); });
