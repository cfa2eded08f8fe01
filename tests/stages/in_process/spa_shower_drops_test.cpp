// The water drops under the shower, followed in process: their opacity is the wetness the face
// shows, and only the drops' own sprites tell it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/routing.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "stages/spa/spa.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

using namespace spa_scripts;

class SpaShowerDrops : public ::testing::Test {
protected:
    void SetUp() override {
        runner_.createView();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = createRouteScene(Route::Spa);
        ASSERT_TRUE(scene);
        director.runWithScene(scene);
        spa_ = dynamic_cast<Spa*>(scene->getChildren().front());
        ASSERT_TRUE(spa_);
        runner_.runFrames(30);
    }
    void TearDown() override { eng::Director::reset(); }

    void strokeFrom(eng::Vec2 from, const std::vector<eng::Vec2>& points) {
        runner_.touch(eng::TouchPhase::Began, from);
        for (eng::Vec2 p : points) runner_.touch(eng::TouchPhase::Moved, p);
        runner_.touch(eng::TouchPhase::Ended, points.back());
        runner_.runFrames(30);
    }
    // The drops' opacities, drop 0 first (they are the stage's only sprites of that picture).
    std::vector<int> drops() const {
        std::vector<int> out;
        for (eng::Node* child : spa_->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child); s && s->getFileName() == "Spa_Water_drop.png")
                out.push_back(s->getOpacity());
        return out;
    }

    eng::HeadlessRunner runner_{{768, 1024}};
    Spa* spa_ = nullptr;
};

}  // namespace

// Showering a face the towel has half dried wets the dried drops again, one step a move, and leaves
// the drops still wet as they are.
TEST_F(SpaShowerDrops, RaisesEachDropFromItsOwnWetness) {
    strokeFrom(kShower, zigzag(kShowerLift, 2));
    ASSERT_EQ(drops(), std::vector<int>(Spa::kDropCount, 255));
    // The towel over drop 0 alone, a few moves: it dries that drop a little.
    std::vector<eng::Vec2> overDropZero;
    for (int i = 0; i < 20; ++i) overDropZero.push_back({360.7f + float(i % 2) * 4, 548.44f});
    strokeFrom(kTowel, overDropZero);
    const std::vector<int> before = drops();
    ASSERT_EQ(before.size(), size_t(Spa::kDropCount));
    ASSERT_LT(before[0], 240);
    ASSERT_EQ(*std::max_element(before.begin(), before.end()), 255);

    constexpr int kMoves = 5;
    strokeFrom(kShower, std::vector<eng::Vec2>(kMoves, eng::Vec2{640, 300}));
    const std::vector<int> after = drops();
    for (int i = 0; i < Spa::kDropCount; ++i)
        EXPECT_EQ(after[size_t(i)], std::min(255, before[size_t(i)] + kMoves)) << "drop " << i;
}
