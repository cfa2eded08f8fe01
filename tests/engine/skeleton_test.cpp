/*
 * Checks that a skeleton is loaded from a JSON file and an atlas, posed by animations on numbered
 * tracks, and drawn as textured quads. The fixture writes a small puppet to disk, puts its page
 * texture in the cache and adds the skeleton to a running scene; the tests then step the director
 * in sixtieths of a second and read bones, slots and quads. Later cases damage one of the files
 * and expect an empty skeleton with a single line on stderr. Timing results depend on the whole
 * number of frames run, so the expected poses follow from the key times in the JSON text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_animation.h"

#include "asset_folder_test.h"
#include "tests/support/case_names.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A body standing on the root with an arm sticking out to the right and a hat that only an
// animation puts on.
const char* const kAtlas = "puppet.png\nbody 0 0 40 100\narm 40 0 30 10\n\nhat 40 10 20 20\n";

// Offsets are relative to the parent bone, so the arm's joint stands at (20, 100) from the root.
// The arm's rotate keys are listed with the later time first, so the loader has to cope with
// unsorted keys. "nod" gives no duration and ends with its last key at 0.5 s. "wave" and "nod" key
// different properties, which lets the track test run them together.
const char* const kJson = R"({
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "y": 100},
    {"name": "arm", "parent": "body", "x": 20}
  ],
  "slots": [
    {"name": "body", "bone": "body", "attachment": "body"},
    {"name": "arm", "bone": "arm", "attachment": "arm"},
    {"name": "hat", "bone": "body", "attachment": null}
  ],
  "attachments": {
    "body": {"body": {"y": 50}},
    "arm": {"arm": {"x": 15}},
    "hat": {"hat": {"y": 110, "width": 40, "height": 40}}
  },
  "animations": {
    "wave": {
      "duration": 1,
      "bones": {
        "arm": {"rotate": [{"time": 1, "angle": 90}, {"time": 0, "angle": 0}],
                "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 1, "x": 2, "y": 2}]},
        "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.5, "x": 10, "y": 0}]}
      },
      "slots": {"hat": {"attachment": [{"time": 0.4, "name": "hat"}]}}
    },
    "nod": {
      "bones": {"body": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -30}]}}
    },
    "bare": {
      "duration": 0.5,
      "slots": {"arm": {"attachment": [{"time": 0, "name": null}]}}
    }
  }
})";

class SkeletonTest : public eng::testing::AssetFolderTest {
protected:
    SkeletonTest() : AssetFolderTest("skeleton-test-") {}
    void SetUp() override {
        AssetFolderTest::SetUp();
        page_ = Ptr<Texture>::adopt(new Texture(64, 100));
        // The cache key is the page name from the first line of the atlas, so the texture is found
        // without a picture file on disk.
        TextureCache::instance().put("puppet.png", page_.get());
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    void TearDown() override {
        // scene_ is a plain pointer and must not be used once the director has been reset.
        Director::reset();
        TextureCache::instance().clear();
        AssetFolderTest::TearDown();
    }
    // Both files have to be written before the skeleton is created. Adding it to the running scene
    // is what lets `seconds` advance it and `drawnQuads` see it.
    SkeletonAnimation* puppet(float scale = 1) {
        writeFile("puppet.json", kJson);
        writeFile("puppet.atlas", kAtlas);
        SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("puppet.json", "puppet.atlas", scale);
        scene_->addChild(s);
        return s;
    }
    static void seconds(float s) {
        // Rounds to whole frames, so 0.4 s is 24 frames. A plain cast would lose a frame whenever
        // the product falls just short of a whole number.
        const int frames = static_cast<int>(std::lround(s * 60));
        for (int i = 0; i < frames; ++i) Director::instance().mainLoop(1.0f / 60);
    }
    std::vector<DrawQuad> drawnQuads() {
        RenderQueue queue;
        Director::instance().visitScene(queue);
        // Returned by value, so the quads outlive the local queue.
        return queue.quads();
    }
    // Takes the middle of the quad in its own coordinates, (15, 5) for the 30 by 10 arm, and maps
    // it into the scene.
    static Vec2 centre(const DrawQuad& q) { return q.transform.apply({q.size.width / 2, q.size.height / 2}); }

    Ptr<Texture> page_;
    Scene* scene_ = nullptr;
};

TEST_F(SkeletonTest, SetupPoseDrawsSlotsInOrderFromAtlasRegions) {
    SkeletonAnimation* s = puppet();
    s->setPosition(300, 200);
    ASSERT_TRUE(s->isLoaded());
    EXPECT_EQ(s->getData()->bones.size(), 3u);
    EXPECT_EQ(s->getSlotAttachment("hat"), "");

    const std::vector<DrawQuad> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 2u);  // the hat is off in the setup pose
    EXPECT_EQ(quads[0].texture, page_.get());
    EXPECT_EQ(quads[0].source, Rect(0, 0, 40, 100));
    EXPECT_EQ(quads[0].size, Size(40, 100));
    EXPECT_EQ(quads[1].source, Rect(40, 0, 30, 10));
    // Node position, bone offsets and attachment offset add up: the body's centre is at height 200
    // + 100 + 50 = 350. The arm bone adds no height of its own, so the arm stays at 300.
    const Vec2 body = centre(quads[0]);
    EXPECT_NEAR(body.x, 300, 1e-3);
    EXPECT_NEAR(body.y, 200 + 100 + 50, 1e-3);
    const Vec2 arm = centre(quads[1]);
    EXPECT_NEAR(arm.x, 300 + 20 + 15, 1e-3);
    EXPECT_NEAR(arm.y, 300, 1e-3);
}

TEST_F(SkeletonTest, ScaleShrinksLengthsAndPictures) {
    SkeletonAnimation* s = puppet(0.5f);
    const std::vector<DrawQuad> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 2u);
    const Vec2 arm = centre(quads[1]);
    EXPECT_NEAR(arm.x, (20 + 15) * 0.5f, 1e-3);
    EXPECT_NEAR(arm.y, 50, 1e-3);
    // The quad keeps its size of 30 by 10 and the transform carries the scale, so (30, 5) is the
    // middle of its right edge.
    const Vec2 right = quads[1].transform.apply({30, 5});
    EXPECT_NEAR(right.x - arm.x, 7.5f, 1e-3);  // half of the 30-unit arm, halved
    EXPECT_TRUE(s->isLoaded());
}

struct PoseCase {
    float time;
    float armAngle;  // counter-clockwise
    float armScale;
    float bodyX;
    // Attachment expected in the hat slot, empty while the hat is off.
    const char* hat;
};
void PrintTo(const PoseCase& c, std::ostream* os) { *os << "at " << c.time << " s"; }

class SkeletonPoseTest : public SkeletonTest, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(SkeletonPoseTest, KeysInterpolateLinearlyAndHoldAfterTheEnd) {
    const PoseCase& c = GetParam();
    SkeletonAnimation* s = puppet();
    ASSERT_TRUE(s->setAnimation(0, "wave", false));
    seconds(c.time);
    const BonePose* arm = s->findBone("arm");
    const BonePose* body = s->findBone("body");
    // Stops the test here if the bone is missing, before the pointer is used.
    ASSERT_NE(arm, nullptr);
    // At 0.25 s the arm is a quarter of the way through its keys, giving 90 / 4 = 22.5 degrees and
    // a scale of 1.25. The body is halfway to its key at 0.5 s, so its x is 5.
    EXPECT_NEAR(arm->rotation, c.armAngle, 0.01f);
    EXPECT_NEAR(arm->scaleX, c.armScale, 1e-3f);
    EXPECT_NEAR(body->x, c.bodyX, 1e-3f);
    EXPECT_EQ(s->getSlotAttachment("hat"), c.hat);
    // The arm's tip (10 units along the bone) turns counter-clockwise about its joint at (body x + 20, 100).
    const Vec2 tip = arm->world.apply({10, 0});
    const float rad = c.armAngle * 3.14159265f / 180;
    // At 0.5 s the body is at x 10, the angle is 45 and the scale 1.5, so the tip lies at 10 + 20
    // + 15 * 0.707 = 40.6 across and 110.6 up.
    EXPECT_NEAR(tip.x, c.bodyX + 20 + 10 * c.armScale * std::cos(rad), 1e-2);
    EXPECT_NEAR(tip.y, 100 + 10 * c.armScale * std::sin(rad), 1e-2);
}

// The hat comes on at 0.4 s; the body's move ends at 0.5 s, the arm's keys at 1 s.
INSTANTIATE_TEST_SUITE_P(Times, SkeletonPoseTest,
                         ::testing::Values(PoseCase{0, 0, 1, 0, ""}, PoseCase{0.25f, 22.5f, 1.25f, 5, ""},
                                           PoseCase{0.5f, 45, 1.5f, 10, "hat"},
                                           PoseCase{0.75f, 67.5f, 1.75f, 10, "hat"}, PoseCase{2, 90, 2, 10, "hat"}),
                         caseNames::Printed());

TEST_F(SkeletonTest, QueuedAnimationStartsAfterTheCurrentOneEndsPlusItsDelay) {
    SkeletonAnimation* s = puppet();
    ASSERT_TRUE(s->setAnimation(0, "nod", false));  // 0.5 s: its duration is its last key
    // The delay counts from the end of nod, so wave starts at 0.5 + 0.25 = 0.75 s.
    ASSERT_TRUE(s->addAnimation(0, "wave", false, 0.25f));
    // The count covers only waiting animations, not the one playing.
    EXPECT_EQ(s->getQueuedAnimationCount(0), 1u);
    seconds(0.25f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "nod");
    seconds(0.4f);  // 0.65 s: nod has ended, wave waits out its delay
    EXPECT_EQ(s->getCurrentAnimationName(0), "");
    EXPECT_NEAR(s->findBone("body")->rotation, -30, 1e-3);  // nod's last pose holds
    seconds(0.25f);  // 0.9 s: wave is 0.15 s in
    EXPECT_EQ(s->getCurrentAnimationName(0), "wave");
    // 0.15 s into wave the arm has turned 0.15 * 90 = 13.5 degrees.
    EXPECT_NEAR(s->findBone("arm")->rotation, 13.5f, 0.1f);
    EXPECT_NEAR(s->findBone("body")->rotation, 0, 1e-3);  // nod no longer keys the body
    seconds(1.0f);  // wave over, nothing queued: its last pose holds
    EXPECT_EQ(s->getCurrentAnimationName(0), "");
    EXPECT_NEAR(s->findBone("arm")->rotation, 90, 1e-3);
}

TEST_F(SkeletonTest, NonLoopingAnimationsInAQueuePlayBackToBack) {
    SkeletonAnimation* s = puppet();
    s->clearTracks();
    ASSERT_TRUE(s->addAnimation(0, "nod", false));
    EXPECT_EQ(s->getCurrentAnimationName(0), "nod");  // an idle track starts at once
    ASSERT_TRUE(s->addAnimation(0, "bare", false));
    ASSERT_TRUE(s->addAnimation(0, "nod", false));
    // nod runs to 0.5 s, bare to 1.0 s, and then nod again. The checks fall at 0.6 s and 1.1 s, a
    // tenth of a second into the second and third entries.
    seconds(0.6f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "bare");
    EXPECT_EQ(s->getSlotAttachment("arm"), "");
    EXPECT_EQ(drawnQuads().size(), 1u);  // the arm is hidden
    seconds(0.5f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "nod");
    EXPECT_EQ(s->getSlotAttachment("arm"), "arm");  // back to the setup attachment
    EXPECT_EQ(s->getQueuedAnimationCount(0), 0u);
}

TEST_F(SkeletonTest, LoopingAnimationRepeatsAndHandsOverAtTheEndOfItsPass) {
    SkeletonAnimation* s = puppet();
    ASSERT_TRUE(s->setAnimation(0, "nod", true));
    seconds(0.75f);
    EXPECT_NEAR(s->findBone("body")->rotation, -15, 0.05f);  // halfway through the second pass
    seconds(5.0f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "nod");
    // 5.75 s: 0.25 s into a pass; queued wave starts when this pass ends at 6.0 s.
    ASSERT_TRUE(s->addAnimation(0, "wave", false, 0));
    seconds(0.2f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "nod");
    // Now at 6.05 s, just past the end of the pass.
    seconds(0.1f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "wave");
}

TEST_F(SkeletonTest, ClearedTrackHoldsItsPoseAndTracksLayer) {
    SkeletonAnimation* s = puppet();
    ASSERT_TRUE(s->setAnimation(0, "wave", false));
    // wave turns the arm and shifts the body, nod turns the body, so neither track overwrites the
    // other.
    ASSERT_TRUE(s->setAnimation(1, "nod", false));
    seconds(0.25f);
    EXPECT_NEAR(s->findBone("arm")->rotation, 22.5f, 0.01f);  // from track 0
    EXPECT_NEAR(s->findBone("body")->rotation, -15, 0.01f);   // from track 1
    s->clearTrack(1);
    EXPECT_EQ(s->getCurrentAnimationName(1), "");
    EXPECT_EQ(s->getCurrentAnimationName(0), "wave");
    seconds(0.25f);
    // The body stays at the angle it had when its track was cleared; with nod still running it
    // would have reached -30 by now.
    EXPECT_NEAR(s->findBone("body")->rotation, -15, 0.01f);
    EXPECT_NEAR(s->findBone("arm")->rotation, 45, 0.01f);
    s->clearTracks();
    seconds(0.5f);
    // wave would have brought the arm to 90 degrees by this time, so 45 shows that clearing all
    // tracks froze the pose.
    EXPECT_NEAR(s->findBone("arm")->rotation, 45, 0.01f);
    EXPECT_EQ(s->getCurrentAnimationName(0), "");
}

TEST_F(SkeletonTest, UnknownAnimationIsRefusedAndReportedOnce) {
    SkeletonAnimation* s = puppet();
    ASSERT_TRUE(s->setAnimation(0, "nod", true));
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s->setAnimation(0, "dance", true));
    // The second request for the same unknown name is refused as well but adds no further line.
    // Neither request may disturb the animation already playing or the queue.
    EXPECT_FALSE(s->addAnimation(0, "dance", false, 0));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("dance"), std::string::npos);
    EXPECT_EQ(s->getCurrentAnimationName(0), "nod");
    EXPECT_EQ(s->getQueuedAnimationCount(0), 0u);
}

struct BrokenCase {
    const char* name;
    std::string json;
    std::string atlas;
    // Text that must appear somewhere in the error line, not the whole line.
    const char* reason;
};

// Changes the first occurrence only. A text that is not found fails the expectation, so an edit to
// kJson cannot quietly turn a broken case into a valid one.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class SkeletonBrokenTest : public SkeletonTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SkeletonBrokenTest, BrokenFilesGiveAnEmptySkeletonAndOneLine) {
    const BrokenCase& c = GetParam();
    writeFile("broken.json", c.json);
    writeFile("broken.atlas", c.atlas);
    ::testing::internal::CaptureStderr();
    SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("broken.json", "broken.atlas", 1);
    // Creation returns an object even when loading fails, so callers can add it to a scene and
    // call it as usual.
    ASSERT_NE(s, nullptr);
    scene_->addChild(s);
    // Repeated requests on an empty skeleton must print nothing: the single line allowed below is
    // the one that gives the reason for the failed load.
    for (int i = 0; i < 50; ++i) s->addAnimation(0, "nod", false, 0);
    s->setAnimation(0, "wave", true);
    // Runs 30 frames so that updating the empty skeleton is covered as well as creating it.
    seconds(0.5f);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(s->isLoaded());
    EXPECT_TRUE(drawnQuads().empty());
    EXPECT_EQ(s->getCurrentAnimationName(0), "");
    EXPECT_EQ(s->findBone("arm"), nullptr);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SkeletonBrokenTest,
    ::testing::Values(
        BrokenCase{"truncated_json", std::string(kJson).substr(0, 200), kAtlas, "not valid JSON"},
        BrokenCase{"bones_not_array", R"({"bones": {"name": "root"}})", kAtlas, "bones must be an array"},
        BrokenCase{"no_bones", R"({"slots": []})", kAtlas, "bones is missing"},
        BrokenCase{"unknown_parent", replaced(kJson, "\"parent\": \"body\"", "\"parent\": \"leg\""), kAtlas,
                   "parent leg is not an earlier bone"},
        BrokenCase{"number_as_text", replaced(kJson, "\"y\": 100}", "\"y\": \"high\"}"), kAtlas,
                   "bones[1].y must be a number"},
        BrokenCase{"slot_on_missing_bone", replaced(kJson, "\"bone\": \"arm\"", "\"bone\": \"wing\""), kAtlas,
                   "bone wing does not exist"},
        BrokenCase{"region_not_in_atlas", kJson, "puppet.png\nbody 0 0 40 100\narm 40 0 30 10\n",
                   "region hat is not in the atlas"},
        BrokenCase{"animation_unknown_attachment",
                   replaced(kJson, "\"time\": 0.4, \"name\": \"hat\"", "\"time\": 0.4, \"name\": \"cap\""), kAtlas,
                   "attachment cap is not defined"},
        BrokenCase{"atlas_bad_line", kJson, "puppet.png\nbody 0 0 forty 100\n", "line 2"},
        BrokenCase{"atlas_empty", kJson, "", "no page picture"},
        BrokenCase{"atlas_short_line", kJson, "puppet.png\nbody 0 0 40\n", "expected"},
        // Control bytes of a damaged file are quoted escaped, never sent to the terminal as they are.
        BrokenCase{"atlas_control_bytes", kJson, "puppet.png\nbody 0 0 4\x1b[31m0 100\n",
                   "\"4\\x1b[31m0\" is not a whole number"},
        BrokenCase{"json_control_bytes", replaced(kJson, "\"parent\": \"body\"", "\"parent\": \"l\\u001beg\""),
                   kAtlas, "parent l\\x1beg is not an earlier bone"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(SkeletonTest, MissingFilesAreLoggedAndGiveAnEmptySkeleton) {
    // The atlas exists, so the absent JSON file is the only thing to report.
    writeFile("only.atlas", kAtlas);
    ::testing::internal::CaptureStderr();
    SkeletonAnimation* s = SkeletonAnimation::createWithJsonFile("absent.json", "only.atlas", 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isLoaded());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    // The missing file shows up twice, once on stderr and once in the event log.
    ASSERT_EQ(log_.size(), 1u);
    // The leading space allows for the time stamp that comes before the word in a log line.
    EXPECT_NE(log_[0].find(" missing absent.json"), std::string::npos) << log_[0];
}

}  // namespace
