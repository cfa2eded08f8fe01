#include "engine/backends/desktop/script_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string slurp(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

// The replay runs one frame for each touch or key line and none for a lifecycle line; the waits
// must cover exactly the other frames the session ran.
TEST(ScriptRecorder, WaitsCountTheFramesThatNoLineRuns) {
    const fs::path file = fs::temp_directory_path() / ("bride-rec-" + std::to_string(getpid()) + ".txt");
    {
        eng::ScriptRecorder rec(file.string());
        ASSERT_TRUE(rec.ok());
        rec.header("--seed 7 --size 600x800");
        for (int i = 0; i < 30; ++i) rec.frameDone();  // half a second of nothing
        rec.touch("down", {10, 20});                   // frame 30 takes this line
        rec.frameDone();
        rec.key("back");  // frame 31
        rec.frameDone();
        for (int i = 0; i < 6; ++i) rec.frameDone();  // frames 32-37
        rec.lifecycle("background");                  // between frames: runs none
        rec.lifecycle("foreground");
        rec.touch("up", {10.125f, 20});  // frame 38
        rec.frameDone();
        rec.touch("down", {1, 2});  // frame 39
        rec.frameDone();
        rec.cancel();  // frame 40: the system took the touch
        rec.frameDone();
    }
    EXPECT_EQ(slurp(file),
              "# recorded: --seed 7 --size 600x800\n"
              "wait 0.500000\n"
              "down 10.000 20.000\n"
              "key back\n"
              "wait 0.100000\n"
              "background\n"
              "foreground\n"
              "up 10.125 20.000\n"
              "down 1.000 2.000\n"
              "cancel\n");
    fs::remove(file);
}

TEST(ScriptRecorder, AFileThatCannotBeWrittenIsNotOk) {
    eng::ScriptRecorder rec("/no/such/folder/rec.txt");
    EXPECT_FALSE(rec.ok());
}
