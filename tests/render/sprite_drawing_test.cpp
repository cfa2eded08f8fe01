// Sprites drawn through the running scene: where they land and what colour they get.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/draw_command.h"
#include "engine/render/render_frame.h"
#include "engine/render/renderer.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

// Gives a test an empty running scene and a 32x32 target of the same size, so one scene unit is
// one pixel. Tests put sprites in with add, adjust them through the returned pointer and then call
// render.
class SpriteDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().setFrameSize({32, 32});
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override { Director::reset(); }

    // The sprite stays in the scene until it is removed, so a test that loops over cases has to
    // call removeFromParent at the end of a pass, or the sprite would also be painted in the next
    // case.
    Sprite* add(Texture* t, Vec2 pos) {
        Sprite* s = Sprite::createWithTexture(t);
        s->setPosition(pos);
        scene_->addChild(s);
        return s;
    }
    // Returns the target's own texture, not a copy, so a later call changes what an earlier
    // reference shows. The transparent default background lets paintedBox find just what the
    // sprites painted.
    Texture& render(Color4F background = {0, 0, 0, 0}) {
        renderFrame(target_, background);
        return *target_.texture();
    }

    Scene* scene_ = nullptr;
    RenderTarget target_ = makeTarget(32, 32);
};

}  // namespace

TEST_F(SpriteDrawing, AnchorDecidesWhichPointSitsOnThePosition) {
    struct Case {
        Vec2 anchor;
        Size size;
        PixelBox box;
    };
    // Boxes are left, bottom, right, top, with right and top exclusive. The 6x4 sprite anchored at
    // its centre starts at 10 - 3 = 7 and 10 - 2 = 8 and ends at 13 and 12. The 5-wide one runs
    // from 7.5 to 12.5 and so touches columns 7 to 12.
    const Case cases[] = {
        {{0, 0}, {6, 4}, {10, 10, 16, 14}},
        {{0.5f, 0.5f}, {6, 4}, {7, 8, 13, 12}},
        {{1, 1}, {6, 4}, {4, 6, 10, 10}},
        {{0.5f, 0}, {5, 4}, {7, 10, 13, 14}},  // half-pixel edges: partly covered columns at both sides
    };
    for (const Case& c : cases) {
        Ptr<Texture> t = solidTexture(int(c.size.width), int(c.size.height), kRed);
        Sprite* s = add(t.get(), {10, 10});
        s->setAnchorPoint(c.anchor);
        EXPECT_EQ(paintedBox(render()), c.box) << "anchor " << c.anchor.x << "," << c.anchor.y;
        s->removeFromParent();
    }
}

TEST_F(SpriteDrawing, HalfPixelEdgesAreHalfCovered) {
    Ptr<Texture> t = solidTexture(5, 4, kRed);
    Sprite* s = add(t.get(), {10, 10});
    // Half of 5 is 2.5, so the sprite spans x 7.5 to 12.5 and covers half of columns 7 and 12.
    // Premultiplied red fades together with its alpha: 255 / 2 is about 128 in both channels, with
    // 2 levels allowed for rounding.
    s->setAnchorPoint({0.5f, 0});
    const Texture& f = render();
    EXPECT_TRUE(near(pixelAt(f, 7, 11), {128, 0, 0, 128}, 2));   // left edge column
    EXPECT_TRUE(near(pixelAt(f, 10, 11), kRed));                 // inside, exact
    EXPECT_TRUE(near(pixelAt(f, 12, 11), {128, 0, 0, 128}, 2));  // right edge column
}

// Where the texture's quadrants land under scale, rotation and flips: each expected colour is the one
// seen at the quadrant position (top-left, top-right, bottom-left, bottom-right of the sprite's place).
TEST_F(SpriteDrawing, ScaleRotationAndFlipMoveTheQuadrants) {
    struct Case {
        const char* what;
        float scale, rotation;
        bool flipX, flipY;
        Color4B tl, tr, bl, br;
    };
    // A clockwise quarter turn carries the bottom-left quadrant to the top left, hence blue in the
    // first place of that case.
    const Case cases[] = {
        {"plain", 1, 0, false, false, kRed, kGreen, kBlue, kYellow},
        {"scaled 2", 2, 0, false, false, kRed, kGreen, kBlue, kYellow},
        {"turned 90 clockwise", 1, 90, false, false, kBlue, kRed, kYellow, kGreen},
        {"turned 180", 1, 180, false, false, kYellow, kBlue, kGreen, kRed},
        {"flipped x", 1, 0, true, false, kGreen, kRed, kYellow, kBlue},
        {"flipped y", 1, 0, false, true, kBlue, kYellow, kRed, kGreen},
    };
    Ptr<Texture> t = quadrantTexture(8, 8);
    for (const Case& c : cases) {
        Sprite* s = add(t.get(), {16, 16});
        s->setScale(c.scale);
        s->setRotation(c.rotation);
        s->setFlippedX(c.flipX);
        s->setFlippedY(c.flipY);
        const Texture& f = render();
        // Quadrants are 4 units wide at scale 1, so the probes sit at 14 and 18; at scale 2 they
        // sit at 12 and 20. Both are far enough from the seams between colours to give a pure one.
        const int k = int(2 * c.scale);  // from the centre to a quadrant's middle
        EXPECT_TRUE(near(pixelAt(f, 16 - k, 16 + k), c.tl)) << c.what << " top-left";
        EXPECT_TRUE(near(pixelAt(f, 16 + k, 16 + k), c.tr)) << c.what << " top-right";
        EXPECT_TRUE(near(pixelAt(f, 16 - k, 16 - k), c.bl)) << c.what << " bottom-left";
        EXPECT_TRUE(near(pixelAt(f, 16 + k, 16 - k), c.br)) << c.what << " bottom-right";
        // The turns are multiples of 90 degrees, so the painted area stays an upright square: 12
        // to 20 at scale 1, 8 to 24 at scale 2.
        const int half = int(4 * c.scale);
        EXPECT_EQ(paintedBox(f), (PixelBox{16 - half, 16 - half, 16 + half, 16 + half})) << c.what;
        s->removeFromParent();
    }
}

// Turned by 45 degrees, the square holds the points whose horizontal and vertical distances from
// the centre add up to at most 5.66. The centre of pixel (16, 19) gives 0.5 + 3.5 = 4 and is
// inside; (20, 20) gives 9 and (16, 23) gives 8, both outside.
TEST_F(SpriteDrawing, RotationByFortyFiveDegreesCoversADiamond) {
    Ptr<Texture> t = solidTexture(8, 8, kRed);
    add(t.get(), {16, 16})->setRotation(45);
    const Texture& f = render();
    EXPECT_TRUE(near(pixelAt(f, 16, 16), kRed));
    EXPECT_TRUE(near(pixelAt(f, 16, 19), kRed));  // the corner is 5.66 units up: still well inside
    EXPECT_EQ(pixelAt(f, 20, 20).a, 0);           // a corner of the unturned square is outside
    EXPECT_EQ(pixelAt(f, 16, 23).a, 0);
}

TEST_F(SpriteDrawing, OpacityAndTintScaleThePremultipliedTexel) {
    struct Case {
        Color3B tint;
        uint8_t opacity;
        Color4B expected;  // over a transparent frame
    };
    // The texel (200, 100, 50) is opaque; tint multiplies its rgb, opacity all four channels.
    const Case cases[] = {
        {Color3B::white(), 255, {200, 100, 50, 255}},
        {Color3B::white(), 128, {100, 50, 25, 128}},
        {{255, 128, 0}, 255, {200, 50, 0, 255}},
        {{0, 255, 255}, 51, {0, 20, 10, 51}},
        {Color3B::white(), 0, {0, 0, 0, 0}},
    };
    // Tint comes first, then opacity: tint (0, 255, 255) leaves (0, 100, 50), and opacity 51, a
    // fifth of 255, makes that (0, 20, 10) with alpha 51.
    Ptr<Texture> t = solidTexture(4, 4, {200, 100, 50, 255});
    for (const Case& c : cases) {
        // The probed pixel lies well inside the 4x4 sprite at both angles, so edge coverage plays
        // no part and both must give the same colour.
        for (float rotation : {0.0f, 30.0f}) {  // the exact and the sampled path
            Sprite* s = add(t.get(), {16, 16});
            s->setColor(c.tint);
            s->setOpacity(c.opacity);
            s->setRotation(rotation);
            EXPECT_TRUE(near(pixelAt(render(), 16, 16), c.expected, 1))
                << "opacity " << int(c.opacity) << " rotation " << rotation;
            s->removeFromParent();
        }
    }
}

TEST_F(SpriteDrawing, TranslucentSpriteBlendsOverTheFrame) {
    Ptr<Texture> t = solidTexture(4, 4, {255, 255, 255, 255});
    // Alpha blends like the colours, 102 + 255 * 0.6 = 255, so the opaque frame stays opaque.
    add(t.get(), {16, 16})->setOpacity(102);  // 40 %
    // 40 % white over opaque (0, 0, 200): 102 + 0, 102 + 0, 102 + 200 * 0.6.
    EXPECT_TRUE(near(pixelAt(render({0, 0, 200 / 255.0f, 1}), 16, 16), {102, 102, 222, 255}, 1));
}

TEST_F(SpriteDrawing, TextureRectShowsOnlyThoseTexels) {
    Ptr<Texture> t = quadrantTexture(8, 8);
    Sprite* s = add(t.get(), {16, 16});
    // The rectangle counts y down from the texture's top. It also sets the drawn size: 4x4 centred
    // on (16, 16) covers 14 to 18 rather than being stretched over the old 8x8 area.
    s->setTextureRect({4, 4, 4, 4});  // the bottom-right quadrant
    const Texture& f = render();
    EXPECT_EQ(paintedBox(f), (PixelBox{14, 14, 18, 18}));
    for (int y = 14; y < 18; ++y)
        for (int x = 14; x < 18; ++x) EXPECT_TRUE(near(pixelAt(f, x, y), kYellow)) << x << "," << y;
}

// The first sprite covers -10 to 10 on both axes, leaving a quarter visible. The second has its
// centre past the top-right corner but still reaches over pixel (31, 31). Neither comes near (15,
// 15), so paint there would mean a badly clipped quad.
TEST_F(SpriteDrawing, QuadsBeyondTheFrameAreClipped) {
    Ptr<Texture> t = solidTexture(20, 20, kGreen);
    add(t.get(), {0, 0});                        // three quarters outside, exact path
    add(t.get(), {36, 36})->setRotation(10);     // mostly outside, sampled path
    add(t.get(), {-100, 500})->setRotation(33);  // entirely outside
    const Texture& f = render();
    EXPECT_TRUE(near(pixelAt(f, 0, 0), kGreen));
    EXPECT_TRUE(near(pixelAt(f, 31, 31), kGreen));
    EXPECT_EQ(pixelAt(f, 15, 15).a, 0);
}

// A picture at unit scale on whole pixels is copied texel for texel; however far off the frame it
// lies, even past the range of an int, it draws nothing and the frame draws on.
TEST_F(SpriteDrawing, ExactCopiesFarBeyondTheFrameDrawNothing) {
    const Vec2 far[] = {{3e38f, 8}, {-3e38f, 8}, {8, 3e38f}, {8, -3e38f}, {2147483520, 8}, {8, -2147483520}, {1e10f, -1e10f}};
    Ptr<Texture> t = solidTexture(4, 4, kGreen);
    for (const Vec2 p : far) {
        DrawQuad q;
        q.texture = t.get();
        q.transform = Affine::translation(p.x, p.y);
        q.size = t->size();
        Renderer::instance().draw(target_, q);
        EXPECT_EQ(paintedBox(*target_.texture()), PixelBox{}) << p.x << "," << p.y;
    }
    DrawQuad q;
    q.texture = t.get();
    q.transform = Affine::translation(8, 8);
    q.size = t->size();
    Renderer::instance().draw(target_, q);
    EXPECT_EQ(paintedBox(*target_.texture()), (PixelBox{8, 8, 12, 12}));
}

TEST_F(SpriteDrawing, SolidQuadFillsWithItsColour) {
    DrawQuad q;
    q.transform = Affine::translation(2.5f, 3);
    q.size = {4, 2};
    q.color = {0, 0, 255, 255};
    // Drawn straight into the target, without a sprite or a pass over the scene. The quad spans x
    // 2.5 to 6.5 and y 3 to 5, so columns 2 and 6 are half covered and the box ends at 7.
    Renderer::instance().draw(target_, q);
    const Texture& f = *target_.texture();
    EXPECT_TRUE(near(pixelAt(f, 4, 3), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixelAt(f, 2, 3), {0, 0, 128, 128}, 2));
    EXPECT_EQ(paintedBox(f), (PixelBox{2, 3, 7, 5}));
}
