// The level screen is built from the stage table: a table with a fifth stage shows a fifth card,
// the arrows reach it, the screen's pictures to decode hold its card, and a tap on it opens the
// fifth stage's screen, which its row names, and the stage finds its row; the list of every screen's
// pictures holds the fifth's under its row's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "app/stage_table.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "game/game_routes.h"
#include "game/stage_rows.h"
#include "screens/level_screen.h"
#include "stages/kit/stage_frame.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The fifth stage: it opens through the stage frame by its route's row, as every stage does.
class FifthStage : public ScreenLayer {
public:
    static inline const StageRow* opened = nullptr;
    bool init() override {
        if (!ScreenLayer::init()) return false;
        opened = &stageRowOf(Route::Lag_Mahendi);
        stageKit::openStage(this, *opened);
        return true;
    }
};

// The pictures the fifth stage opens with.
constexpr PictureRun kFifthPictures[] = {{"Spa_BG.png"}};

// The game's four stages and a fifth, with a card the others do not use and its own screen on the
// leg's route, which its row takes over in this table.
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
     .card = {"Level.png", "Level_text1.png", "Fifth", 0, 0, 0},
     .create = [] { return createSceneWithLayer<FifthStage>(); },
     .pictures = kFifthPictures},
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
        FifthStage::opened = nullptr;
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

TEST_F(LevelScreenRows, TheFifthCardIsDecodedAheadAndOpensTheFifthStage) {
    eng::Node* screen = open(5);
    const std::vector<std::string> pictures = routePictures(Route::Level);
    for (const std::string name : {"Level.png", "Level_thumb4.png", "Level_text4.png"})
        EXPECT_EQ(std::count(pictures.begin(), pictures.end(), name), 1) << name;
    // The first caption serves the first and the fifth card.
    EXPECT_EQ(std::count(pictures.begin(), pictures.end(), std::string("Level_text1.png")), 2);

    // Its route's screen and pictures are its row's, and the list of every screen's pictures (which
    // bride-sim --list-pictures prints for the web packs) has them once, under the row's name.
    EXPECT_EQ(routePictures(Route::Lag_Mahendi), std::vector<std::string>{"Spa_BG.png"});
    std::vector<std::string> listed;
    for (const RouteEntry& entry : installedRoutes())
        if (entry.route == Route::Lag_Mahendi) listed.push_back(entry.name);
    EXPECT_EQ(listed, std::vector<std::string>{"fifth"});
    auto* level = dynamic_cast<LevelScreen*>(screen);
    ASSERT_TRUE(level);
    level->Go_to_play(0);
    eng::Director::instance().mainLoop(kFrame);
    ASSERT_TRUE(FifthStage::opened);
    EXPECT_STREQ(FifthStage::opened->name, "fifth");
    EXPECT_EQ(Current_level, 5);
}
