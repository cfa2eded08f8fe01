/*
 * Renders a blue 12x8 scene with a red band along its top, writes the frame as a PNG, then decodes
 * the file's bytes and compares the result with the frame. Writer and reader are thus tested as a
 * pair, and the two colours show up a file whose rows were written bottom first. The scene runs in
 * the shared director, which is reset after the test.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/png_reader.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_frame.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {
class Screenshot : public ::testing::Test {
protected:
    void TearDown() override { Director::reset(); }
};
}  // namespace

TEST_F(Screenshot, SmallSceneIsWrittenTopRowFirst) {
    Director::instance().setFrameSize({12, 8});
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({0, 0, 255, 255}));
    Ptr<Texture> red = solidTexture(12, 2, kRed);
    Sprite* banner = Sprite::createWithTexture(red.get());
    banner->setAnchorPoint({0, 1});
    banner->setPosition(0, 8);  // along the top edge
    scene->addChild(banner);
    Director::instance().runWithScene(scene);

    RenderTarget frame = makeTarget(12, 8);
    renderFrame(frame);
    TempFolder folder;
    const std::string path = (folder.path() / "shot.png").string();
    ASSERT_TRUE(writePng(*frame.texture(), path));

    const std::string bytes = readBytes(path);
    std::string error;
    Ptr<Texture> shot = decodePng(bytes, error);
    ASSERT_TRUE(shot) << error;
    ASSERT_EQ(shot->width(), 12);
    ASSERT_EQ(shot->height(), 8);
    const uint8_t* top = shot->pixels() + shot->offset(5, 0);
    const uint8_t* bottom = shot->pixels() + shot->offset(5, 7);
    EXPECT_TRUE(near({top[0], top[1], top[2], top[3]}, kRed));
    EXPECT_TRUE(near({bottom[0], bottom[1], bottom[2], bottom[3]}, kBlue));
    // The blue layer is opaque, so an exact match of all 384 bytes involves no rounding of
    // translucent colours.
    EXPECT_TRUE(std::equal(shot->pixels(), shot->pixels() + 12 * 8 * 4, frame.texture()->pixels()));
}
