#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "tests/app/support/sim_harness.h"
#include "tests/support/png_size.h"
#include "tests/support/case_names.h"

struct BadLine {
    const char* script;
    const char* lineName;  // how the message names the line
};
void PrintTo(const BadLine& c, std::ostream* os) { *os << c.script; }

// The whole script is checked before the launch: in "wait 1, jump 3 4" the first line is good, yet
// it does not run either.
class SimBadScript : public ::testing::TestWithParam<BadLine> {};

TEST_P(SimBadScript, StopsWithStatus2AndOneLineNamingTheLine) {
    const SimResult r = runSim(GetParam().script);
    EXPECT_EQ(r.exitCode, 2);
    // This has to come first, because the one-line check below would also hold for an empty text.
    ASSERT_FALSE(r.errors.empty());
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
    EXPECT_NE(r.errors.find(GetParam().lineName), std::string::npos) << r.errors;
    // Nothing of the game ran.
    EXPECT_FALSE(r.find("app launch"));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SimBadScript,
    ::testing::Values(BadLine{"wait 1\njump 3 4\n", "line 2"}, BadLine{"wait\n", "line 1"},
                      BadLine{"# comment\n\ntap 10\n", "line 3"}, BadLine{"wait -1\n", "line 1"},
                      BadLine{"drag 1 2 3 4 0\n", "line 1"}, BadLine{"path 1 2\n", "line 1"},
                      BadLine{"shot ../escape.png\n", "line 1"}, BadLine{"wait 1\nkey\n", "line 2"},
                      BadLine{"move 1 two\n", "line 1"}, BadLine{"background now\n", "line 1"},
                      BadLine{"down 1 2\ncancel 1 2\n", "line 2"}),
                         caseNames::Printed());

TEST(SimScript, CommentsAndBlankLinesAreSkippedAndWaitCountsWholeFrames) {
    const SimResult r = runSim("# idle a little\n\n  wait 0.5   # half a second\nbackground\n");
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto bg = r.find("app background");
    ASSERT_TRUE(bg);
    // At 60 frames a second, 0.5 seconds are 30 whole frames, and the background event is logged
    // right after them.
    EXPECT_DOUBLE_EQ(r.lines[*bg].time, 0.5);
}

TEST(SimScript, WithoutAScriptRunsTenSecondsOfIdleTime) {
    const SimResult idle = runSimWithoutScript();
    const SimResult tenSeconds = runSim("wait 10\n");
    ASSERT_EQ(idle.exitCode, 0) << idle.errors;
    ASSERT_FALSE(idle.lines.empty());
    // The sizes must match before the loop, which indexes both logs with the same i.
    ASSERT_EQ(idle.lines.size(), tenSeconds.lines.size());
    for (size_t i = 0; i < idle.lines.size(); ++i) {
        EXPECT_EQ(idle.lines[i].time, tenSeconds.lines[i].time);
        EXPECT_EQ(idle.lines[i].text(), tenSeconds.lines[i].text());
    }
}

namespace {

// Width and height of a PNG file; {0, 0} when it is not a PNG.
std::pair<uint32_t, uint32_t> pngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    uint32_t w = 0, h = 0;
    if (!testSupport::pngSize(bytes, w, h)) return {0, 0};
    return {w, h};
}

}  // namespace

TEST(SimScript, ShotWritesAPictureOfTheWindowSize) {
    const auto shots = std::filesystem::temp_directory_path() / ("bride-shots-" + std::to_string(getpid()));
    // A folder left by an earlier run with the same process id could hold an old first.png and
    // hide a shot that was never written.
    std::filesystem::remove_all(shots);
    const SimResult r = runSim("wait 0.2\nshot first.png\n", {"--shots", shots.string(), "--size", "600x800"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The picture has the window's 600 x 800 pixels, not the 768 x 1024 of the portrait design
    // size.
    EXPECT_EQ(pngSize(shots / "first.png"), (std::pair<uint32_t, uint32_t>{600, 800}));
    std::filesystem::remove_all(shots);
}
