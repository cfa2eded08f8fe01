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
