#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/support/sim_harness.h"
#include "tests/support/case_names.h"

namespace {

// The icon ad's place tells the surface's shape: portrait and landscape put it apart.
constexpr const char* kPortraitIcon = "ad showIconAd 164 650 100 100";
// The first number is the icon's top edge, counted from the top of the design area. An icon 100
// high around y = 810 reaches up to 860, which gives 1024 - 860 = 164 in portrait and 768 - 860 =
// -92 in landscape.
constexpr const char* kLandscapeIcon = "ad showIconAd -92 650 100 100";

// Runs a shell command and returns what it wrote to standard output, followed by a line "exit N"
// with its status, so that one string answers both questions. If the command cannot be started
// there is no exit line, and a search for "\nexit 0" fails as it should.
std::string standardOutputOf(const std::string& command) {
    std::string out;
    std::FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[512];
    // Only the n bytes just read are appended, since the buffer is not null-terminated; a read of
    // 0 bytes ends the loop.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int status = pclose(p);
    return out + "\nexit " + std::to_string(WEXITSTATUS(status));
}

}  // namespace

TEST(SimRecording, TheFirstLineFlagsAreTheDefaults) {
    const std::string body = scriptToTitle();
    const SimResult recorded = runSim("# recorded: --seed 7 --size 1024x768 --icon-ad\n" + body);
    const SimResult flagged = runSim(body, {"--seed", "7", "--size", "1024x768", "--icon-ad"});
    ASSERT_EQ(recorded.exitCode, 0) << recorded.errors;
    // Two runs that both ignored their flags would also log the same, so this first proves that
    // the size and the icon flag took effect.
    ASSERT_TRUE(recorded.find(kLandscapeIcon)) << ::testing::PrintToString(recorded.texts("ad"));
    ASSERT_EQ(recorded.lines.size(), flagged.lines.size());
    for (size_t i = 0; i < recorded.lines.size(); ++i) {
        EXPECT_EQ(recorded.lines[i].time, flagged.lines[i].time) << i;
        EXPECT_EQ(recorded.lines[i].text(), flagged.lines[i].text()) << i;
    }
}

TEST(SimRecording, AFlagOnTheCommandLineWinsOverTheFirstLine) {
    // Only the size is given twice. The icon flag still comes from the first line, otherwise there
    // would be no icon call to look at.
    const SimResult r = runSim("# recorded: --size 1024x768 --icon-ad\n" + scriptToTitle(), {"--size", "768x1024"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.find(kPortraitIcon)) << ::testing::PrintToString(r.texts("ad"));
    EXPECT_FALSE(r.find(kLandscapeIcon));
}

TEST(SimRecording, AnOrdinaryCommentIsNoHeader) {
    // The words after "recorded" keep this line from being a header, so its landscape size is
    // ignored and the icon lands where the default window puts it.
    const SimResult r = runSim("# recorded by hand: --size 1024x768\n" + scriptToTitle(), {"--icon-ad"});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.find(kPortraitIcon));
}

struct BadHeader {
    const char* header;
    const char* words;  // what the message must say
};
void PrintTo(const BadHeader& c, std::ostream* os) { *os << c.words; }
class SimBadHeader : public ::testing::TestWithParam<BadHeader> {};

TEST_P(SimBadHeader, StopsBeforeTheGameWithOneLineAboutLineOne) {
    const SimResult r = runSim(std::string(GetParam().header) + "\nwait 1\n");
    EXPECT_EQ(r.exitCode, 2);
    // The first line break must be the last character, which means exactly one line. An empty text
    // would pass this too, because npos equals 0 - 1 in size_t, so the searches below are what
    // demand a message.
    EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
    EXPECT_NE(r.errors.find("line 1"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find(GetParam().words), std::string::npos) << r.errors;
    EXPECT_FALSE(r.find("app launch"));
}

INSTANTIATE_TEST_SUITE_P(Headers, SimBadHeader,
                         ::testing::Values(BadHeader{"# recorded: --data /tmp", "--data"},
                                           BadHeader{"# recorded: --script other.txt", "--script"},
                                           BadHeader{"# recorded: --seed", "--seed"},
                                           BadHeader{"# recorded: --size big", "--size"}),
                         caseNames::Printed());

struct SizeCase {
    const char* size;
    bool accepted;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.size; }
class SimSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SimSize, IsCheckedBeforeTheGameStarts) {
    const SimResult r = runSim("wait 0.1\n", {"--size", GetParam().size});
    if (GetParam().accepted) {
        EXPECT_EQ(r.exitCode, 0) << r.errors;
        EXPECT_TRUE(r.find("app launch"));
    } else {
        EXPECT_EQ(r.exitCode, 2);
        // The message must repeat the refused size as it was typed.
        EXPECT_NE(r.errors.find(std::string("--size ") + GetParam().size), std::string::npos) << r.errors;
        EXPECT_EQ(r.errors.find('\n'), r.errors.size() - 1) << r.errors;
        EXPECT_FALSE(r.find("app launch"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, SimSize,
                         ::testing::Values(SizeCase{"240x320", true}, SizeCase{"320x240", true},
                                           SizeCase{"239x320", false}, SizeCase{"240x319", false},
                                           SizeCase{"300x200", false}, SizeCase{"8192x8192", true},
                                           SizeCase{"8193x1024", false}, SizeCase{"768x9000", false}),
                         caseNames::Printed());

TEST(SimCommandLine, ADataFolderThatIsAFileIsRefusedWithAHint) {
    // The process id in the name keeps test processes running side by side from sharing the file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("bride-data-file-" + std::to_string(getpid()));
    // The stream is a temporary, so the file is written and closed before the simulator starts.
    std::ofstream(file) << "not a folder\n";
    const SimResult r = runSim("wait 0.1\n", {"--data", file.string()});
    std::filesystem::remove(file);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("cannot use the data folder " + file.string()), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("not a folder"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("--data"), std::string::npos) << r.errors;
    EXPECT_FALSE(r.find("app launch"));
}

TEST(SimCommandLine, ALogInAMissingFolderIsRefusedBeforeTheGame) {
    const SimResult r = runSim("wait 0.1\n", {"--log", "/no/such/folder/events.log"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.errors.find("cannot write the log /no/such/folder/events.log: no such folder"), std::string::npos)
        << r.errors;
}

TEST(SimCommandLine, HelpNamesEveryFlagAndExitsZero) {
    const std::string out = standardOutputOf(std::string(BRIDE_SIM_PATH) + " --help");
    EXPECT_NE(out.find("\nexit 0"), std::string::npos) << out;
    // The two spaces in front match a flag where the help lists it, not one mentioned in the
    // middle of a sentence.
    for (const char* flag : {"--script", "--log", "--shots", "--seed", "--size", "--banner", "--icon-ad", "--data",
                             "--help"})
        EXPECT_NE(out.find(std::string("  ") + flag), std::string::npos) << flag << " missing from\n" << out;
}

// The README's example script plays as it says: through the title and the stage picker into the
// spa, with a shot of each screen.
TEST(SimExample, FirstLookReachesTheSpaAndShootsEveryScreen) {
    // The test needs this variable to point at the source tree, because the example is read from
    // there and not copied into the test.
    const char* source = std::getenv("BRIDE_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::ifstream in(std::filesystem::path(source) / "examples" / "first_look.txt");
    ASSERT_TRUE(in);
    const std::string script((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::filesystem::path shots = std::filesystem::temp_directory_path() /
                                        ("bride-first-look-" + std::to_string(getpid()));
    const SimResult r = runSim(script, {"--shots", shots.string()});
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    EXPECT_TRUE(r.inOrder({"scene Loding_Screen_zeltrix", "scene MainScreen", "scene LevelScreen", "scene Spa"}));
    EXPECT_FALSE(r.findPrefix("missing"));
    // file_size throws when a picture is missing, which fails the test as well; the lower limit
    // catches pictures with next to nothing in them.
    for (const char* shot : {"1-loading.png", "2-title.png", "3-stages.png", "4-spa.png", "5-soap.png"})
        EXPECT_GT(std::filesystem::file_size(shots / shot), 10000u) << shot;
    std::filesystem::remove_all(shots);
}
