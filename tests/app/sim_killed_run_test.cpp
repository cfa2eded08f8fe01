// What a simulator run leaves behind when it is killed, and how it quotes a damaged script.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/app/support/sim_harness.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

// A run that hangs or times out is killed; its log must hold every event up to that moment.
TEST(SimKilledRun, TheLogHoldsTheEventsSoFarWhenTheRunIsKilled) {
    const fs::path dir = fs::temp_directory_path() / ("bride-sim-killed-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        std::ofstream script(dir / "script.txt");
        for (int day = 0; day < 30; ++day) script << "wait 86400\n";  // a month of game time: it never ends by itself
    }
    const std::string script = (dir / "script.txt").string(), log = (dir / "events.log").string(),
                      data = (dir / "data").string();

    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        execl(BRIDE_SIM_PATH, BRIDE_SIM_PATH, "--script", script.c_str(), "--log", log.c_str(), "--data",
              data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // The first scene is named at launch; wait for it to reach the file, then kill the run.
    std::string text;
    for (int i = 0; i < 600 && text.find("scene Loding_Screen_zeltrix") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        text = slurp(log);
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    text = slurp(log);
    fs::remove_all(dir);
    EXPECT_TRUE(WIFSIGNALED(status)) << "exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1) << "\n" << text;
    EXPECT_NE(text.find("0.000 app launch\n"), std::string::npos) << text;
    EXPECT_NE(text.find("scene Loding_Screen_zeltrix\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');  // whole lines only
}

TEST(SimKilledRun, ADamagedScriptLineIsQuotedWithItsControlBytesEscaped) {
    const SimResult r = runSim("wait 1\ntap 1\x1b[2J 2\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.errors.find('\x1b'), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("line 2"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("tap 1\\x1b[2J 2"), std::string::npos) << r.errors;
}

namespace {

// Starts the simulator on a script that never ends by itself, with TMPDIR set to `tmp` and no
// --data, and waits until its first scene is in the log.
pid_t startEndlessRun(const fs::path& dir, const fs::path& tmp) {
    {
        std::ofstream script(dir / "script.txt");
        for (int day = 0; day < 30; ++day) script << "wait 86400\n";
    }
    const std::string script = (dir / "script.txt").string(), log = (dir / "events.log").string();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("TMPDIR", tmp.c_str(), 1);
        execl(BRIDE_SIM_PATH, BRIDE_SIM_PATH, "--script", script.c_str(), "--log", log.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    for (int i = 0; i < 600 && slurp(log).find("scene Loding_Screen_zeltrix") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return pid;
}

class SimStopSignal : public ::testing::TestWithParam<int> {};

}  // namespace

// Told to stop, a run ends as a finished one does: its temporary data folder is removed and it says
// which signal stopped it.
TEST_P(SimStopSignal, EndsTheRunAndRemovesItsTemporaryFolder) {
    const int signal = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("bride-sim-stop-" + std::to_string(getpid()));
    const fs::path tmp = dir / "tmp";
    fs::remove_all(dir);
    fs::create_directories(tmp);
    const pid_t pid = startEndlessRun(dir, tmp);
    ASSERT_GT(pid, 0);
    ASSERT_FALSE(fs::is_empty(tmp)) << "the run made no temporary folder";
    kill(pid, signal);
    int status = 0;
    waitpid(pid, &status, 0);
    const bool empty = fs::is_empty(tmp);
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
    EXPECT_TRUE(empty) << "the temporary folder was left behind";
}

INSTANTIATE_TEST_SUITE_P(Signals, SimStopSignal, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& p) { return std::string(p.param == SIGINT ? "Interrupt" : "Terminate"); });

// A TMPDIR that cannot be used matters only when the run needs a temporary folder: without --data
// it is one line and status 2, with --data the run plays as usual.
TEST(SimTemporaryFolder, AnUnusableTmpdirIsOneLineOnlyWhenTheRunNeedsIt) {
    const fs::path dir = fs::temp_directory_path() / ("bride-sim-tmpdir-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "script.txt") << "wait 0.5\n";
    const std::string base = "TMPDIR=/nonexistent/folder '" + std::string(BRIDE_SIM_PATH) + "' --script '" +
                             (dir / "script.txt").string() + "' --log '" + (dir / "log.txt").string() + "'";
    const std::string errors = (dir / "errors.txt").string();
    const int without = std::system((base + " 2>'" + errors + "'").c_str());
    const std::string said = slurp(errors);
    const int with = std::system((base + " --data '" + (dir / "data").string() + "' 2>'" + errors + "'").c_str());
    const std::string saidWith = slurp(errors);
    fs::remove_all(dir);
    ASSERT_TRUE(WIFEXITED(without));
    EXPECT_EQ(WEXITSTATUS(without), 2);
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_NE(said.find("--data"), std::string::npos) << said;
    ASSERT_TRUE(WIFEXITED(with));
    EXPECT_EQ(WEXITSTATUS(with), 0) << saidWith;
    EXPECT_EQ(saidWith, "");
}
