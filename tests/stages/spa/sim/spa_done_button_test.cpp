// The done button: shown once every tool has been picked, tappable only once it has slid in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/stages/support/spa_scripts.h"

using namespace spaScripts;

namespace {

struct DoneCase {
    const char* name;
    std::string taps;  // after the last tool's release
    double handOverAfter;  // seconds from the last release to "SpaViewEnd"; a tap is two frames
};

void PrintTo(const DoneCase& c, std::ostream* os) { *os << c.name; }

class SpaDoneButton : public ::testing::TestWithParam<DoneCase> {};

}  // namespace

TEST_P(SpaDoneButton, HandsOverOnceAfterATapOnThePulsingButton) {
    const DoneCase& c = GetParam();
    const SimResult r = runSim(toSpa() + pickEveryTool() + c.taps + "wait 1.0\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Picking alone, without any work done, finishes the stage at the 20th release.
    const auto last = r.find("log teeemp 20");
    ASSERT_TRUE(last);
    EXPECT_EQ(r.count("log teeemp 20"), 1u);
    ASSERT_EQ(r.count("analytics event SpaViewEnd"), 1u);
    const auto end = r.find("analytics event SpaViewEnd");
    EXPECT_NEAR(r.lines[*end].time - r.lines[*last].time, c.handOverAfter, 0.03);
    EXPECT_TRUE(r.find("scene loading_screen_complete", *end));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpaDoneButton,
    ::testing::Values(
        DoneCase{"TapOnceItPulses", "wait 1.0\n" + tap(kDoneButton), 1.0 + 2 / 60.0 + 0.4},
        // While it slides in, a tap does nothing; the next one, once it pulses, hands over.
        DoneCase{"TapWhileItSlidesIsIgnored", "wait 0.25\n" + tap(kDoneButton) + "wait 0.75\n" + tap(kDoneButton),
                 0.25 + 0.75 + 4 / 60.0 + 0.4},
        // A second tap restarts the press but not the hand-over.
        DoneCase{"SecondTapKeepsTheFirstHandOver", "wait 1.0\n" + tap(kDoneButton) + "wait 0.2\n" + tap(kDoneButton),
                 1.0 + 2 / 60.0 + 0.4}),
    [](const auto& c) { return std::string(c.param.name); });

struct ProgressCase {
    const char* name;
    const char* storedBefore;  // settings file content, or nullptr for none
    bool written;
};

void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class SpaProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(SpaProgress, FirstCompletionEverRecordsTwo) {
    const ProgressCase& c = GetParam();
    const auto data = std::filesystem::current_path() / "spa_data" / c.name;
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    if (c.storedBefore) std::ofstream(data / "settings.json") << c.storedBefore;
    const SimResult r = runSim(toSpa() + pickEveryTool(), {"--data", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_TRUE(r.find("log teeemp 20"));
    EXPECT_EQ(r.count("store set LevelComplet 2"), c.written ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpaProgress,
                         ::testing::Values(ProgressCase{"Absent", nullptr, true},
                                           ProgressCase{"One", "{\"LevelComplet\": 1}", true},
                                           ProgressCase{"AlreadyTwo", "{\"LevelComplet\": 2}", false},
                                           ProgressCase{"Three", "{\"LevelComplet\": 3}", false}),
                         [](const auto& c) { return std::string(c.param.name); });

// A tool let go on the pulsing done button is not put back; the shower's running water must still
// stop with the touch rather than play on over the screens after the spa.
TEST(SpaDoneButtonHandOver, ShowerLetGoOnTheButtonStopsItsWater) {
    const std::string backToPageFour = "wait 1.0\n" + tap(kPrevious) + kPageTurns + tap(kPrevious) + kPageTurns;
    const SimResult r = runSim(toSpa() + pickEveryTool() + backToPageFour + stroke(kShower, {kDoneButton}) + "wait 1.0\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto done = r.find("log teeemp 20");
    ASSERT_TRUE(done);
    const auto water = r.findPrefix("sfx play p1_p2_p4_shower.mp3", *done);
    ASSERT_TRUE(water);
    const std::string& words = r.lines[*water].words;
    const auto id = words.find("id=");
    ASSERT_NE(id, std::string::npos) << words;
    const std::string stop = "sfx stop " + words.substr(id, words.find(' ', id) - id);
    const auto end = r.find("analytics event SpaViewEnd", *water);
    ASSERT_TRUE(end);
    const auto stopped = r.find(stop, *water);
    ASSERT_TRUE(stopped) << stop;
    EXPECT_LT(*stopped, *end);
}

// The steamer keeps its steam sound's id apart from the other tools' loop sound: held over the face
// and let go on the done button, the steam must stop too.
TEST(SpaDoneButtonHandOver, SteamerLetGoOnTheButtonStopsItsSteam) {
    // The steam comes out 80 above the finger, here over the face.
    const std::string overTheFace = "down" + point(kSteamer) + "\nmove 384 480\nmove 390 500\nmove 396 520\n";
    const SimResult r =
        runSim(toSpa() + pickEveryTool() + "wait 1.0\n" + overTheFace + "up" + point(kDoneButton) + "\nwait 1.0\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto done = r.find("log teeemp 20");
    ASSERT_TRUE(done);
    const auto steam = r.findPrefix("sfx play p3_steam face.mp3", *done);
    ASSERT_TRUE(steam);
    const std::string& words = r.lines[*steam].words;
    const auto id = words.find("id=");
    ASSERT_NE(id, std::string::npos) << words;
    const std::string stop = "sfx stop " + words.substr(id, words.find(' ', id) - id);
    const auto end = r.find("analytics event SpaViewEnd", *steam);
    ASSERT_TRUE(end);
    const auto stopped = r.find(stop, *steam);
    ASSERT_TRUE(stopped) << stop;
    EXPECT_LT(*stopped, *end);
}
