// The host may recreate its activity and launch the game again in the same process.
#include <gtest/gtest.h>

#include <string>

#include "app/app_delegate.h"
#include "app/app_host.h"
#include "app/shared_state.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/recording_audio.h"
#include "game/game_routes.h"

namespace {

// The headless view, counting how often the game asks for one.
class CountingHost : public AppHost {
public:
    explicit CountingHost(eng::HeadlessRunner& runner) : runner_(runner) {}
    bool hasView() const override { return runner_.hasView(); }
    void createView(const std::string& /*name*/) override {
        ++viewsCreated;
        runner_.createView();
    }
    void setDisplayStats(bool /*shown*/) override {}
    void stopAnimation() override { runner_.stopAnimation(); }
    void startAnimation() override { runner_.startAnimation(); }
    platform::AnalyticsClient* createAnalyticsClient() override { return nullptr; }
    bool showsOutboundButtons() const override { return true; }

    int viewsCreated = 0;

private:
    eng::HeadlessRunner& runner_;
};

class Relaunch : public ::testing::Test {
protected:
    void SetUp() override {
        installGameRoutes();
        eng::Audio::setImplementation(eng::makeSilentAudio());
    }
    void TearDown() override {
        eng::Director::reset();
        ResolutionSize = {0, 0};
        Device_Resosultion_Height = 0;
    }
};

}  // namespace

TEST_F(Relaunch, KeepsTheOneViewAndStillRecordsTheSurfaceInPixels) {
    eng::HeadlessRunner runner({1080, 1920});
    CountingHost host(runner);
    ASSERT_TRUE(applicationEntryPoint(host).applicationDidFinishLaunching());
    runner.runFrames(2);

    // By now the design size is set, so the window size the engine reports is 768 x 1024.
    ASSERT_TRUE(applicationEntryPoint(host).applicationDidFinishLaunching());
    runner.runFrames(2);

    EXPECT_EQ(host.viewsCreated, 1);
    EXPECT_EQ(ResolutionSize, (eng::Size{1080, 1920}));
    EXPECT_EQ(Device_Resosultion_Height, 1920);
    EXPECT_EQ(eng::Director::instance().getWinSize(), (eng::Size{768, 1024}));
}
