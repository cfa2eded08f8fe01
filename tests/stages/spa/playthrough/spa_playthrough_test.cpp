// The spa played through from the level screen to the stage after it, as a child would play it:
// pages 1 to 4 washed (soap or mask, shower, towel), the tools of pages 5 and 6 picked and put back,
// then the done button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/stages/support/spa_scripts.h"

using namespace spaScripts;

namespace {

constexpr const char* kSparkle = "sfx play object_tap_sparkle.mp3";

size_t countPrefix(const SimResult& r, const std::string& prefix, size_t from) {
    size_t n = 0;
    for (size_t i = from; i < r.lines.size(); ++i) n += r.lines[i].text().starts_with(prefix);
    return n;
}

std::vector<std::string> teeemps(const SimResult& r) {
    std::vector<std::string> out;
    for (const auto& t : r.texts("log"))
        if (t.starts_with("log teeemp")) out.push_back(t.substr(4));
    return out;
}

}  // namespace

TEST(SpaPlayThrough, PagesWashedAndEveryToolPickedLeadThroughTheDoneButtonToMakeup) {
    const SimResult r = runSim(toSpa() + playAllPages() + "wait 1.0\n" + tap(kDoneButton) + "wait 7\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({"scene LevelScreen", "ad interstitialAd", "analytics screen SpaView",
                           "analytics event SpaViewStart", "ad bannerAdTop", "log run ", "scene Spa"}));
    const auto spa = r.find("scene Spa");
    ASSERT_TRUE(spa);

    // Each page's rub, rinse and dry: its working sound starts, then its sparkle, in that order.
    // The page 5 and 6 picks do no work and sparkle nothing.
    EXPECT_EQ(countPrefix(r, kSparkle, *spa), 12u);
    size_t from = *spa;
    for (int page = 1; page <= 4; ++page) {
        const std::string rub = page == 1 ? "soap_mask.mp3" : "applying_mask.mp3";
        for (const std::string& sound : {rub, std::string("p1_p2_p4_shower.mp3"), std::string("p1_bubble on face.mp3")}) {
            const auto started = r.findPrefix("sfx play " + sound, from);
            ASSERT_TRUE(started) << "page " << page << ": " << sound;
            const auto sparkle = r.findPrefix(kSparkle, *started);
            ASSERT_TRUE(sparkle) << "page " << page << ": " << sound;
            from = *sparkle + 1;
        }
    }

    // Every release counts the picked tools; the soap's completion counts once more before its release.
    std::vector<std::string> counts = {"teeemp 1", "teeemp 1"};
    for (int n = 2; n <= 20; ++n) counts.push_back("teeemp " + std::to_string(n));
    EXPECT_EQ(teeemps(r), counts);

    // The 20th release brings the done button and records the progress once.
    const auto last = r.find("log teeemp 20");
    ASSERT_TRUE(last);
    EXPECT_EQ(r.lines[*last + 1].text(), "store set LevelComplet 2");
    EXPECT_EQ(r.lines[*last + 2].text(), "store flush");
    EXPECT_EQ(r.count("store set LevelComplet 2"), 1u);

    // Its tap hands over 0.4 s later; the loading screen then opens stage 2, as the level screen
    // picked stage 1 and the spa added one.
    const auto press = r.findPrefix("sfx play tap.mp3", *last);
    const auto end = r.find("analytics event SpaViewEnd", *last);
    ASSERT_TRUE(press && end);
    EXPECT_NEAR(r.lines[*end].time - r.lines[*press].time, 0.4, 0.02);
    const auto loading = r.find("scene loading_screen_complete", *end);
    ASSERT_TRUE(loading);
    EXPECT_FALSE(r.findPrefix("scene", *end).value_or(*loading) < *loading);
    const auto next = r.find("log test-stage 2", *loading);
    ASSERT_TRUE(next);
    EXPECT_NEAR(r.lines[*next].time - r.lines[*end].time, 5.8, 0.2);
    EXPECT_EQ(r.count("scene Spa"), 1u);
}
