// The level screen is built from the stage table: a table with a fifth stage shows a fifth card,
// and the arrows reach it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/stage_table.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "game/game_routes.h"
#include "game/stage_rows.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The game's four stages and a fifth, on a route of its own with a card the others do not use.
constexpr StageRow kFiveStages[] = {
    kStageRows[0],
    kStageRows[1],
    kStageRows[2],
    kStageRows[3],
    {.route = Route::Lag_Mahendi,
     .level = 5,
     .name = "fifth",
     .scene = "Lag_Mahendi",
     .analytics = {"FifthView", "FifthViewStart", "FifthViewEnd"},
     .next = std::nullopt,
     .card = {"Level.png", "Level_text1.png", "Fifth", 0, 0, 0}},
};

std::vector<eng::Sprite*> spritesOf(const eng::Node* node, const std::string& fileName) {
    std::vector<eng::Sprite*> found;
    for (eng::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<eng::Sprite*>(child); sprite && sprite->getFileName() == fileName)
            found.push_back(sprite);
    return found;
}

class LevelScreenRows : public ::testing::Test {
protected:
    eng::Node* open(int level) {
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        installGameRoutes();
        installStageTable(kFiveStages);
        Current_level = level;
        eng::Scene* scene = createRouteScene(Route::Level);
        director.runWithScene(scene);
        for (int frame = 0; frame < 60; ++frame) director.mainLoop(kFrame);
        return scene->getChildren().front();
    }
    void TearDown() override {
        eng::Director::reset();
        installGameRoutes();
        Current_level = 1;
    }
};

}  // namespace

TEST_F(LevelScreenRows, AFifthRowIsAFifthCardTheNextArrowReaches) {
    const struct {
        int level;
        uint8_t previous, next;  // the arrows' opacities: 255 enabled, 150 disabled
    } cases[] = {{4, 255, 255}, {5, 255, 150}};
    for (const auto& c : cases) {
        SCOPED_TRACE("current level " + std::to_string(c.level));
        eng::Node* screen = open(c.level);
        const std::vector<eng::Sprite*> fifth = spritesOf(screen, "Level.png");
        ASSERT_EQ(fifth.size(), 1u);
        // Every card has its caption, the fifth too.
        ASSERT_EQ(fifth.front()->getChildren().size(), 1u);
        const auto* caption = dynamic_cast<const eng::Sprite*>(fifth.front()->getChildren().front());
        ASSERT_TRUE(caption);
        EXPECT_EQ(caption->getFileName(), "Level_text1.png");
        // The current card has slid to the middle; the fifth waits on the right until it is current.
        const float middle = eng::Director::instance().getWinSize().width / 2;
        EXPECT_EQ(fifth.front()->getPositionX() == middle, c.level == 5);
        ASSERT_EQ(spritesOf(screen, "L_prev.png").size(), 1u);
        ASSERT_EQ(spritesOf(screen, "L_next.png").size(), 1u);
        EXPECT_EQ(spritesOf(screen, "L_prev.png").front()->getOpacity(), c.previous);
        EXPECT_EQ(spritesOf(screen, "L_next.png").front()->getOpacity(), c.next);
        TearDown();
    }
}
