/*
 * Drives the title screen through scripted simulator runs and judges it by the log each run
 * leaves. A test appends taps, keys and waits to the script that reaches the title, runs it, and
 * then looks up log lines by text, position or time. Many searches start at the "scene MainScreen"
 * line, so that sounds from the screens before it are not counted. The waits matter as much as the
 * taps, because they decide whether a tap lands during an animation or after it.
 */
#include <gtest/gtest.h>

#include "tests/app/support/sim_harness.h"

namespace {

// Each tap ends in a newline, so the pieces can be joined with waits into one script.
constexpr const char* kSound = "tap 125.43 384.21\n";
constexpr const char* kMusic = "tap 124.93 228.97\n";
// The title swings between x 250.07 and 300.07 until tapped, then rests at 310.07 while busy, then
// swings between 330.07 and 350.07: taps aimed at the middle of each range.
constexpr const char* kTitleSwinging = "tap 275.07 874.9\n";
constexpr const char* kTitleResting = "tap 310.07 874.9\n";
constexpr const char* kTitleSwingingRight = "tap 340.07 874.9\n";
constexpr const char* kPlay = "tap 147.89 587.88\n";

// Lines from the first one with text `from` on.
std::vector<std::string> textsFrom(const SimResult& r, const std::string& from, const std::string& kind) {
    std::vector<std::string> out;
    // A missing start line gives an empty list, which then fails the comparison in the caller
    // instead of reading an empty optional.
    const auto start = r.find(from);
    if (!start) return out;
    for (size_t i = *start; i < r.lines.size(); ++i)
        if (r.lines[i].kind == kind) out.push_back(r.lines[i].text());
    return out;
}

}  // namespace

TEST(MainScreen, BuildingItResetsTheSavedLookInOrderWithTwoFlushes) {
    const SimResult r = runSim(scriptToTitle());
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The whole list is compared, so an extra, missing or reordered store line fails: eleven keys
    // and a flush, then five keys and a flush.
    const std::vector<std::string> expected = {
        "store set Earring 11",  "store set Neck 11",     "store set dressup_hair 10", "store set EyeBall 11",
        "store set EyeLash 11",  "store set EyeBrow 11",  "store set EyeLiner 11",     "store set Bindi 11",
        "store set Latanan 11",  "store set EyeShadow 0", "store set Blush 0",         "store flush",
        "store set Lipstik 11",  "store set NoseRing 11", "store set Tikka 11",        "store set Dress 1",
        "store set Latakan 11",  "store flush",
    };
    EXPECT_EQ(textsFrom(r, "analytics screen Mainscreen", "store"), expected);
    ASSERT_TRUE(r.inOrder({"analytics screen Mainscreen", "analytics event Mainscreen", "store flush", "store flush",
                           "scene MainScreen"}));
}

TEST(MainScreen, SwitchesMuteEffectsAndMusicThroughTheVolumes) {
    // Each 0.5 s wait outlasts the switch's bounce, during which a further tap would be ignored.
    const SimResult r = runSim(scriptToTitle() + kSound + "wait 0.5\n" + kMusic + "wait 0.5\n" + kSound +
                               "wait 0.5\n" + kMusic + "wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto title = r.find("scene MainScreen");
    ASSERT_TRUE(title);
    std::vector<std::string> after;
    // Effects and music lines go into one list, which keeps their order relative to each other: a
    // volume change before or after its tap sound shows up.
    for (size_t i = *title + 1; i < r.lines.size(); ++i)
        if (r.lines[i].kind == "sfx" || r.lines[i].kind == "music") after.push_back(r.lines[i].text());
    // Effects muted: the tap still plays, at volume 0. Music off: the tap plays first.
    const std::vector<std::string> expected = {
        "sfx volume 0",   "sfx play tap.mp3 id=3", "sfx play tap.mp3 id=4", "music volume 0",
        "sfx volume 1",   "sfx play tap.mp3 id=5", "sfx play tap.mp3 id=6", "music volume 0.2",
    };
    EXPECT_EQ(after, expected);
}

TEST(MainScreen, ASecondTapDuringTheSoundBounceDoesNotToggleAgain) {
    const SimResult r = runSim(scriptToTitle() + kSound + "wait 0.1\n" + kSound + "wait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // One mute line rules out a repeated mute, and the next check rules out a switch back to full
    // volume.
    EXPECT_EQ(r.count("sfx volume 0"), 1u);
    EXPECT_FALSE(r.find("sfx volume 1", *r.find("sfx volume 0")));
}

TEST(MainScreen, TitleTapsAreIgnoredWhileItIsBusy) {
    // The title grows in over 0.4 s; a tap makes it busy for 2.1 s.
    const SimResult r = runSim(scriptToTitle() + "wait 0.5\n" + kTitleSwinging + "wait 1.0\n" + kTitleResting +
                               "wait 1.3\n" + kTitleSwingingRight + "wait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto title = r.find("scene MainScreen");
    ASSERT_TRUE(title);
    std::vector<double> plays;
    for (size_t i = *title + 1; i < r.lines.size(); ++i)
        if (r.lines[i].text().starts_with("sfx play title.mp3")) plays.push_back(r.lines[i].time);
    ASSERT_EQ(plays.size(), 2u);
    // The tap while busy (1.0 s after the first) played nothing; the one after the busy spell did.
    EXPECT_GT(plays[1] - plays[0], 2.1);
    EXPECT_LT(plays[1] - plays[0], 2.5);
}

TEST(MainScreen, PlayBouncesAndSwitchesTouchOff) {
    // The sound switch serves as a probe: tapped 0.5 s after play, before the level screen opens,
    // it would log "sfx volume 0" if touch were still on.
    const SimResult r = runSim(scriptToTitle() + kPlay + "wait 0.5\n" + kSound + "wait 1.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto title = r.find("scene MainScreen");
    ASSERT_TRUE(title);
    const auto tap = r.findPrefix("sfx play tap.mp3", *title);
    ASSERT_TRUE(tap);
    EXPECT_FALSE(r.find("sfx volume 0", *tap));
    EXPECT_EQ(r.texts("scene").back(), "scene LevelScreen");
}

TEST(MainScreen, MutedEffectsStayMutedForPlay) {
    const SimResult r = runSim(scriptToTitle() + kSound + "wait 0.5\n" + kPlay + "wait 1.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto muted = r.find("sfx volume 0");
    ASSERT_TRUE(muted);
    // The sound switch's own tap, then play's, both at volume 0.
    EXPECT_TRUE(r.inOrder({"sfx volume 0", "sfx play tap.mp3 id=3", "sfx play tap.mp3 id=4"}));
    EXPECT_FALSE(r.findPrefix("sfx volume 1", *muted));
}

TEST(MainScreen, BackKeyPlaysTheTapAndEndsTheGame) {
    // The tap after the key checks that the run has ended: anything it logged would follow "app
    // end" and fail the last-line check.
    const SimResult r = runSim(scriptToTitle() + "key back\nwait 1\n" + kSound);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    ASSERT_GE(r.lines.size(), 2u);
    EXPECT_EQ(r.lines.back().text(), "app end");
    EXPECT_TRUE(r.lines[r.lines.size() - 2].text().starts_with("sfx play tap.mp3"));
}

TEST(MainScreen, OtherKeysDoNothing) {
    const SimResult r = runSim(scriptToTitle() + "key menu\nkey a\nwait 0.5\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_FALSE(r.find("app end"));
}

TEST(MainScreen, IconAdShowsOnlyWhenTheHostHasOne) {
    // The two runs share a script and differ just in the flag, so a difference in the icon lines
    // comes from the host's answer.
    const SimResult without = runSim(scriptToTitle());
    const SimResult with = runSim(scriptToTitle(), {"--icon-ad"});
    ASSERT_TRUE(with.find("ad showIconAd 164 650 100 100"));
    EXPECT_FALSE(without.find("ad showIconAd 164 650 100 100"));
    // Hiding sends an empty rectangle at the scene origin, the bottom-left corner.
    EXPECT_TRUE(without.find("ad showIconAd 1024 0 0 0"));
}

TEST(MainScreen, ChannelAndMoreButtons) {
    const SimResult r = runSim(scriptToTitle() + "tap 653.69 84.39\nwait 0.2\ntap 690 990\nwait 0.2\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto title = r.find("scene MainScreen");
    ASSERT_TRUE(title);
    // The click is logged before the sponsor call it reports.
    const auto click = r.find("analytics event MainScreenYoutubeClick", *title);
    ASSERT_TRUE(click);
    EXPECT_TRUE(r.lines[*click + 1].text().starts_with("sfx play chat.mp3"));
    EXPECT_EQ(r.lines[*click + 2].text(), "ad showVideoSponsorAdsMethod");
    // Searching from the click ties this line to the second tap, while the count below covers the
    // whole log and so also excludes a request made earlier.
    const auto more = r.find("ad moreApps", *click);
    ASSERT_TRUE(more);
    EXPECT_TRUE(r.lines[*more - 1].text().starts_with("sfx play tap.mp3"));
    EXPECT_EQ(r.count("ad moreApps"), 1u);
    EXPECT_EQ(r.texts("scene").back(), "scene MainScreen");
}
