// bride-monkey: plays the simulator with random input, seeded, from every place of the stage
// table, at odd window sizes, and fails on a crash, a sanitizer report, a hang or a bad exit.
// A failure prints its seed and keeps its script, so `bride-sim --script FILE --size WxH` replays it.
//
//   bride-monkey --sim PATH (--events N | --events-per-place N) [--seed S] [--out DIR] [--run-events K]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/pcg32.h"
#include "tests/monkey/monkey_stages.h"

namespace fs = std::filesystem;

namespace {

struct WindowSize {
    int width, height;
};
// From a single pixel to a large tablet, both orientations, square and very thin ones.
constexpr WindowSize kSizes[] = {{1, 1},     {768, 1024}, {1080, 1920}, {1024, 768}, {2048, 1536},
                                 {333, 777}, {1000, 1000}, {3, 2000},   {640, 480},  {1536, 2048}};
// Seconds a run may take per event before it counts as hung (sanitizer builds are slow).
constexpr double kSecondsPerEvent = 0.05;
constexpr double kMinRunSeconds = 120;

class Dice {
public:
    explicit Dice(uint64_t seed) : rng_(seed, 54) {}
    int below(int n) { return int(rng_.next() % uint32_t(n)); }
    float between(float lo, float hi) { return lo + (hi - lo) * float(rng_.next() >> 8) / float(1 << 24); }
    bool chance(int percent) { return below(100) < percent; }

private:
    eng::Pcg32 rng_;
};

// A point in design units: mostly on screen, now and then outside it.
std::string point(Dice& d) {
    const bool outside = d.chance(8);
    const float x = outside ? d.between(-300, 1068) : d.between(0, 768);
    const float y = outside ? d.between(-300, 1324) : d.between(0, 1024);
    char text[48];
    std::snprintf(text, sizeof text, " %.2f %.2f", x, y);
    return text;
}

// The tool panel along the bottom, where most dragging starts.
std::string panelPoint(Dice& d) {
    char text[48];
    std::snprintf(text, sizeof text, " %.2f %.2f", d.between(0, 768), d.between(120, 240));
    return text;
}

// One random line of script; `touchDown` tracks a touch left down by a lone "down".
std::string randomEvent(Dice& d, bool& touchDown) {
    const int roll = d.below(100);
    if (roll < 30) return "tap" + point(d) + "\n";
    if (roll < 45) return "drag" + (d.chance(50) ? panelPoint(d) : point(d)) + point(d) + " " +
                          std::to_string(1 + d.below(30)) + "\n";
    if (roll < 55) {
        std::string s = "path" + (d.chance(50) ? panelPoint(d) : point(d));
        for (int i = 1 + d.below(8); i > 0; --i) s += point(d);
        return s + "\n";
    }
    if (roll < 65) {
        const char* phase = touchDown ? (d.chance(70) ? "move" : "up") : (d.chance(80) ? "down" : "move");
        touchDown = std::string(phase) == "down" || (touchDown && std::string(phase) == "move");
        return std::string(phase) + point(d) + "\n";
    }
    if (roll < 71) return "key back\n";
    if (roll < 74) {
        const char* keys[] = {"menu", "space", "enter", "a", "F5"};
        return std::string("key ") + keys[d.below(5)] + "\n";
    }
    if (roll < 77) return d.chance(85) ? "background\nwait 0.3\nforeground\n" : (d.chance(50) ? "background\n" : "foreground\n");
    if (roll < 78) return "shot monkey.png\n";
    char wait[32];
    std::snprintf(wait, sizeof wait, "wait %.2f\n", d.chance(80) ? d.between(0.02f, 0.6f) : d.between(0.6f, 4));
    return wait;
}

struct RunResult {
    bool ok = false;
    std::string why;
};

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

RunResult runSim(const std::string& sim, const fs::path& dir, const WindowSize& size, uint64_t seed, int events) {
    const std::string sizeArg = std::to_string(size.width) + "x" + std::to_string(size.height);
    const std::string seedArg = std::to_string(seed % 1000000);
    const std::string script = (dir / "script.txt").string(), log = (dir / "events.log").string(),
                      data = (dir / "data").string(), shots = (dir / "shots").string(),
                      errors = (dir / "errors.txt").string();
    const pid_t pid = fork();
    if (pid < 0) return {false, "cannot start the simulator"};
    if (pid == 0) {
        if (!std::freopen(errors.c_str(), "w", stderr)) _exit(127);
        execl(sim.c_str(), sim.c_str(), "--script", script.c_str(), "--log", log.c_str(), "--data", data.c_str(),
              "--shots", shots.c_str(), "--size", sizeArg.c_str(), "--seed", seedArg.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(std::max(kMinRunSeconds, events * kSecondsPerEvent));
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return {false, "hung (killed after its time ran out)"};
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const std::string err = slurp(errors);
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (err.find(report) != std::string::npos) return {false, "sanitizer report:\n" + err};
    if (WIFSIGNALED(status)) return {false, "killed by signal " + std::to_string(WTERMSIG(status)) + "\n" + err};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "exit status " + std::to_string(WEXITSTATUS(status)) + "\n" + err};
    if (slurp(log).find("app launch") == std::string::npos) return {false, "the event log is empty"};
    return {true, {}};
}

long argValue(int argc, char** argv, const char* name, long fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name) return std::strtol(argv[i + 1], nullptr, 10);
    return fallback;
}
std::string argText(int argc, char** argv, const char* name, const std::string& fallback) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == name) return argv[i + 1];
    return fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string sim = argText(argc, argv, "--sim", "");
    const std::vector<monkey::StageRow> rows = monkey::stageRows();
    const long events = argValue(argc, argv, "--events", argValue(argc, argv, "--events-per-place", 0) * long(rows.size()));
    const auto seed = uint64_t(argValue(argc, argv, "--seed", long(std::time(nullptr))));
    const long perRun = std::max(1L, argValue(argc, argv, "--run-events", 2000));
    const fs::path out = argText(argc, argv, "--out", (fs::temp_directory_path() / "bride-monkey").string());
    if (sim.empty() || events <= 0) {
        std::fprintf(stderr, "usage: bride-monkey --sim PATH (--events N | --events-per-place N) [--seed S] [--out DIR] "
                             "[--run-events K]\n");
        return 2;
    }
    std::printf("monkey: seed %llu, %ld events over %zu places, %ld a run\n", static_cast<unsigned long long>(seed),
                events, rows.size(), perRun);
    std::fflush(stdout);

    long done = 0;
    for (uint64_t run = 0; done < events; ++run) {
        const monkey::StageRow& row = rows[run % rows.size()];
        const uint64_t runSeed = seed * 1000003 + run;
        Dice dice(runSeed);
        const WindowSize size = kSizes[dice.below(int(std::size(kSizes)))];
        const long count = std::min(perRun, events - done);
        std::string script = "# monkey seed " + std::to_string(seed) + " run " + std::to_string(run) + " (" +
                             row.name + ")\n" + row.entry;
        bool touchDown = false;
        for (long i = 0; i < count; ++i) script += randomEvent(dice, touchDown);

        const fs::path dir = out / ("run-" + std::to_string(run));
        fs::remove_all(dir);
        fs::create_directories(dir);
        std::ofstream(dir / "script.txt", std::ios::binary) << script;
        const RunResult r = runSim(sim, dir, size, runSeed, int(count));
        if (!r.ok) {
            const fs::path kept = out / ("failed-seed-" + std::to_string(seed) + "-run-" + std::to_string(run) + ".txt");
            fs::copy_file(dir / "script.txt", kept, fs::copy_options::overwrite_existing);
            std::fprintf(stderr, "monkey: FAILED in %s at %dx%d: %s\nmonkey: seed %llu run %llu; script kept as %s\n"
                                 "monkey: replay: %s --script %s --size %dx%d --seed %llu\n",
                         row.name, size.width, size.height, r.why.c_str(), static_cast<unsigned long long>(seed),
                         static_cast<unsigned long long>(run), kept.c_str(), sim.c_str(), kept.c_str(), size.width,
                         size.height, static_cast<unsigned long long>(runSeed % 1000000));
            return 1;
        }
        fs::remove_all(dir);
        done += count;
    }
    std::printf("monkey: %ld events clean\n", done);
    return 0;
}
