// The settings panel on the stand-in stage.
#include <gtest/gtest.h>

#include "tests/screens/support/screen_scripts.h"

using namespace screenScripts;

namespace {

// Lines after the stage was built, without ad lines and sound ids.
std::vector<std::string> stageTexts(const SimResult& r) {
    std::vector<std::string> out;
    const auto stage = r.find("log test-stage 1");
    // Without the stage's own line there is no starting point, and the list comes back empty.
    if (!stage) return out;
    // Starting behind the stage's line leaves out the volume lines the panel writes while it is
    // built, so what remains was caused by the taps.
    for (size_t i = *stage + 1; i < r.lines.size(); ++i) {
        const LogLine& l = r.lines[i];
        if (l.kind != "sfx" && l.kind != "music" && l.kind != "analytics") continue;
        std::string t = l.text();
        // Cuts from the id on, so "sfx play tap.mp3 id=7" would become "sfx play tap.mp3" and
        // compare equal to kTap.
        if (const auto id = t.find(" id="); id != std::string::npos) t.erase(id);
        out.push_back(t);
    }
    return out;
}

}  // namespace

TEST(SettingPanel, BuildingItSetsTheVolumesFromTheSwitches) {
    const SimResult r = runSim(toStage(1));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Both volumes come before the stage's own line, which is why stageTexts never returns them.
    EXPECT_TRUE(r.inOrder({"analytics screen LevelScreen", "sfx volume 1", "music volume 0.2", "log test-stage 1"}));
}

struct PanelCase {
    const char* name;
    std::string taps;
    // Compared as a whole and in order, so one extra or missing line fails the case.
    std::vector<std::string> heard;  // sound and music lines after the stage was built
};

// GoogleTest calls this to show a case by its name in a failure message.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class SettingPanelTaps : public ::testing::TestWithParam<PanelCase> {};

TEST_P(SettingPanelTaps, HeardAsExpected) {
    const SimResult r = runSim(toStage(1) + GetParam().taps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_EQ(stageTexts(r), GetParam().heard);
}

// One of these is expected for each tap the panel answers, gear or button alike, and it comes
// before the volume line that the tap causes.
const std::string kTap = "sfx play tap.mp3";

// The two gear cases mark the edges of the hop. A second gear tap after 0.8 s is ignored, so the
// second kTap is the sound button's and "sfx volume 0" follows. After 1.0 s the gear does answer
// and closes the panel, so the later tap on the sound spot adds nothing to the two gear taps.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingPanelTaps,
    ::testing::Values(
        // Closed: only the gear is there; the spots of the other buttons are the stage's.
        PanelCase{"ClosedPanelShowsOnlyTheGear", std::string(kSound) + kMusic + kStageSelect + "wait 0.2\n", {}},
        PanelCase{"SoundMutesAndUnmutes",
                  std::string(kGear) + kPanelSettles + kSound + "wait 0.5\n" + kSound + "wait 0.5\n",
                  {kTap, kTap, "sfx volume 0", kTap, "sfx volume 1"}},
        PanelCase{"MusicSilencesAndComesBack",
                  std::string(kGear) + kPanelSettles + kMusic + "wait 0.5\n" + kMusic + "wait 0.5\n",
                  {kTap, kTap, "music volume 0", kTap, "music volume 0.2"}},
        PanelCase{"ASecondGearTapInsideTheHopIsIgnoredAndSilent",
                  std::string(kGear) + "wait 0.8\n" + kGear + "wait 0.5\n" + kSound + "wait 0.3\n",
                  {kTap, kTap, "sfx volume 0"}},
        PanelCase{"TheGearWorksAgainOnceTheSoundButtonHasLanded",
                  std::string(kGear) + "wait 1.0\n" + kGear + kPanelSettles + kSound + "wait 0.3\n",
                  {kTap, kTap}},
        PanelCase{"TapsDuringTheSoundBounceAreIgnoredAndSilent",
                  std::string(kGear) + kPanelSettles + kSound + "wait 0.2\n" + kMusic + kSound + kGear + "wait 0.5\n",
                  {kTap, kTap, "sfx volume 0"}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(SettingPanel, MutingOnTheTitleShowsTheMutedIconInTheStage) {
    // Muted on the title, the panel starts muted too: its sound button unmutes.
    std::string s = toStage(1);
    // toStage begins with scriptToTitle, so this offset lies just behind it: the mute tap lands on
    // the title before the tap that leaves it.
    s.insert(scriptToTitle().size(), "tap 125.43 384.21\nwait 0.5\n");
    const SimResult r = runSim(s + kGear + kPanelSettles + kSound + "wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The first "sfx volume 0" is the title's button, the second the panel being built from the
    // stored switch. Music keeps its 0.2, since the two switches are separate.
    EXPECT_TRUE(r.inOrder({"scene MainScreen", "sfx volume 0", "scene LevelScreen", "sfx volume 0",
                           "music volume 0.2", "log test-stage 1"}));
    EXPECT_EQ(stageTexts(r), std::vector<std::string>({kTap, kTap, "sfx volume 1"}));
}

TEST(SettingPanel, StageSelectOpensThePopUpAndYesLeadsToTheLevelScreen) {
    const SimResult r =
        runSim(toStage(1) + kGear + kPanelSettles + kStageSelect + "wait 0.3\n" + kYes + "wait 1\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({"log test-stage 1", "sfx pause-all", "music pause", "analytics screen ExitScreen",
                           "ad showRectangleBanner 1", "sfx stop-all", "ad rectangleBannerHide", "scene LevelScreen"}));
    // The stage must not come back after the fade, so the last scene is checked as well as the
    // order.
    EXPECT_EQ(r.texts("scene").back(), "scene LevelScreen");
}

TEST(SettingPanel, NoAfterStageSelectLeavesThePanelUsable) {
    const SimResult r = runSim(toStage(1) + kGear + kPanelSettles + kStageSelect + "wait 0.3\n" + kNo +
                               "wait 0.3\n" + kSound + "wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The sound button is tapped without another gear tap, so the mute also shows that the panel
    // stayed open behind the pop-up.
    EXPECT_TRUE(r.inOrder({"analytics screen ExitScreen", "ad rectangleBannerHide", "sfx volume 0"}));
}
