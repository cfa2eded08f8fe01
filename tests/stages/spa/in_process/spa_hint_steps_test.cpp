// The spa's hint step and step phase, which only show on screen (the hands and pulsing thumbnails),
// followed in process through page 1 and the page buttons.
#include <gtest/gtest.h>

#include <vector>

#include "app/routing.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "stages/spa/spa.h"
#include "tests/stages/support/spa_in_process.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

using namespace spaScripts;

class SpaHintSteps : public ::testing::Test, protected SpaInProcess {
protected:
    void SetUp() override { openSpa(); }
    void TearDown() override { closeSpa(); }
};

}  // namespace

TEST_F(SpaHintSteps, PageOneMovesFromSoapToShowerToTowelToTheNextButton) {
    EXPECT_EQ(step(), std::make_pair(1, 1));
    strokeFrom(kSoap, zigzag(0));
    EXPECT_EQ(step(), std::make_pair(2, 2));
    strokeFrom(kShower, zigzag(kShowerLift, 2));
    EXPECT_EQ(step(), std::make_pair(3, 3));
    strokeFrom(kTowel, towelRub());
    EXPECT_EQ(step(), std::make_pair(20, 4));
    // Soaping again starts the page's hints over, and finishing it moves them on again.
    strokeFrom(kSoap, zigzag(0));
    EXPECT_EQ(step(), std::make_pair(2, 2));
}

TEST_F(SpaHintSteps, TheShowerAndTowelOutOfOrderLeaveTheHintsWhereTheyAre) {
    strokeFrom(kShower, zigzag(kShowerLift, 2));
    EXPECT_EQ(step(), std::make_pair(1, 1));
    strokeFrom(kTowel, towelRub());
    EXPECT_EQ(step(), std::make_pair(1, 1));
}

TEST_F(SpaHintSteps, EveryPageStartsFromItsFirstStep) {
    const std::vector<std::pair<int, int>> pages = {{2, 4}, {3, 7}, {4, 10}, {5, 13}, {6, 16}};
    for (const auto& [page, hint] : pages) {
        tapAt(kNext);
        wait(0.8f);
        EXPECT_EQ(spa_->toolPage(), page);
        EXPECT_EQ(step(), std::make_pair(hint, 1)) << "page " << page;
    }
    // The next button is off on the last page; the previous one goes back, and a page's hints start
    // over from its first step.
    tapAt(kNext);
    wait(0.8f);
    EXPECT_EQ(spa_->toolPage(), 6);
    for (int page = 5; page >= 1; --page) {
        tapAt(kPrevious);
        wait(0.8f);
        EXPECT_EQ(spa_->toolPage(), page);
    }
    EXPECT_EQ(step(), std::make_pair(1, 1));
    tapAt(kPrevious);
    wait(0.8f);
    EXPECT_EQ(spa_->toolPage(), 1);
}
