// The first loading screen's bar, counter and buttons, frame by frame, in process (the event log
// carries neither texts nor positions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/routing.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/progress_timer.h"
#include "engine/text/label.h"
#include "game/game_routes.h"
#include "screens/loding_screen_zeltrix.h"

namespace {

constexpr float kFrame = 1.0f / 60;

template <class T>
T* findChild(const eng::Node* node, const std::string& fileName = {}) {
    for (eng::Node* child : node->getChildren()) {
        auto* found = dynamic_cast<T*>(child);
        if (!found) continue;
        if constexpr (std::is_same_v<T, eng::Sprite>) {
            if (found->getFileName() != fileName) continue;
        }
        return found;
    }
    return nullptr;
}

// What changed on one frame.
struct Tick {
    int frame;
    std::string text;
    float percentage;
};

class FirstLoadingFill : public ::testing::Test {
protected:
    void SetUp() override {
        installGameRoutes();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        scene_ = createRouteScene(Route::FirstLoading);
        ASSERT_TRUE(scene_);
        director.runWithScene(scene_);
        layer_ = scene_->getChildByTag(Loding_Screen_zeltrix::kLayerTag);
        ASSERT_TRUE(layer_);
    }
    void TearDown() override { eng::Director::reset(); }

    eng::Scene* scene_ = nullptr;
    eng::Node* layer_ = nullptr;
};

}  // namespace

TEST_F(FirstLoadingFill, CountsToAHundredWithTheBarThenBringsTheButtonsOnTheNextTick) {
    auto* label = findChild<eng::Label>(layer_);
    auto* bar = findChild<eng::ProgressTimer>(layer_);
    auto* play = findChild<eng::Sprite>(layer_, "play_g.png");
    auto* more = findChild<eng::Sprite>(layer_, "button_1.png");
    ASSERT_TRUE(label && bar && play && more);
    EXPECT_EQ(label->getString(), "0");
    EXPECT_EQ(label->getScaleX(), 0.0f);
    EXPECT_EQ(bar->getPercentage(), 0.0f);

    auto& director = eng::Director::instance();
    std::vector<Tick> ticks;
    std::string lastText = label->getString();
    int buttonsMoved = 0;  // the frame on which the buttons' slide starts
    for (int frame = 1; frame <= 9 * 60; ++frame) {
        director.mainLoop(kFrame);
        if (label->getString() != lastText) {
            lastText = label->getString();
            ticks.push_back({frame, lastText, bar->getPercentage()});
            EXPECT_EQ(label->getScaleX(), 1.0f) << lastText;
        }
        if (!buttonsMoved && play->getNumberOfRunningActions() > 0) buttonsMoved = frame;
    }
    ASSERT_EQ(ticks.size(), 50u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].text, std::to_string(2 * (i + 1)));
        // The bar moves in step with the counter: "100" and a full bar on the same tick.
        EXPECT_EQ(ticks[i].percentage, 2.0f * float(i + 1)) << ticks[i].text;
        if (i > 0) {
            EXPECT_EQ(ticks[i].frame - ticks[i - 1].frame, 6) << ticks[i].text;
        }
    }
    // The title's flip takes 2.5 s; the first tick comes 0.1 s later.
    EXPECT_NEAR(ticks.front().frame * kFrame, 2.6, 0.02);
    // The tick after "100" starts the buttons' slide, and they end where taps reach them.
    EXPECT_EQ(buttonsMoved, ticks.back().frame + 6);
    EXPECT_NEAR(play->getPositionX(), 367, 0.01);
    EXPECT_NEAR(play->getPositionY(), 118.2, 0.01);
    EXPECT_NEAR(more->getPositionX(), 641.62, 0.01);
    EXPECT_NEAR(more->getPositionY(), 118.6, 0.01);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    // The label shrinks away and hides once the buttons are on their way.
    EXPECT_FALSE(label->isVisible());
}
