// Row extents of pictures: right after loading and after any later write, so that drawing a canvas
// that changed since it was last shown never skips what was drawn into it.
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

struct Expected {
    int row, first, last;
    bool opaque;
};

void expectExtents(const Texture& t, std::initializer_list<Expected> rows) {
    const std::vector<RowExtent>& e = t.rowExtents();
    ASSERT_EQ(e.size(), size_t(t.height()));
    for (const Expected& x : rows) {
        const RowExtent& r = e[size_t(x.row)];
        if (x.first > x.last) {
            EXPECT_GT(r.first, r.last) << "row " << x.row << " should be clear";
        } else {
            EXPECT_EQ(r.first, x.first) << "row " << x.row;
            EXPECT_EQ(r.last, x.last) << "row " << x.row;
        }
        EXPECT_EQ(r.opaque, x.opaque) << "row " << x.row;
    }
}

}  // namespace

TEST(RowExtents, FollowThePixelsThroughEveryWrite) {
    // Rows from the top: 0 clear, 1 one texel of alpha 1 at 13, 2 translucent from 3 to 9, 3 opaque.
    Ptr<Texture> t = makeTexture(17, 4, [](int x, int y) {
        if (y == 1) return x == 13 ? Color4B{0, 0, 0, 1} : kClear;
        if (y == 2) return x >= 3 && x <= 9 ? Color4B{10, 20, 30, 200} : kClear;
        if (y == 3) return kRed;
        return kClear;
    });
    expectExtents(*t, {{0, 1, 0, false}, {1, 13, 13, false}, {2, 3, 9, false}, {3, 0, 16, true}});

    // Colour without alpha still counts: premultiplied texels with any non-zero channel are drawn.
    px::words(t->pixelsForRows(0, 1))[5] = px::pack(0, 7, 0, 0);
    expectExtents(*t, {{0, 5, 5, false}, {3, 0, 16, true}});

    // A write through the rows it names, then one through the whole picture.
    px::words(t->pixelsForRows(3, 4))[3 * 17 + 16] = px::pack(100, 0, 0, 100);
    expectExtents(*t, {{3, 0, 16, false}, {2, 3, 9, false}});
    uint32_t* all = px::words(t->pixels());
    std::fill(all + 17, all + 34, px::pack(1, 2, 3, 255));
    expectExtents(*t, {{1, 0, 16, true}, {0, 5, 5, false}});
}

TEST(RowExtents, ACanvasShownBeforeItIsDrawnIntoShowsWhatIsDrawnLater) {
    Director::instance().setFrameSize({40, 30});
    Scene* scene = Scene::create();
    RenderTexture* canvas = RenderTexture::create(40, 30);
    canvas->setPosition(20.3f, 15.6f);  // sampled, not copied
    scene->addChild(canvas);
    Director::instance().runWithScene(scene);
    RenderTarget frame = makeTarget(40, 30);
    renderFrame(frame, {0, 0, 0, 0});
    EXPECT_EQ(paintedBox(*frame.texture()), PixelBox{});

    Ptr<Texture> green = solidTexture(6, 4, kGreen);
    Sprite* dab = Sprite::createWithTexture(green.get());
    dab->setPosition(10, 10);
    canvas->begin();
    canvas->visitNode(dab);
    canvas->end();
    renderFrame(frame, {0, 0, 0, 0});
    EXPECT_TRUE(near(pixelAt(*frame.texture(), 10, 10), kGreen));

    // Erased again, the rows are clear once more and nothing shows.
    dab->setBlendFunc(BlendFunc::erase());
    canvas->begin();
    canvas->visitNode(dab);
    canvas->end();
    renderFrame(frame, {0, 0, 0, 0});
    EXPECT_EQ(paintedBox(*frame.texture()), PixelBox{});
    Director::reset();
}
