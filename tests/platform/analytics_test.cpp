/*
 * Sends screens and events to a file-writing analytics client in a temporary folder, then reads
 * back the file and, in some tests, the event log. Calls go either through the shared functions,
 * which pass them to the client given to initialise, or straight to the client when the file's own
 * rules are tested: appending, moving a full file aside and coping with a folder that cannot be
 * made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/analytics.h"
#include "platform/local_analytics.h"
#include "tests/platform/event_log_capture.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> readLines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name is part of the path, so tests do not see each other's files. Clearing
        // the folder first also removes what an interrupted run left behind.
        folder = fs::path(::testing::TempDir()) / "bride-analytics" / info->name();
        fs::remove_all(folder);
    }
    void TearDown() override {
        // The clients are locals of the test bodies and are gone by now, so the shared pointer to
        // them is dropped.
        platform::analytics::initialise(nullptr);
        fs::remove_all(folder);
    }
    fs::path folder;
};

TEST_F(AnalyticsTest, ScreensAndEventsBecomeFileLinesAndEventLogLines) {
    EventLogCapture log;
    platform::LocalAnalytics client(folder / "data");  // the folder does not exist yet
    platform::analytics::initialise(&client);

    platform::analytics::setCurrentScreen("Mainscreen");
    platform::analytics::logEvent("Mainscreen");
    platform::analytics::setCurrentScreen("SpaView", "SpaView");
    platform::analytics::logEvent("SpaViewStart");

    EXPECT_EQ(client.filePath(), folder / "data" / "analytics.log");
    // A screen whose class equals its name is written with the name alone, whether the class is
    // left out, as for Mainscreen, or given, as for SpaView.
    EXPECT_EQ(readLines(client.filePath()),
              (std::vector<std::string>{"screen Mainscreen", "event Mainscreen", "screen SpaView", "event SpaViewStart"}));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"0.000 analytics screen Mainscreen", "0.000 analytics event Mainscreen",
                                                   "0.000 analytics screen SpaView", "0.000 analytics event SpaViewStart"}));
}

TEST_F(AnalyticsTest, ALaterRunAppendsToTheFile) {
    {
        // This client is destroyed before the next one is made, so only the file can carry its
        // line over.
        platform::LocalAnalytics first(folder);
        first.logEvent("LevelScreen");
    }
    platform::LocalAnalytics second(folder);
    second.logEvent("LevelScreenYoutubeClick");
    EXPECT_EQ(readLines(second.filePath()),
              (std::vector<std::string>{"event LevelScreen", "event LevelScreenYoutubeClick"}));
}

TEST_F(AnalyticsTest, ADifferentScreenClassIsKeptInTheFile) {
    platform::LocalAnalytics client(folder);
    client.setCurrentScreen("ExitScreen", "Exit_PopUp_Ad_View");
    // The class is not the same as the name here, so it is kept as a third word.
    EXPECT_EQ(readLines(client.filePath()), std::vector<std::string>{"screen ExitScreen Exit_PopUp_Ad_View"});
}

TEST_F(AnalyticsTest, UnwritableFolderWarnsOnceAndKeepsTheEventLog) {
    fs::create_directories(folder);
    // A plain file now stands where the client expects a folder, so nothing can be created beneath
    // it.
    std::ofstream(folder / "blocker") << "a file where the data folder should be\n";
    EventLogCapture log;
    platform::LocalAnalytics client(folder / "blocker");

    ::testing::internal::CaptureStderr();
    client.setCurrentScreen("Mainscreen", "Mainscreen");
    client.logEvent("Mainscreen");
    client.logEvent("MainScreenYoutubeClick");
    const std::string warnings = ::testing::internal::GetCapturedStderr();

    // Each warning ends in a newline, so one newline for three failed writes means that only the
    // first one warned.
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_NE(warnings.find("analytics"), std::string::npos) << warnings;
    EXPECT_EQ(log.lines.size(), 3u);
}

TEST_F(AnalyticsTest, AFullFileMovesToDotOneAndANewOneBegins) {
    // Lines of 13 bytes ("event Step10" and its newline) in a file kept to 40 bytes: three fit.
    platform::LocalAnalytics client(folder, "analytics.log", 40);
    // Two-digit numbers keep the lines equally long: three take 39 bytes, and a fourth would make
    // 52.
    for (int i = 10; i < 17; ++i) client.logEvent("Step" + std::to_string(i));
    fs::path old = client.filePath();
    // Appends to the file name without adding a separator, which gives analytics.log.1 in the same
    // folder.
    old += ".1";
    // 10 11 12 fill the first file; 13 pushes them to .1; 16 pushes 13 14 15 over them.
    EXPECT_EQ(readLines(old), (std::vector<std::string>{"event Step13", "event Step14", "event Step15"}));
    EXPECT_EQ(readLines(client.filePath()), std::vector<std::string>{"event Step16"});
    EXPECT_LE(fs::file_size(client.filePath()), 40u);
    // Only one old file is kept, so Step10 to Step12 are gone after the second move.
    EXPECT_FALSE(fs::exists(folder / "analytics.log.2"));
}

TEST_F(AnalyticsTest, TheUsualFileKeepsAMegabyte) {
    platform::LocalAnalytics client(folder);
    const std::string name(200, 'x');
    // Each line is 207 bytes: "event " is 6, the name 200 and the newline 1. All 6000 make
    // 1,242,000 bytes, enough to fill the file once but not twice.
    for (int i = 0; i < 6000; ++i) client.logEvent(name);  // about 1.2 MB of lines
    fs::path old = client.filePath();
    old += ".1";
    ASSERT_TRUE(fs::exists(old));
    EXPECT_LE(fs::file_size(old), platform::LocalAnalytics::kMaxFileBytes);
    // The file is moved when the next line no longer fits, so it can fall short of the limit by
    // less than one 207-byte line; 300 leaves some room.
    EXPECT_GT(fs::file_size(old), platform::LocalAnalytics::kMaxFileBytes - 300);
    // The two files together hold every line, so the move lost nothing and happened only once.
    EXPECT_EQ(fs::file_size(old) + fs::file_size(client.filePath()), 6000u * (name.size() + 7));
}

// Writes down what reaches the client.
class RecordingClient final : public platform::AnalyticsClient {
public:
    void setCurrentScreen(const std::string& name, const std::string& cls) override {
        // The slash keeps name and class apart, so the test can see that a class left out arrives
        // as a copy of the name.
        seen.push_back("screen " + name + "/" + cls);
    }
    void logEvent(const std::string& name) override { seen.push_back("event " + name); }
    std::vector<std::string> seen;
};

TEST_F(AnalyticsTest, CallsReachOnlyTheInitialisedClient) {
    RecordingClient client;
    // No client is set here, nor at the last call below; both events are dropped and must not
    // crash.
    platform::analytics::logEvent("before");
    platform::analytics::initialise(&client);
    platform::analytics::setCurrentScreen("LevelScreen");
    platform::analytics::logEvent("LevelScreen");
    platform::analytics::initialise(nullptr);
    platform::analytics::logEvent("after");
    EXPECT_EQ(client.seen, (std::vector<std::string>{"screen LevelScreen/LevelScreen", "event LevelScreen"}));
}

}  // namespace
