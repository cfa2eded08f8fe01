// The between-stage loading screen where the stage's data comes apart (the web page's packs): its
// bar goes no further than the data has come, and the stage opens once all of it is there.
#include <gtest/gtest.h>

#include <string>

#include "app/routing.h"
#include "app/shared_state.h"
#include "app/stage_data.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/text/label.h"
#include "game/game_routes.h"

namespace {

constexpr float kFrame = 1.0f / 60;
float arrived = 1;  // of every stage's data

eng::Label* findLabel(const eng::Node* node) {
    for (eng::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<eng::Label*>(child)) return label;
        if (eng::Label* inner = findLabel(child)) return inner;
    }
    return nullptr;
}

struct WaitCase {
    float arrived;
    const char* shown;  // the label while it waits
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.arrived << " arrived"; }

class StageDataWait : public ::testing::TestWithParam<WaitCase> {
protected:
    void TearDown() override {
        eng::Director::reset();
        setStageDataProgress(nullptr);
        LevelChooseVar = 0;
    }
};

}  // namespace

TEST_P(StageDataWait, TheBarWaitsForTheStagesDataThenTheStageOpens) {
    arrived = GetParam().arrived;
    setStageDataProgress([](Route) { return arrived; });
    LevelChooseVar = 2;
    auto& director = eng::Director::instance();
    director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    installGameRoutes();
    eng::Scene* scene = createRouteScene(Route::StageLoading);
    ASSERT_TRUE(scene);
    director.runWithScene(scene);
    eng::Label* label = findLabel(scene);
    ASSERT_TRUE(label);

    // Twice the time a full bar takes: it stays where the data has come.
    for (int frame = 0; frame < 12 * 60; ++frame) director.mainLoop(kFrame);
    EXPECT_EQ(label->getString(), GetParam().shown);
    EXPECT_EQ(director.getRunningScene(), scene);

    arrived = 1;
    for (int frame = 0; frame < 6 * 60 && director.getRunningScene() == scene; ++frame) director.mainLoop(kFrame);
    EXPECT_NE(director.getRunningScene(), scene) << "the stage did not open once its data was there";
}

INSTANTIATE_TEST_SUITE_P(Arrived, StageDataWait,
                         ::testing::Values(WaitCase{0, "0%"}, WaitCase{0.5f, " 50%"}, WaitCase{0.99f, " 98%"}));
