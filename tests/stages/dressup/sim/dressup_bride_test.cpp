// What the bride wears, read back from the simulator's screenshots: a pick changes her where the
// item is worn, the selected category's thumb is ringed, not dimmed, and the chosen dress set is
// the one she wears when the stage opens again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/stages/support/dressup_scripts.h"
#include "tests/stages/support/shot_pixels.h"

using namespace dressupScripts;

namespace {

// Pixels in the box of half-size r around design point (x, y) whose colour moved by more than 48.
int changedPixels(const eng::Texture& a, const eng::Texture& b, eng::Vec2 at, int r) {
    const int cx = int(at.x), cy = a.height() - 1 - int(at.y);
    int changed = 0;
    for (int py = cy - r; py <= cy + r; ++py)
        for (int px = cx - r; px <= cx + r; ++px) {
            if (px < 0 || py < 0 || px >= a.width() || py >= a.height()) continue;
            int d = 0;
            for (int ch = 0; ch < 3; ++ch)
                d += std::abs(int(a.pixels()[a.offset(px, py) + ch]) - int(b.pixels()[b.offset(px, py) + ch]));
            if (d > 48) ++changed;
        }
    return changed;
}

// Long enough after a pick for its stars and sparkle to have died away.
constexpr const char* kSparkleFades = "wait 1.2\n";

struct Worn {
    int category;
    int page, slot;
    eng::Vec2 at;  // where on the bride the change shows
    int r;
};

// From the reset look (dress 1 of set 1, hairstyle 10, no jewellery).
const Worn kWorn[] = {
    {kDressSet1, 1, 2, {402, 330}, 30},  // lehenga 3 over lehenga 1
    {kDressSet2, 1, 0, {402, 330}, 30},  // a saree
    {kHair, 1, 0, {469, 894}, 8},        // hairstyle 1 over 10: its bun behind the right ear
    {kBindi, 1, 0, {402, 909}, 5},
    {kTikka, 1, 0, {402, 930}, 10},
    {kEarring, 1, 0, {348, 862}, 10},
    {kNoseRing, 1, 0, {411, 858}, 8},
    {kNecklace, 1, 0, {402, 765}, 18},
};

}  // namespace

TEST(DressupBride, APickInEachCategoryChangesHerWhereItIsWorn) {
    const auto dir = shotPixels::shotFolder("dressup_picks");
    Player play;
    play.then("shot pick0.png\n");
    int n = 0;
    for (const Worn& w : kWorn) {
        play.pick(w.category, w.page, w.slot).then(std::string(kSparkleFades) + "shot pick" + std::to_string(++n) + ".png\n");
    }
    const SimResult r = runSim(toDressup() + play.script, {"--shots", dir.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (int i = 0; i < n; ++i) {
        const auto before = shotPixels::load(dir / ("pick" + std::to_string(i) + ".png"));
        const auto after = shotPixels::load(dir / ("pick" + std::to_string(i + 1) + ".png"));
        ASSERT_TRUE(before && after);
        const Worn& w = kWorn[i];
        EXPECT_GE(changedPixels(*before, *after, w.at, w.r), 6) << "category " << w.category;
        // The rest of the bride stays as she was: her feet do not change with a pick above them.
        if (w.category > kDressSet2) {
            EXPECT_EQ(changedPixels(*before, *after, {402, 126}, 8), 0) << w.category;
        }
    }
    // Shot 0 has the first dress set selected, shot 2 the second (the first two picks' categories).
    // Each thumb looks the same selected or not (full opacity both times), and the selected one has
    // a ring just outside its card that the other lacks.
    const auto first = shotPixels::load(dir / "pick0.png"), second = shotPixels::load(dir / "pick2.png");
    ASSERT_TRUE(first && second);
    for (int k : {kDressSet1, kDressSet2}) {
        const eng::Vec2 thumb = columnThumb(k);
        EXPECT_EQ(changedPixels(*first, *second, thumb, 36), 0) << "thumb " << k;
        const int ring = changedPixels(*first, *second, thumb, 62) - changedPixels(*first, *second, thumb, 55);
        EXPECT_GT(ring, 400) << "thumb " << k;
    }
}

namespace {

// Back to the level screen through the settings panel and the exit pop-up, and into the stage again.
std::string reenter() {
    return std::string(screenScripts::kGear) + screenScripts::kPanelSettles + screenScripts::kStageSelect +
           "wait 0.5\n" + screenScripts::kYes + "wait 2.2\n" + screenScripts::kCentredPicture + "wait 1.0\n";
}

}  // namespace

// The dress set is the one last picked from: a saree and then a lehenga of the same number leave
// the bride in the lehenga when she comes back.
TEST(DressupBride, TheLastDressSetPickedIsTheOneSheWearsAgain) {
    const auto dir = shotPixels::shotFolder("dressup_dress_set");
    const std::string sareeThenLehenga = Player().pick(kDressSet2, 1, 3).pick(kDressSet1, 1, 3).script;
    const std::string lehengaOnly = Player().pick(kDressSet1, 1, 3).script;
    const std::string sareeOnly = Player().pick(kDressSet2, 1, 3).script;
    for (const auto& [name, picks] : {std::pair{"both", sareeThenLehenga}, {"lehenga", lehengaOnly}, {"saree", sareeOnly}}) {
        const SimResult r = runSim(toDressup() + picks + reenter() + "shot " + name + ".png\n", {"--shots", dir.string()});
        ASSERT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_EQ(r.count("scene Dressup"), 2u) << name;
    }
    const auto both = shotPixels::load(dir / "both.png");
    const auto lehenga = shotPixels::load(dir / "lehenga.png");
    const auto saree = shotPixels::load(dir / "saree.png");
    ASSERT_TRUE(both && lehenga && saree);
    EXPECT_EQ(changedPixels(*both, *lehenga, {402, 330}, 120), 0);
    EXPECT_GT(changedPixels(*both, *saree, {402, 330}, 120), 500);
}
