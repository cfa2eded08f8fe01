// A tool in the finger goes back to its panel however the touch ends: let go where it cannot land
// (the fold button), taken away by the system (a cancel, the app sent to the background), or
// covered by the exit pop-up that the back key opens. Afterwards a drag with nothing in the finger
// works nothing on the bride, and the tool can be taken again from its button. Each stage is played
// through every way of ending the touch.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/mehndi_scripts.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

std::string at(eng::Vec2 p) { return makeupScripts::point(p); }

std::string moves(const std::vector<eng::Vec2>& points) {
    std::string s;
    for (eng::Vec2 p : points) s += "move" + at(p) + "\n";
    return s;
}

// A mark in the log of where the script is: the app leaves and regains the foreground in the same
// frame while no finger is down, which changes nothing on a stage.
constexpr const char* kMark = "background\nforeground\n";

// Where the script's last mark is: the line after it. Endings may send the app to the background
// too, so marks are found from the end.
size_t lastMark(const SimResult& r) {
    for (size_t i = r.lines.size(); i-- > 0;)
        if (r.lines[i].text() == "app foreground") return i + 1;
    ADD_FAILURE() << "no mark in the log";
    return r.lines.size();
}

// How the held touch ends. `over` are finger points over the bride, which the back key's case
// moves through under the pop-up before it lets go and answers No; `fold` is the stage's fold
// button, for the ending that lets go there.
struct Ending {
    const char* name;
    bool usesFold;
    std::string (*script)(const std::vector<eng::Vec2>& over, eng::Vec2 fold);
};

const Ending kEndings[] = {
    {"UpOnTheFoldButton", true, [](const std::vector<eng::Vec2>&, eng::Vec2 fold) { return "up" + at(fold) + "\n"; }},
    {"Cancelled", false, [](const std::vector<eng::Vec2>&, eng::Vec2) { return std::string("cancel\n"); }},
    {"SentToTheBackground", false,
     [](const std::vector<eng::Vec2>&, eng::Vec2) { return std::string("background\nwait 0.3\nforeground\n"); }},
    {"BackKeyThenNo", false,
     [](const std::vector<eng::Vec2>& over, eng::Vec2) {
         return "key back\nwait 0.3\n" + moves(over) + "up" + at(over.back()) + "\nwait 0.3\n" + screenScripts::kNo;
     }},
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.name; }
std::string nameOf(const ::testing::TestParamInfo<Ending>& p) { return p.param.name; }

size_t countBetween(const SimResult& r, const std::string& prefix, size_t from, size_t to) {
    return r.countPrefix(prefix, from) - r.countPrefix(prefix, to);
}

// ---- makeup: the blush brush, armed with colour 3 ----

class MakeupLetGo : public ::testing::TestWithParam<Ending> {};

TEST_P(MakeupLetGo, TheBrushGoesBackAndPaintsOnlyWhenTakenAgain) {
    using namespace makeupScripts;
    const Ending& e = GetParam();
    const PaintingTool& brush = kPaintingTools[0];
    const eng::Vec2 button = toolButton(brush.button);
    const eng::Vec2 fold = kFoldButton;
    // Finger points that put the brush's tip over the cheek, and the fold button's way there.
    const std::vector<eng::Vec2> cheek = underTip({{270, 505}, {290, 515}, {310, 505}, {290, 495}}, 0);
    const std::vector<eng::Vec2> towardFold = {{200, 215}, {150, 230}, {100, 250}, {40, 260}, fold};
    const std::vector<eng::Vec2> held = e.usesFold ? towardFold : std::vector<eng::Vec2>{{button.x, button.y + 20}};

    Place place;
    std::string s = toMakeup() + openCategory(kBlush, place) + pick(kBlush, 3);
    s += "down" + at(button) + "\n" + moves(held) + e.script(cheek, fold) + "wait 1\n";
    if (e.usesFold) s += tap(fold) + "wait 1\n";
    s += "drag 250 440 520 440 25\nwait 1\n" + std::string(kMark);  // nothing in the finger
    s += stroke(button, rubOver({265, 495, 315, 530}, 0)) + "wait 1\n";
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto opened = r.find("scene Mackup");
    ASSERT_TRUE(opened);
    const size_t taken = lastMark(r);
    EXPECT_EQ(countBetween(r, "store set Blush", *opened, taken), 0u) << "painted with nothing in the finger";
    EXPECT_EQ(r.countPrefix("store set Blush 3", taken), 1u) << "the brush could not be taken again";
}

INSTANTIATE_TEST_SUITE_P(Endings, MakeupLetGo, ::testing::ValuesIn(kEndings), nameOf);

// ---- spa: the soap, taken on the first page ----

class SpaLetGo : public ::testing::TestWithParam<Ending> {};

TEST_P(SpaLetGo, TheSoapGoesBackAndFoamsOnlyWhenTakenAgain) {
    using namespace spaScripts;
    const Ending& e = GetParam();
    // Over the forehead and cheeks, where the soap foams.
    const std::vector<eng::Vec2> face = {{300, 700}, {380, 720}, {460, 700}, {400, 600}};
    std::string s = toSpa() + "down" + point(kSoap) + "\nmove" + point({kSoap.x, kSoap.y + 20}) + "\n";
    s += e.script(face, {NAN, NAN}) + "wait 1\n";
    s += stroke({120, 900}, zigzag(0)) + "wait 1\n" + kMark;  // starts on nothing: nothing in the finger
    s += stroke(kSoap, zigzag(0)) + "wait 1\n";
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto opened = r.find("scene Spa");
    ASSERT_TRUE(opened);
    const size_t taken = lastMark(r);
    // The foam's sound loops while the soap works the face.
    EXPECT_EQ(countBetween(r, "sfx play", *opened, taken) - countBetween(r, "sfx play tap.mp3", *opened, taken), 0u)
        << "the soap worked the face with nothing in the finger";
    EXPECT_GT(r.countPrefix("sfx play", taken) - r.countPrefix("sfx play tap.mp3", taken), 0u)
        << "the soap could not be taken again";
}

// The spa has no fold button.
INSTANTIATE_TEST_SUITE_P(Endings, SpaLetGo, ::testing::ValuesIn(std::begin(kEndings) + 1, std::end(kEndings)), nameOf);

// ---- mehndi: the cone, with the first hand design ----

class MehndiLetGo : public ::testing::TestWithParam<Ending> {};

TEST_P(MehndiLetGo, TheConeRestsAndDrawsOnlyWhenTakenAgain) {
    using namespace mehndiScripts;
    const Ending& e = GetParam();
    const auto dir = shotFolder(std::string("LetGo") + e.name);
    // Tips along the fingers, clear of the hint hand's demonstration over the palm.
    const std::vector<eng::Vec2> tips = line({300, 720}, {470, 720});
    std::vector<eng::Vec2> fingers;
    for (eng::Vec2 t : tips) fingers.push_back(t - kHandLook.brushOffset);
    std::string s = toHand() + "shot before.png\ndown" + point(kLeftSlot) + "\nmove" +
                    point({kLeftSlot.x, kLeftSlot.y + 10}) + "\n";
    s += e.script(fingers, kToggle) + "wait 1\n";
    s += "path" + point(fingers.front());  // starts off the cone: nothing in the finger
    for (eng::Vec2 f : fingers) s += point(f);
    s += "\nwait 0.5\nshot after.png\n";
    // Taken from its rest, the cone draws again.
    s += "path" + point(kHandLook.coneRest);
    for (eng::Vec2 f : fingers) s += point(f);
    s += "\nwait 0.5\nshot drawn.png\n";
    const SimResult r = runSim(s, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto before = shotPixels::load(dir / "before.png");
    const auto after = shotPixels::load(dir / "after.png");
    const auto drawn = shotPixels::load(dir / "drawn.png");
    const auto design = asset(numbered(kHandLook.design, 1));
    ASSERT_TRUE(before && after && drawn && design);
    int inked = 0, henna = 0;
    for (eng::Vec2 p : inkPoints(*design, kHandLook.designAt, {290, 705, 190, 30})) {
        ++inked;
        EXPECT_LT(shotPixels::patchDifference(*before, *after, p.x, p.y, 1), 2.0) << "henna at " << p.x << "," << p.y;
        henna += shotPixels::patchDifference(*before, *drawn, p.x, p.y, 1) > 20;
    }
    EXPECT_GT(inked, 8) << "the design has too little ink on the fingers for the test to mean something";
    EXPECT_GT(henna, inked / 2) << "the cone could not be taken again from its rest";
}

INSTANTIATE_TEST_SUITE_P(Endings, MehndiLetGo, ::testing::ValuesIn(kEndings), nameOf);

}  // namespace
