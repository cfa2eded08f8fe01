// The album from the title: its grid shows the newest picture first, a tap shows it large, the bin
// asks before anything goes (no keeps it, the back key closes the question, then the picture), yes
// removes that one file only; back leads to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/png_writer.h"
#include "tests/app/support/sim_harness.h"

namespace fs = std::filesystem;

TEST(AlbumScreen, ShowsTheNewestLargeAndRemovesItOnlyAfterYes) {
    const fs::path data = fs::temp_directory_path() / "album_screen_test";
    fs::remove_all(data);
    fs::create_directories(data / "album");
    for (const char* name : {"keepsake-000001.png", "keepsake-000002.png"}) {
        eng::Texture t(30, 40);
        for (size_t i = 0; i < size_t(30 * 40 * 4); ++i) t.pixels()[i] = 255;
        std::ofstream(data / "album" / name, std::ios::binary) << eng::encodePng(t);
    }
    const std::string firstCell = "tap 84 790\nwait 0.5\n", bin = "tap 660 150\nwait 0.3\n";
    const std::string script = scriptToTitle() + "tap 78 84\nwait 1\n" + firstCell + bin + "tap 518 110\nwait 0.3\n" +
                               bin + "key back\nwait 0.3\nkey back\nwait 0.3\n" + firstCell + bin +
                               "tap 250 110\nwait 0.5\nkey back\nwait 1\n";
    const SimResult r = runSim(script, {"--data", data.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({"scene AlbumScreen", "log album shows keepsake-000002.png", "log album shows keepsake-000002.png",
                           "log album removed keepsake-000002.png", "scene MainScreen"}));
    EXPECT_EQ(r.countPrefix("log album removed"), 1u);
    EXPECT_FALSE(fs::exists(data / "album" / "keepsake-000002.png"));
    EXPECT_TRUE(fs::exists(data / "album" / "keepsake-000001.png"));
    fs::remove_all(data);
}
