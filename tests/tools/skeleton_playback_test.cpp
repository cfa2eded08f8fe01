// The generated bride skeleton played by the engine: both idle animations run, move the bride, blink
// in "Idle_EB", and end on the pose they start from, so the title screen's queue of them is seamless.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/file_lookup.h"
#include "engine/skeleton/skeleton_animation.h"

using namespace eng;

namespace {

constexpr float kFrame = 1.0f / 60;

class BrideSkeleton : public ::testing::TestWithParam<const char*> {
protected:
    // The bundled folder is set before the skeleton is created, because both of its files are
    // named without a path. A failed ASSERT here ends SetUp, and gtest then skips the test body,
    // so the tests may use bride_ without checking it.
    void SetUp() override {
        FileLookup::instance().setBundledFolder(BRIDE_ASSET_DIR);
        Scene* scene = Scene::create();
        Director::instance().runWithScene(scene);
        bride_ = SkeletonAnimation::createWithJsonFile("Girl.json", "Girl.atlas", 1);
        ASSERT_TRUE(bride_);
        ASSERT_TRUE(bride_->isLoaded());
        scene->addChild(bride_);
    }
    void TearDown() override { Director::reset(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
    }
    // Copies each bone's pose by value, so a snapshot keeps its numbers while later frames move
    // the skeleton.
    std::map<std::string, BonePose> pose() const {
        std::map<std::string, BonePose> out;
        for (const auto& bone : bride_->getData()->bones) out[bone.name] = *bride_->findBone(bone.name);
        return out;
    }
    // Gives the largest single change of any bone as one number. Scale differences count a
    // hundredfold, so a scale going from 1.00 to 1.02 weighs as much as a move of 2 units. Angles
    // are compared as plain numbers: 359 against 1 counts as 358. Both maps must hold the same
    // bones, as b.at throws on a missing name.
    static float difference(const std::map<std::string, BonePose>& a, const std::map<std::string, BonePose>& b) {
        float most = 0;
        for (const auto& [name, p] : a) {
            const BonePose& q = b.at(name);
            most = std::max({most, std::abs(p.x - q.x), std::abs(p.y - q.y), std::abs(p.rotation - q.rotation),
                             100 * std::abs(p.scaleX - q.scaleX), 100 * std::abs(p.scaleY - q.scaleY)});
        }
        return most;
    }

    SkeletonAnimation* bride_ = nullptr;
};

}  // namespace

TEST_P(BrideSkeleton, PlaysMovesAndEndsWhereItStarts) {
    const std::string name = GetParam();
    const auto& animations = bride_->getData()->animations;
    ASSERT_TRUE(animations.contains(name));
    const float duration = animations.at(name).duration;
    ASSERT_GT(duration, 1.0f);  // a few seconds of idling, not a twitch

    ASSERT_TRUE(bride_->setAnimation(0, name, true));
    // The first snapshot is taken after one frame, so it shows a pose the animation has set and
    // not the one from loading.
    frames(1);
    const auto start = pose();
    float furthest = 0;
    const int loop = int(std::lround(duration / kFrame));
    // Runs loop - 1 frames, and the single frame after the check completes the loop. A duration of
    // 2 s gives loop = 120: 119 frames here, then one more, which lands on the phase of the
    // snapshot.
    for (int i = 1; i < loop; ++i) {
        frames(1);
        furthest = std::max(furthest, difference(start, pose()));
    }
    EXPECT_GT(furthest, 1.0f) << "the bride should breathe and sway";
    frames(1);  // one whole loop after the first frame
    EXPECT_LT(difference(start, pose()), 0.05f) << "the loop should close on its first pose";
    EXPECT_EQ(bride_->getCurrentAnimationName(), name);
}

INSTANTIATE_TEST_SUITE_P(Idles, BrideSkeleton, ::testing::Values("Idle", "Idle_EB"));

TEST(BrideSkeletonBlink, OnlyIdleEbClosesTheEyes) {
    FileLookup::instance().setBundledFolder(BRIDE_ASSET_DIR);
    Scene* scene = Scene::create();
    Director::instance().runWithScene(scene);
    auto* bride = SkeletonAnimation::createWithJsonFile("Girl.json", "Girl.atlas", 1);
    ASSERT_TRUE(bride && bride->isLoaded());
    scene->addChild(bride);
    std::map<std::string, int> changes;
    for (const char* name : {"Idle", "Idle_EB"}) {
        bride->setAnimation(0, name, false);
        std::map<std::string, std::string> last;
        // The baseline is read after setAnimation and before the first frame, so an attachment
        // swapped in that frame counts as a change.
        for (const auto& slot : bride->getData()->slots) last[slot.name] = bride->getSlotAttachment(slot.name);
        const int n = int(std::lround(bride->getData()->animations.at(name).duration * 60));
        for (int i = 0; i < n; ++i) {
            Director::instance().mainLoop(1.0f / 60);
            for (auto& [slot, shown] : last) {
                const std::string now = bride->getSlotAttachment(slot);
                // Counts changes of attachment in any slot, so one blink gives at least two: one
                // on closing and one on opening.
                if (now != shown) ++changes[name];
                shown = now;
            }
        }
    }
    EXPECT_EQ(changes["Idle"], 0);
    EXPECT_GE(changes["Idle_EB"], 2);  // the eyes close and open again
    Director::reset();
}
