#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/png_reader.h"
#include "tests/app/support/sim_harness.h"
#include "tests/support/case_names.h"

namespace {
constexpr const char* kPlay = "367 118.2";
constexpr const char* kMore = "641.62 118.6";
}  // namespace

// The bar starts 2.5 s after launch and ticks every 0.1 s: 50 ticks to 100, and the tick after
// brings the buttons in (7.6 s). Until then they lie off screen and taps at their places do nothing.
struct TapCase {
    double at;         // seconds after launch
    bool reachesPlay;  // the play button has arrived under the finger
};

void PrintTo(const TapCase& c, std::ostream* os) { *os << "tap at " << c.at << " s"; }

class LoadingPlayTap : public ::testing::TestWithParam<TapCase> {};

TEST_P(LoadingPlayTap, OnlyAnArrivedPlayButtonLeadsToTheTitle) {
    const SimResult r = runSim("wait " + std::to_string(GetParam().at) + "\ntap " + kPlay + "\nwait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    if (GetParam().reachesPlay) {
        ASSERT_TRUE(r.inOrder({"ad ShowAlertAD", "sfx play button_sound.mp3 id=1", "scene MainScreen"}))
            << ::testing::PrintToString(r.texts("sfx"));
    } else {
        EXPECT_FALSE(r.find("scene MainScreen"));
        EXPECT_FALSE(r.find("ad ShowAlertAD"));
        EXPECT_FALSE(r.findPrefix("sfx play button_sound.mp3"));
    }
}

INSTANTIATE_TEST_SUITE_P(Times, LoadingPlayTap,
                         ::testing::Values(TapCase{1.0, false}, TapCase{5.0, false}, TapCase{7.55, false},
                                           TapCase{8.7, true}, TapCase{12.0, true}),
                         caseNames::Printed());

TEST(LoadingScreen, MoreGamesButtonAsksForMoreAppsOnceItArrived) {
    const SimResult before = runSim(std::string("wait 6\ntap ") + kMore + "\n");
    EXPECT_FALSE(before.find("ad moreApps"));
    const SimResult after = runSim(std::string("wait 8.8\ntap ") + kMore + "\nwait 0.2\n");
    ASSERT_EQ(after.exitCode, 0) << after.errors;
    EXPECT_TRUE(after.inOrder({"sfx play button_sound.mp3 id=1", "ad moreApps"}));
    EXPECT_FALSE(after.find("scene MainScreen"));
}

TEST(LoadingScreen, RunsTheBannerCheckAndHidesTheRectangleBannerWhenBuilt) {
    const SimResult r = runSim("wait 0.1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.find("ad rectangleBannerHide"));
    // The first loading screen sends nothing to analytics.
    EXPECT_TRUE(r.texts("analytics").empty()) << ::testing::PrintToString(r.texts("analytics"));
}

namespace {

eng::Ptr<eng::Texture> readShot(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    return eng::decodePng(bytes.str(), error);
}

}  // namespace

// The counter is centred on x = 375. Its text changes between frames, and a label placed by the box
// of its previous text would be drawn off centre; the frames are compared with one taken after the
// counter has gone, so only the counter's own pixels differ in its band.
TEST(LoadingScreen, CounterIsDrawnCentredOnItsPlace) {
    const auto shots = std::filesystem::temp_directory_path() / ("bride-counter-" + std::to_string(getpid()));
    std::filesystem::remove_all(shots);
    const SimResult r = runSim("wait 3.0\nshot eight.png\nwait 2.0\nshot fifty.png\nwait 3.5\nshot gone.png\n",
                               {"--shots", shots.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto gone = readShot(shots / "gone.png");
    ASSERT_TRUE(gone);
    for (const char* name : {"eight.png", "fifty.png"}) {
        const auto counter = readShot(shots / name);
        ASSERT_TRUE(counter) << name;
        ASSERT_EQ(counter->size().width, gone->size().width);
        // Rows 1024 - 434 to 1024 - 384: the counter's band, clear of the bar just below it.
        int left = counter->width(), right = -1;
        for (int y = 590; y < 640; ++y)
            for (int x = 0; x < counter->width(); ++x) {
                const size_t at = counter->offset(x, y);
                if (std::equal(counter->pixels() + at, counter->pixels() + at + 4, gone->pixels() + at)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        ASSERT_LE(left, right) << name << ": the counter is not on screen";
        EXPECT_NEAR((left + right + 1) / 2.0, 375, 2.0) << name;
    }
    std::filesystem::remove_all(shots);
}
