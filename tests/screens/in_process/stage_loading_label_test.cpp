// The between-stage loading screen's label, frame by frame, in process (the event log does not
// carry texts).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/routing.h"
#include "app/shared_state.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/text/label.h"
#include "game/game_routes.h"

namespace {

constexpr float kFrame = 1.0f / 60;

struct Change {
    int frame;
    std::string text;
};

// Searches depth first and returns the first label met in child order, or null when the whole
// subtree has none.
eng::Label* findLabel(const eng::Node* node) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
        if (eng::Label* inner = findLabel(child)) return inner;
    }
    return nullptr;
}

class StageLoadingLabel : public ::testing::Test {
protected:
    // The director and LevelChooseVar outlive the fixture object, so both are put back for the
    // next test in this process.
    void TearDown() override {
        eng::Director::reset();
        LevelChooseVar = 0;
    }
};

}  // namespace

TEST_F(StageLoadingLabel, CountsInStepsOfTwoRightAlignedFromTheEighthTenthOfASecond) {
    LevelChooseVar = 0;  // no stage: the screen stays once the bar is full
    auto& director = eng::Director::instance();
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    installGameRoutes();
    eng::Scene* scene = createRouteScene(Route::StageLoading);
    ASSERT_TRUE(scene);
    director.runWithScene(scene);
    eng::Label* label = findLabel(scene);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->getString(), "0%");

    std::vector<Change> changes;
    std::string last = label->getString();
    // Seven seconds run past the last change at about 5.7 s, so a surplus change would break the
    // count of 50.
    for (int frame = 1; frame <= 7 * 60; ++frame) {
        director.mainLoop(kFrame);
        // The braces assign `last` while filling the record, so each distinct text is stored once
        // with its frame.
        if (label->getString() != last) changes.push_back({frame, last = label->getString()});
    }
    ASSERT_EQ(changes.size(), 50u);
    // Entry i holds 2 * (i + 1), padded to three digits: index 3 gives 8 with two spaces, index 4
    // gives 10 with one.
    EXPECT_EQ(changes.front().text, "  2%");
    EXPECT_EQ(changes[3].text, "  8%");
    EXPECT_EQ(changes[4].text, " 10%");
    EXPECT_EQ(changes.back().text, "100%");
    EXPECT_NEAR(changes.front().frame * kFrame, 0.8, 0.02);
    // 49 gaps of 6 frames are 294 frames, or 4.9 s after the first change at 0.8 s.
    EXPECT_NEAR(changes.back().frame * kFrame, 5.7, 0.03);
    for (size_t i = 1; i < changes.size(); ++i) EXPECT_EQ(changes[i].frame - changes[i - 1].frame, 6) << i;
    EXPECT_EQ(director.getRunningScene(), scene);
}
