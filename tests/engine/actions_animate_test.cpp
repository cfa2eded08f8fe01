// Frame animation on a sprite: which picture shows when, and what is left at the end.
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/render/texture_cache.h"
#include "tests/engine/actions_fixture.h"

using namespace eng;

namespace {

// Puts four small textures into the shared cache under the names the tests use, and adds a sprite
// showing idle.png to the scene. The tests then tell the pictures apart by file name alone.
class AnimateTest : public ActionsTest {
protected:
    void SetUp() override {
        ActionsTest::SetUp();
        for (const char* name : {"idle.png", "f1.png", "f2.png", "f3.png"}) {
            auto* t = new Texture(4, 4);
            TextureCache::instance().put(name, t);
            // The texture was made with new, so this gives up the reference held here once the
            // cache has it.
            t->release();
        }
        sprite = Sprite::create("idle.png");
        scene->addChild(sprite);
    }
    void TearDown() override {
        // Takes things down in the reverse order of SetUp: the scene side first, then the
        // textures.
        ActionsTest::TearDown();
        TextureCache::instance().clear();
    }
    // Each picture lasts 0.1 s, which is 6 frames at 60 a second, so the whole animation takes 18.
    static Animation* threeFrames() { return Animation::create({"f1.png", "f2.png", "f3.png"}, 0.1f); }

    Sprite* sprite = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelayAndKeepsTheLast) {
    // Samples lie on both sides of each change: frame 5 is the last to show f1 and frame 6 the
    // first to show f2.
    const struct {
        int frame;
        const char* picture;
    } kExpected[] = {{1, "f1.png"}, {5, "f1.png"}, {6, "f2.png"}, {11, "f2.png"}, {12, "f3.png"}, {18, "f3.png"}};
    sprite->runAction(Animate::create(threeFrames()));
    int frame = 0;
    for (const auto& e : kExpected) {
        // The table holds absolute frame numbers, so only the difference from the previous row is
        // run.
        frames(e.frame - frame);
        frame = e.frame;
        EXPECT_EQ(sprite->getFileName(), e.picture) << "frame " << frame;
    }
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0);
    frames(5);
    EXPECT_EQ(sprite->getFileName(), "f3.png");
}

TEST_F(AnimateTest, RestoresTheOriginalPictureOnlyWhenAsked) {
    // The Ptr keeps the animation alive for both actions made from it, across the frames run in
    // between.
    Ptr<Animation> animation(threeFrames());
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation.get()));
    EXPECT_EQ(framesUntilIdle(sprite), 18);
    EXPECT_EQ(sprite->getFileName(), "idle.png");

    auto* early = Animate::create(animation.get());
    sprite->runAction(early);
    // Frame 7 is in the middle of f2, so this shows that stopping early restores the picture as
    // well as running to the end.
    frames(7);
    EXPECT_EQ(sprite->getFileName(), "f2.png");
    sprite->stopAction(early);
    EXPECT_EQ(sprite->getFileName(), "idle.png");
}

TEST_F(AnimateTest, RepeatedForeverStartsOverAtTheFirstFrame) {
    sprite->runAction(RepeatForever::create(Animate::create(threeFrames())));
    std::vector<std::string> seen;
    // Six samples cover two rounds. The third, at frame 18, already shows f1 because the next
    // round begins on the frame where the last one ends.
    for (int f = 0; f < 36; f += 6) {
        frames(6);
        seen.push_back(sprite->getFileName());
    }
    // Samples at frames 6, 12, ...: each lands on a frame boundary.
    EXPECT_EQ(seen, (std::vector<std::string>{"f2.png", "f3.png", "f1.png", "f2.png", "f3.png", "f1.png"}));
}

TEST_F(AnimateTest, OnANodeThatIsNoSpriteItJustTakesItsTime) {
    node->runAction(Animate::create(threeFrames()));
    EXPECT_EQ(framesUntilIdle(node), 18);
}

TEST_F(AnimateTest, WithoutFramesItEndsAtOnceAndChangesNothing) {
    sprite->runAction(Animate::create(Animation::create({}, 0.1f)));
    // Even an action with no length needs one step before it counts as finished.
    EXPECT_EQ(framesUntilIdle(sprite), 1);
    EXPECT_EQ(sprite->getFileName(), "idle.png");
}

}  // namespace
