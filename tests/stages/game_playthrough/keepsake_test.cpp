// The keepsake example played from launch through the four stages to the finale, a picture kept and
// the album opened, over an album folder that is already full and holds a damaged picture and a file
// of someone else's. The kept picture must show the bride's dress as dress-up left her and the henna
// as the child drew it on the hand and the foot; the album's grid must show it first; the damaged and
// the foreign file are skipped with one line each and stay; the oldest picture makes room.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/album_store.h"
#include "engine/math/rect.h"
#include "engine/render/png_writer.h"
#include "stages/finale/finale_layout.h"
#include "tests/app/support/sim_harness.h"
#include "tests/stages/support/shot_pixels.h"
#include "tests/tools/asset_files.h"

namespace fs = std::filesystem;

namespace {

using Colour = std::array<double, 3>;

// Mean colour of the pixels in [x0, x1) x [y0, y1) (pixels, origin at the bottom left).
Colour meanColour(const eng::Texture& t, double x0, double y0, double x1, double y1) {
    Colour sum{};
    int n = 0;
    for (int y = int(std::floor(y0)); y < int(std::ceil(y1)); ++y)
        for (int x = int(std::floor(x0)); x < int(std::ceil(x1)); ++x) {
            if (x < 0 || y < 0 || x >= t.width() || y >= t.height()) continue;
            const uint8_t* p = t.pixels() + t.offset(x, t.height() - 1 - y);
            for (int c = 0; c < 3; ++c) sum[size_t(c)] += p[c];
            ++n;
        }
    for (double& v : sum) v /= n ? n : 1;
    return sum;
}

double distance(const Colour& a, const Colour& b) {
    double d = 0;
    for (size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
    return d;
}

// Whether every quarter of the 20-unit cell at (x, y) is skin (red well above blue), not the pink
// room behind the limb nor the limb's outline.
bool isSkin(const eng::Texture& shot, double x, double y) {
    for (double qy : {0.0, 10.0})
        for (double qx : {0.0, 10.0}) {
            const Colour q = meanColour(shot, x + qx, y + qy, x + qx + 10, y + qy + 10);
            if (q[0] - q[2] < 75 || q[0] < 150) return false;
        }
    return true;
}

void writeFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::string smallPng() {
    eng::Texture t(4, 4);
    for (size_t i = 0; i < 64; ++i) t.pixels()[i] = 200;
    return eng::encodePng(t);
}

}  // namespace

TEST(Keepsake, ThePictureKeptShowsTheDressAndTheDrawnHennaAndTheAlbumShowsIt) {
    const fs::path dir = shotPixels::shotFolder("keepsake");
    const fs::path album = dir / "data" / "album";
    fs::create_directories(album);
    for (int n = 1; n <= AlbumStore::kMostPictures; ++n) writeFile(album / AlbumStore::fileName(n), smallPng());
    writeFile(album / AlbumStore::fileName(30), "not a picture at all");
    writeFile(album / "notes.txt", "a parent's notes");

    std::string script;
    ASSERT_TRUE(assetTest::readFile(assetTest::sourceDir() + "/examples/keepsake.txt", script));
    const SimResult r = runSim(script, {"--shots", dir.string(), "--data", (dir / "data").string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    for (const auto& line : r.lines) EXPECT_NE(line.kind, "missing") << line.text();
    EXPECT_TRUE(r.inOrder({"scene Dressup", "scene HandMahendi", "scene Lag_Mahendi", "scene Finale",
                           "log album kept keepsake-000031.png", "scene MainScreen", "scene AlbumScreen",
                           "log album shows keepsake-000031.png"}));
    EXPECT_EQ(r.countPrefix("log album: skipped keepsake-000030.png:"), 1u);
    EXPECT_EQ(r.count("log album: skipped notes.txt: not a kept picture"), 1u);

    // A full album dropped its oldest picture for the new one; the others are all kept.
    EXPECT_FALSE(fs::exists(album / AlbumStore::fileName(1)));
    EXPECT_TRUE(fs::exists(album / AlbumStore::fileName(2)));
    EXPECT_TRUE(fs::exists(album / "notes.txt"));
    EXPECT_TRUE(fs::exists(album / AlbumStore::fileName(30)));
    EXPECT_EQ(AlbumStore(album.string()).pictures().size(), size_t(AlbumStore::kMostPictures));
    for (const auto& entry : fs::directory_iterator(album)) EXPECT_NE(entry.path().extension(), ".tmp");

    const auto kept = shotPixels::load(album / AlbumStore::fileName(31));
    const auto dressed = shotPixels::load(dir / "dressed.png");
    const auto grid = shotPixels::load(dir / "album.png");
    ASSERT_TRUE(kept && dressed && grid);
    const double k = double(kept->width()) / 768;  // kept pixels a design unit

    // The skirt, where dress-up showed it, moved and scaled as the finale stands the bride.
    using namespace finaleLayout;
    const auto onFinale = [](double x, double y) {
        return std::array<double, 2>{kBrideShift.x + kBrideScale * x, kBrideShift.y + kBrideScale * y};
    };
    for (const auto& [x, y] : {std::array<double, 2>{420, 250}, std::array<double, 2>{470, 420}}) {
        const Colour there = meanColour(*dressed, x - 12, y - 12, x + 12, y + 12);
        const auto f = onFinale(x, y);
        const double h = 12 * kBrideScale;
        EXPECT_LT(distance(meanColour(*kept, (f[0] - h) * k, (f[1] - h) * k, (f[0] + h) * k, (f[1] + h) * k), there), 30)
            << "the dress at " << x << "," << y;
    }

    // Each limb's card: the cells that the drawing changed show the henna as drawn, and the bare skin
    // stays bare where the design was not drawn (the card is not the whole design). Each limb's
    // region leaves out where its shots also hold the cone and the hint hand.
    struct Limb {
        const char* name;
        HennaCard card;
        const char* before;
        const char* after;
        eng::Rect region;
    };
    const Limb limbs[] = {
        {"hand", kHandCard, "hand_start.png", "hand_fingers.png", {152, 650, 460, 200}},
        {"leg", kLegCard, "leg_start.png", "leg_drawn.png", {370, 440, 120, 230}},
    };
    for (const Limb& limb : limbs) {
        const auto start = shotPixels::load(dir / limb.before);
        const auto drawn = shotPixels::load(dir / limb.after);
        ASSERT_TRUE(start && drawn);
        int drawnCells = 0, shownCells = 0, bareCells = 0, bareShown = 0;
        for (double y = limb.region.minY(); y + 20 <= limb.region.maxY(); y += 20)
            for (double x = limb.region.minX(); x + 20 <= limb.region.maxX(); x += 20) {
                const Colour before = meanColour(*start, x, y, x + 20, y + 20);
                const Colour after = meanColour(*drawn, x, y, x + 20, y + 20);
                const double s = limb.card.scale;
                const eng::Vec2 c = onCard(limb.card, {float(x), float(y)});
                const Colour card = meanColour(*kept, c.x * k, c.y * k, (c.x + 20 * s) * k, (c.y + 20 * s) * k);
                if (distance(before, after) >= 20) {
                    ++drawnCells;
                    shownCells += distance(card, after) < distance(card, before);
                } else if (isSkin(*drawn, x, y)) {  // bare skin, not the room behind the limb
                    ++bareCells;
                    bareShown += distance(card, after) < 25;
                }
            }
        EXPECT_GE(drawnCells, 10) << limb.name;
        EXPECT_GE(shownCells, drawnCells * 8 / 10) << limb.name;
        EXPECT_GE(bareCells, 10) << limb.name;
        EXPECT_GE(bareShown, bareCells * 9 / 10) << limb.name;
    }

    // The grid's first cell holds the kept picture (its mean colour), not the page behind it.
    const Colour whole = meanColour(*kept, 0, 0, kept->width(), kept->height());
    const Colour cell = meanColour(*grid, 84 - 40, 790 - 60, 84 + 40, 790 + 60);
    EXPECT_LT(distance(cell, whole), 30);
    EXPECT_GT(distance(meanColour(*grid, 384 - 40, 300 - 60, 384 + 40, 300 + 60), whole), 30);
}
