// The route table's picture rows against the screens themselves: each screen of the game is built
// with nothing cached and run for its first second, and every picture it asks for must be in its
// row, and everything in its row must have been asked for. A row that falls behind its screen would
// leave that screen's pictures to be decoded in the frame that builds it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/routing.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "game/game_routes.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFirstSecond = 60;

std::string listed(const std::set<std::string>& names) {
    std::string s;
    for (const std::string& n : names) s += " " + n;
    return s;
}

class ScreenPictures : public ::testing::Test {
protected:
    void TearDown() override {
        eng::TextureCache::instance().setRequestListener(nullptr);
        eng::TextureCache::instance().clear();
        eng::Director::reset();
    }
};

}  // namespace

TEST_F(ScreenPictures, EveryScreenAsksForExactlyThePicturesOfItsRow) {
    installGameRoutes();
    auto& cache = eng::TextureCache::instance();
    std::set<std::string> asked;
    cache.setRequestListener([&](const std::string& name) { asked.insert(name); });
    ASSERT_FALSE(installedRoutes().empty());
    for (const RouteEntry& entry : installedRoutes()) {
        const int route = static_cast<int>(entry.route);
        cache.clear();
        asked.clear();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = createRouteScene(entry.route);
        ASSERT_TRUE(scene) << "route " << route;
        director.runWithScene(scene);
        for (int i = 0; i < kFirstSecond; ++i) director.mainLoop(kFrame);
        eng::Director::reset();

        const std::vector<std::string> names = routePictures(entry.route);
        const std::set<std::string> row(names.begin(), names.end());
        EXPECT_EQ(row.size(), names.size()) << "route " << route << " lists a picture twice";
        std::set<std::string> notInRow, neverAsked;
        for (const std::string& n : asked)
            if (!row.count(n)) notInRow.insert(n);
        for (const std::string& n : row)
            if (!asked.count(n)) neverAsked.insert(n);
        EXPECT_TRUE(notInRow.empty()) << "route " << route << " asked for pictures not in its row:" << listed(notInRow);
        EXPECT_TRUE(neverAsked.empty()) << "route " << route << " never asked for:" << listed(neverAsked);
        EXPECT_FALSE(asked.empty()) << "route " << route;
    }
}
