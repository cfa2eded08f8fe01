// The off-screen canvas: drawing into it with the blend functions the game uses, and showing it.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/pixel_math.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_texture.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

// Draws small solid or patterned textures into a canvas and reads single pixels back, with rows
// counted from the bottom.
class Canvas : public ::testing::Test {
protected:
    void TearDown() override { Director::reset(); }

    // A sprite ready to be drawn into a canvas with its lower-left corner at `corner`.
    static Sprite* dab(Texture* t, Vec2 corner, BlendFunc blend) {
        Sprite* s = Sprite::createWithTexture(t);
        // With the anchor at the lower-left corner the position names that corner directly, so
        // whole numbers land on whole pixels.
        s->setAnchorPoint({0, 0});
        s->setPosition(corner);
        s->setBlendFunc(blend);
        return s;
    }
    // What is left of a premultiplied colour when `keep` of 255 parts remain; alpha shrinks along
    // with the colours, so 255 with keep 127 becomes 127.
    static Color4B scaled(Color4B c, int keep) {
        auto f = [keep](uint8_t v) { return uint8_t(px::div255(v * uint32_t(keep))); };
        return {f(c.r), f(c.g), f(c.b), f(c.a)};
    }
};

}  // namespace

TEST_F(Canvas, EraseClearsWhereTheDabIsOpaqueAndInProportionToItsAlpha) {
    RenderTexture* canvas = RenderTexture::create(8, 4);
    canvas->beginWithClear(0.2f, 0.4f, 0.6f, 1.0f);
    // Read back after the clear, so the expectations below start from the bytes really stored and
    // not from the rounded float colour.
    const Color4B before = pixelAt(*canvas->getTexture(), 0, 0);
    // Columns of alpha 255, 128, 64 and 0.
    Ptr<Texture> brush = makeTexture(4, 1, [](int x, int) {
        const uint8_t a[] = {255, 128, 64, 0};
        return Color4B{255, 255, 255, a[x]};
    });
    // The 4 x 1 brush covers columns 2 to 5 of row 1, one column for each alpha.
    canvas->visitNode(dab(brush.get(), {2, 1}, BlendFunc::erase()));
    canvas->end();
    const Texture& t = *canvas->getTexture();
    EXPECT_TRUE(near(pixelAt(t, 2, 1), kClear));
    // The share kept is 255 minus the brush alpha: 255 - 128 = 127 here and 255 - 64 = 191 in the
    // next column.
    EXPECT_TRUE(near(pixelAt(t, 3, 1), scaled(before, 127)));
    EXPECT_TRUE(near(pixelAt(t, 4, 1), scaled(before, 191)));
    EXPECT_TRUE(near(pixelAt(t, 5, 1), before));
    EXPECT_TRUE(near(pixelAt(t, 2, 2), before));  // the row above the dab
    EXPECT_TRUE(near(pixelAt(t, 1, 1), before));  // the column left of it
}

TEST_F(Canvas, FillBehindPaintsOnlyWhereTheCanvasIsTransparent) {
    RenderTexture* canvas = RenderTexture::create(6, 2);
    canvas->beginWithClear(0, 0, 0, 0);
    Texture& t = *canvas->getTexture();
    const Color4B opaque{200, 10, 10, 255}, half{60, 0, 0, 128};
    // Written straight into the texture, so the two left columns hold exact values that no blend
    // has rounded; the other four stay clear.
    for (int y = 0; y < 2; ++y) setPixel(t, 0, y, opaque), setPixel(t, 1, y, half);
    Ptr<Texture> paint = solidTexture(6, 2, kGreen);
    canvas->visitNode(dab(paint.get(), {0, 0}, BlendFunc::fillBehind()));
    canvas->end();
    // Behind an opaque pixel the paint's weight is 1 - 255/255 = 0, so nothing of the green may
    // show.
    EXPECT_TRUE(near(pixelAt(t, 0, 0), opaque));
    EXPECT_TRUE(near(pixelAt(t, 1, 0), {60, 127, 0, 255}));  // green * (1 - 128/255) behind the half pixel
    EXPECT_TRUE(near(pixelAt(t, 4, 1), kGreen));
}

TEST_F(Canvas, RevealCycleUncoversWhatLiesBeneath) {
    // Snapshot, erase a hole, paint behind: the hole shows the paint, the rest keeps the snapshot.
    RenderTexture* canvas = RenderTexture::create(8, 8);
    Ptr<Texture> face = solidTexture(8, 8, kBlue), brush = solidTexture(2, 2, {255, 255, 255, 255}),
                 foam = solidTexture(8, 8, kYellow);
    canvas->begin();
    canvas->visitNode(dab(face.get(), {0, 0}, BlendFunc::normal()));
    canvas->visitNode(dab(brush.get(), {3, 3}, BlendFunc::erase()));
    // The foam covers the whole canvas, so it is the blend alone that confines it to the hole.
    // Painting it before the erase would leave the hole empty.
    canvas->visitNode(dab(foam.get(), {0, 0}, BlendFunc::fillBehind()));
    canvas->end();
    const Texture& t = *canvas->getTexture();
    // The 2 x 2 brush at (3, 3) opened columns and rows 3 and 4, so (3, 4) lies in the hole and
    // (5, 4) just right of it.
    EXPECT_TRUE(near(pixelAt(t, 3, 4), kYellow));
    EXPECT_TRUE(near(pixelAt(t, 5, 4), kBlue));
}

TEST_F(Canvas, VisitNodeUsesTheNodesOwnTransformNotItsParents) {
    RenderTexture* canvas = RenderTexture::create(16, 16);
    Node* parent = Node::create();
    parent->setPosition(100, 100);
    // If the parent counted, the sprite's centre would move to 100 + 3 * 8 = 124 across, far
    // outside the 16-pixel canvas, and the painted box would be empty.
    parent->setScale(3);
    Ptr<Texture> t = solidTexture(4, 2, kRed);
    Sprite* s = Sprite::createWithTexture(t.get());
    s->setPosition(8, 4);  // centred: covers x 6..10, y 3..5 of the canvas
    parent->addChild(s);
    canvas->visitNode(s);
    EXPECT_EQ(paintedBox(*canvas->getTexture()), (PixelBox{6, 3, 10, 5}));
}

TEST_F(Canvas, HiddenNodesAreNotDrawn) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    Ptr<Texture> t = solidTexture(4, 4, kRed);
    Sprite* s = dab(t.get(), {0, 0}, BlendFunc::normal());
    s->setVisible(false);
    canvas->visitNode(s);
    // A default PixelBox means that no pixel was painted.
    EXPECT_EQ(paintedBox(*canvas->getTexture()), PixelBox{});
}

TEST_F(Canvas, ClearFillsWithAPremultipliedColour) {
    RenderTexture* canvas = RenderTexture::create(3, 3);
    canvas->clear(1, 0.5f, 0, 0.5f);
    // The arguments are a plain colour and the stored pixel is multiplied by alpha: red 1 * 0.5 *
    // 255 = 127.5 and green 0.5 * 0.5 * 255 = 63.75, with a tolerance of 1 for rounding.
    EXPECT_TRUE(near(pixelAt(*canvas->getTexture(), 1, 1), {128, 64, 0, 128}, 1));
    // A clear must replace what is there; blending a transparent colour over it would leave the
    // first fill visible.
    canvas->clear(0, 0, 0, 0);
    EXPECT_EQ(paintedBox(*canvas->getTexture()), PixelBox{});
}

TEST_F(Canvas, ShowsInTheSceneTheRightWayUpCentredOnItsPosition) {
    Director::instance().setFrameSize({16, 16});
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    RenderTexture* canvas = RenderTexture::create(8, 8);
    Ptr<Texture> top = solidTexture(8, 4, kRed), bottom = solidTexture(8, 4, kBlue);
    // Red fills the upper half of the canvas and blue the lower, so a picture shown upside down
    // would swap the two colours checked at the end.
    canvas->visitNode(dab(top.get(), {0, 4}, BlendFunc::normal()));
    canvas->visitNode(dab(bottom.get(), {0, 0}, BlendFunc::normal()));
    canvas->setPosition(8, 8);
    scene->addChild(canvas);
    RenderTarget frame = makeTarget(16, 16);
    renderFrame(frame, {0, 0, 0, 0});
    const Texture& f = *frame.texture();
    // Eight pixels centred on 8 run from 4 up to 12, the upper bound being exclusive.
    EXPECT_EQ(paintedBox(f), (PixelBox{4, 4, 12, 12}));
    EXPECT_TRUE(near(pixelAt(f, 6, 10), kRed));
    EXPECT_TRUE(near(pixelAt(f, 6, 5), kBlue));
}

TEST_F(Canvas, ContentSizeStretchesThePictureOverIt) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    canvas->setContentSize({8, 8});  // two design units a pixel
    Ptr<Texture> t = solidTexture(4, 4, kRed);
    canvas->visitNode(dab(t.get(), {0, 0}, BlendFunc::normal()));
    // The dab is 4 units wide and a pixel spans 8 / 4 = 2 units, so it paints 2 x 2 pixels.
    EXPECT_EQ(paintedBox(*canvas->getTexture()), (PixelBox{0, 0, 2, 2}));
    // The sprite that shows the canvas must cover the full content size in units, not the 4 x 4
    // pixels of its texture.
    EXPECT_EQ(canvas->getSprite()->getBoundingBox(), Rect(0, 0, 8, 8));
}

TEST_F(Canvas, BadSizeGivesAUsableCanvas) {
    ::testing::internal::CaptureStderr();
    RenderTexture* canvas = RenderTexture::create(0, -5);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("out of range"), std::string::npos);
    // An assertion that stops the test, because the lines below use the canvas.
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->pixelWidth(), 1);
    // A null node must be accepted without a crash, and the canvas is used again right after.
    canvas->visitNode(nullptr);
    ::testing::internal::CaptureStderr();
    canvas->visitNode(canvas);  // refused, not a crash
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("into itself"), std::string::npos);
}
