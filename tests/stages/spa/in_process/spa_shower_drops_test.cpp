// The water drops under the shower, followed in process: their opacity is the wetness the face
// shows, and only the drops' own sprites tell it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "stages/spa/spa.h"
#include "tests/stages/support/spa_face_scripts.h"
#include "tests/stages/support/spa_in_process.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

using namespace spaScripts;

class SpaShowerDrops : public ::testing::Test, protected SpaInProcess {
protected:
    void SetUp() override { openSpa(); }
    void TearDown() override { closeSpa(); }

    // The drops' opacities, drop 0 first (they are the stage's only sprites of that picture).
    std::vector<int> drops() const {
        std::vector<int> out;
        for (eng::Node* child : spa_->getChildren())
            if (auto* s = dynamic_cast<eng::Sprite*>(child); s && s->getFileName() == "Spa_Water_drop.png")
                out.push_back(s->getOpacity());
        return out;
    }
    // The towel over drop 0 alone, a few moves: it dries that drop a little and leaves the rest.
    void dryDropZeroALittle(eng::Vec2 towel) {
        std::vector<eng::Vec2> overDropZero;
        for (int i = 0; i < 20; ++i) overDropZero.push_back({360.7f + float(i % 2) * 4, 548.44f});
        strokeFrom(towel, overDropZero);
    }
};

}  // namespace

// Showering a face the towel has half dried wets the dried drops again, one step a move, and leaves
// the drops still wet as they are.
TEST_F(SpaShowerDrops, RaisesEachDropFromItsOwnWetness) {
    strokeFrom(kShower, zigzag(kShowerLift, 2));
    ASSERT_EQ(drops(), std::vector<int>(Spa::kDropCount, 255));
    dryDropZeroALittle(kTowel);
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

// The steam condenses the same way: each drop one step a move from its own wetness.
TEST_F(SpaShowerDrops, SteamRaisesEachDropFromItsOwnWetness) {
    toPage(6);
    strokeFrom(kSteamer, spaFaceScripts::steamOverFace(250));
    // All wet; drop 0 one below full marks the finished step.
    const std::vector<int> wet = drops();
    ASSERT_EQ(wet.size(), size_t(Spa::kDropCount));
    ASSERT_GE(*std::min_element(wet.begin(), wet.end()), 254);
    dryDropZeroALittle(kPageSixTowel);
    const std::vector<int> before = drops();
    ASSERT_LT(before[0], 240);
    ASSERT_EQ(*std::max_element(before.begin(), before.end()), 255);

    constexpr int kMoves = 5;
    strokeFrom(kSteamer, spaFaceScripts::steamOverFace(kMoves));
    const std::vector<int> after = drops();
    for (int i = 0; i < Spa::kDropCount; ++i)
        EXPECT_EQ(after[size_t(i)], std::min(255, before[size_t(i)] + kMoves)) << "drop " << i;
}
