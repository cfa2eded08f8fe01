// Page 6 of the spa: the cucumber slices on the eyes, the steamer's condensation, steaming the
// slices off, and the steam sound.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/rect.h"
#include "tests/stages/spa/face_tools/spa_log_helpers.h"
#include "tests/stages/support/shot_pixels.h"
#include "tests/stages/support/spa_face_scripts.h"

using namespace spaScripts;
using namespace spaFaceScripts;
using spaLog::countOf;
using spaLog::linesOf;

namespace {

const std::string kToPageSix = toSpa() + toPage(6);
const std::string kBothSlices =
    carry(kCucumber1, kLeftEye) + kToolReturns + carry(kCucumber2, kRightEye) + kToolReturns;
const eng::Vec2 kSteamOnLeftEye{kLeftEye.x, kLeftEye.y - kSteamLift};
const eng::Vec2 kSteamOnRightEye{kRightEye.x, kRightEye.y - kSteamLift - 5};
// Well below the face: the steam touches neither the face nor the eyes.
const eng::Vec2 kOffTheFace{650, 250};

size_t slicesSteamedOff(const SimResult& r, size_t from) {
    size_t n = 0;
    for (size_t i : linesOf(r, "sfx play cucumber.mp3")) n += i >= from;
    return n;
}

}  // namespace

struct SecondSliceCase {
    const char* name;
    eng::Vec2 first;
    eng::Vec2 taken;
    eng::Vec2 free;
};

void PrintTo(const SecondSliceCase& c, std::ostream* os) { *os << c.name; }

class SpaSecondSlice : public ::testing::TestWithParam<SecondSliceCase> {};

// The second slice passes over the eye the first one covers, rests there, then goes on to the free
// one: it lies down only on the free eye.
TEST_P(SpaSecondSlice, CannotTakeTheOccupiedEye) {
    const SecondSliceCase& c = GetParam();
    const std::string second = stroke(kCucumber2, {c.taken, c.taken, c.taken, c.free});
    const SimResult r = runSim(kToPageSix + carry(kCucumber1, c.first) + kToolReturns + second + kToolReturns);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto laid = linesOf(r, "sfx play cucumber.mp3");
    ASSERT_EQ(laid.size(), 2u);
    // Down, three moves over the taken eye, then the move to the free one.
    const auto pick = r.findPrefix("sfx play tap.mp3", laid[0] + 1);
    ASSERT_TRUE(pick);
    EXPECT_NEAR(r.lines[laid[1]].time - r.lines[*pick].time, 4.0 / 60, 1e-3);
    EXPECT_EQ(countOf(r, spaLog::kSparkle), 2u);
}

INSTANTIATE_TEST_SUITE_P(Slices, SpaSecondSlice,
                         ::testing::Values(SecondSliceCase{"LeftTaken", kLeftEye, kLeftEye, kRightEye},
                                           SecondSliceCase{"RightTaken", kRightEye, kRightEye, kLeftEye}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// A slice on an eye cannot be picked from its thumbnail; once steamed off it can.
TEST(SpaSlice, OnTheEyeItCannotBePickedUntilSteamedOff) {
    const std::string layFirst = carry(kCucumber1, kLeftEye) + kToolReturns;
    const std::string steamOff = stroke(kSteamer, {kSteamOnLeftEye, kSteamOnLeftEye}) + "wait 1.5\n";
    const SimResult r = runSim(kToPageSix + layFirst + layFirst + steamOff + layFirst);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Laid, refused, steamed off, laid again.
    EXPECT_EQ(countOf(r, "sfx play cucumber.mp3"), 3u);
}

struct SteamCase {
    const char* name;
    std::string steps;
};

void PrintTo(const SteamCase& c, std::ostream* os) { *os << c.name; }

class SpaSteamer : public ::testing::TestWithParam<SteamCase> {};

// Condensation and both slices off, in either order, finish the steam once; steaming on, in the
// same stroke or the next, finishes nothing more.
TEST_P(SpaSteamer, CompletesOnce) {
    const SteamCase& c = GetParam();
    const SimResult r = runSim(kToPageSix + kBothSlices + c.steps);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto steam = r.findPrefix("sfx play p3_steam face.mp3");
    ASSERT_TRUE(steam);
    // The two slice sparkles come before the steamer is picked.
    const auto sparkles = linesOf(r, spaLog::kSparkle);
    ASSERT_EQ(sparkles.size(), 3u);
    EXPECT_GT(sparkles[2], *steam);
    EXPECT_EQ(slicesSteamedOff(r, *steam), 2u);
}

namespace {

std::vector<eng::Vec2> steamThen(std::vector<eng::Vec2> first, const std::vector<eng::Vec2>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Orders, SpaSteamer,
    ::testing::Values(
        SteamCase{"CondensationThenSlicesOff",
                  stroke(kSteamer, steamThen(steamOverFace(250), {kSteamOnRightEye, kCheek, kCheek})) +
                      kToolReturns + stroke(kSteamer, steamOverFace(60))},
        SteamCase{"SlicesOffThenCondensation",
                  stroke(kSteamer, steamThen({kSteamOnLeftEye}, steamOverFace(300))) + kToolReturns +
                      stroke(kSteamer, steamOverFace(60))},
        SteamCase{"OverTwoStrokes",
                  stroke(kSteamer, steamOverFace(120)) + kToolReturns +
                      stroke(kSteamer, steamThen(steamOverFace(140), {kSteamOnLeftEye, kCheek}))}),
    [](const auto& tc) { return std::string(tc.param.name); });

// With the eyes free, the steam is done on its 240th move over the face, not on its 239th. The two
// moves that steam the slices off count among them.
TEST(SpaSteamer, CondensationTakesTwoHundredFortyMoves) {
    const std::string off = stroke(kSteamer, {kSteamOnLeftEye, kSteamOnLeftEye}) + kToolReturns;
    const SimResult shortOf = runSim(kToPageSix + kBothSlices + off + stroke(kSteamer, steamOverFace(237)));
    const SimResult enough = runSim(kToPageSix + kBothSlices + off + stroke(kSteamer, steamOverFace(238)));
    ASSERT_EQ(shortOf.exitCode, 0) << shortOf.errors;
    ASSERT_EQ(enough.exitCode, 0) << enough.errors;
    EXPECT_EQ(countOf(shortOf, spaLog::kSparkle), 2u);
    EXPECT_EQ(countOf(enough, spaLog::kSparkle), 3u);
}

// The flag holds the steam sound's id: a release stops the sound but keeps the flag, so the next
// stroke over the face is silent until the steamer has once left the face.
TEST(SpaSteamer, ReleaseKeepsTheLoopSoundFlag) {
    const std::vector<eng::Vec2> face = steamOverFace(10);
    const std::string first = stroke(kSteamer, face) + kToolReturns;
    const std::string second = stroke(kSteamer, steamThen(face, {kOffTheFace, kOffTheFace, face[0], face[1]}));
    const SimResult r = runSim(kToPageSix + first + second);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto plays = linesOf(r, "sfx play p3_steam face.mp3");
    ASSERT_EQ(plays.size(), 2u);
    const int id = spaLog::effectId(r.lines[plays[0]]);
    // Stopped at the release and once more by the first move off the face in the second stroke.
    const auto stops = linesOf(r, "sfx stop id=" + std::to_string(id));
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_LT(stops[0], stops[1]);
    EXPECT_LT(stops[1], plays[1]);
    // The second play comes with the return to the face, after the ten silent moves and two off it.
    const auto secondPick = r.findPrefix("sfx play tap.mp3", stops[0]);
    ASSERT_TRUE(secondPick);
    EXPECT_NEAR(r.lines[plays[1]].time - r.lines[*secondPick].time, 13.0 / 60, 1e-3);
}

// Over the face with the drops already full, the steam plays no sound.
TEST(SpaSteamer, FullDropsSilenceTheSteam) {
    const SimResult r = runSim(kToPageSix + stroke(kSteamer, steamOverFace(245)) + kToolReturns +
                               stroke(kSteamer, steamOverFace(20)));
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto plays = linesOf(r, "sfx play p3_steam face.mp3");
    ASSERT_EQ(plays.size(), 1u);
    // Stopped as the drops fill up, before the release.
    const auto stop = r.find("sfx stop id=" + std::to_string(spaLog::effectId(r.lines[plays[0]])));
    ASSERT_TRUE(stop);
    const auto release = r.findPrefix("log teeemp", *plays.begin());
    ASSERT_TRUE(release);
    EXPECT_LT(*stop, *release);
}

// Another tool picked while the steamed-off slices are still on their way back to the panel does
// not lose them: they can be laid again.
TEST(SpaSlice, SteamedOffSlicesSurviveTheNextPick) {
    const std::string steamOff = stroke(kSteamer, {kSteamOnLeftEye, kSteamOnLeftEye}) + "wait 0.2\n";
    const std::string towelAtOnce = stroke(kPageSixTowel, {kCheek, kCheek}) + "wait 1.5\n";
    const SimResult r = runSim(kToPageSix + kBothSlices + steamOff + towelAtOnce + kBothSlices);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // Laid twice, steamed off, laid twice again.
    EXPECT_EQ(countOf(r, "sfx play cucumber.mp3"), 6u);
}

namespace {

// How far each pixel of the design rectangle has gone from `bare` to white in `steamed`, the
// least over the three channels (white vapour lightens all three alike): the share of pixels
// covered at least half-way.
double shareWhitened(const eng::Texture& steamed, const eng::Texture& bare, eng::Rect area) {
    int covered = 0, n = 0;
    for (int y = int(area.minY()); y < int(area.maxY()); ++y)
        for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
            const int px = x, py = bare.height() - 1 - y;
            double least = 1;
            for (int c = 0; c < 3; ++c) {
                const int b = bare.pixels()[bare.offset(px, py) + c];
                const int s = steamed.pixels()[steamed.offset(px, py) + c];
                least = std::min(least, b >= 250 ? 1.0 : double(s - b) / (255 - b));
            }
            covered += least >= 0.5;
            ++n;
        }
    return n ? double(covered) / n : 0;
}

}  // namespace

// The steamer swept along the cheeks leaves white vapour on the skin, not faint grey blobs: a good
// part of the trail is at least half-way to white.
TEST(SpaSteamer, SteamShowsWhiteOnTheSkin) {
    std::vector<eng::Vec2> sweep;
    for (float x = 300; x <= 470; x += 5) sweep.push_back({x, 430});
    std::string held = "down" + point(kSteamer) + "\n";
    for (eng::Vec2 p : sweep) held += "move" + point(p) + "\n";
    // The steam hides at once when the finger lifts; the frame after shows the bare face.
    held += "shot steamed.png\nup" + point(sweep.back()) + "\nshot bare.png\n";
    const auto dir = shotPixels::shotFolder("SteamShowsWhiteOnTheSkin");
    const SimResult r = runSim(kToPageSix + held, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto steamed = shotPixels::load(dir / "steamed.png");
    const auto bare = shotPixels::load(dir / "bare.png");
    ASSERT_TRUE(steamed && bare);
    // The trail, above the steamer's nozzle and below the eyes.
    const double share = shareWhitened(*steamed, *bare, eng::Rect{300, 505, 170, 70});
    EXPECT_GT(share, 0.15);
}
