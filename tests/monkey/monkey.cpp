// bride-monkey: plays the simulator with random input, seeded, from every place of the stage
// table, at odd window sizes, and fails on a crash, a sanitizer report, a hang or a bad exit.
// A failure prints its seed and keeps its script, so `bride-sim --script FILE --size WxH` replays it.
// The events are shared out evenly over the places, and each place plays its own share, so every
// place is covered whatever the count. Events are counted as played: a run that the game ends itself
// (a key on the first screen, the back key on the title) stops there, and more runs follow from the
// same place until its share is reached.
//
//   bride-monkey --sim PATH (--events N | --events-per-place N) [--seed S] [--out DIR] [--run-events K]
//                [--jobs J]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/sim/script.h"
#include "engine/services/pcg32.h"
#include "tests/monkey/monkey_stages.h"

namespace fs = std::filesystem;

namespace {

struct WindowSize {
    int width, height;
};
// From the smallest window the simulator takes (240 x 320, either way up) to a large tablet: both
// orientations, square, very thin and odd ones.
constexpr WindowSize kSizes[] = {{240, 320}, {768, 1024},  {1080, 1920}, {1024, 768}, {2048, 1536},
                                 {333, 777}, {1000, 1000}, {240, 2400},  {320, 240},  {1536, 2048}};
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
    if (roll < 45) {
        // One draw after another, so that a seed gives the same script whatever the compiler.
        const std::string from = d.chance(50) ? panelPoint(d) : point(d);
        const std::string to = point(d);
        return "drag" + from + to + " " + std::to_string(1 + d.below(30)) + "\n";
    }
    if (roll < 55) {
        std::string s = "path" + (d.chance(50) ? panelPoint(d) : point(d));
        for (int i = 1 + d.below(8); i > 0; --i) s += point(d);
        return s + "\n";
    }
    if (roll < 65) {
        // A held touch is sometimes taken away by the system instead of lifted.
        if (touchDown && d.chance(15)) {
            touchDown = false;
            return "cancel\n";
        }
        const char* phase = touchDown ? (d.chance(70) ? "move" : "up") : (d.chance(80) ? "down" : "move");
        touchDown = std::string(phase) == "down" || (touchDown && std::string(phase) == "move");
        return std::string(phase) + point(d) + "\n";
    }
    // Keys are rare: on the first screen any key, on the title the back key, ends the game.
    if (roll < 67) return "key back\n";
    if (roll < 68) {
        const char* keys[] = {"menu", "space", "enter", "a", "F5"};
        return std::string("key ") + keys[d.below(5)] + "\n";
    }
    if (roll < 71) return d.chance(85) ? "background\nwait 0.3\nforeground\n" : (d.chance(50) ? "background\n" : "foreground\n");
    if (roll < 72) return "shot monkey.png\n";
    char wait[32];
    std::snprintf(wait, sizeof wait, "wait %.2f\n", d.chance(80) ? d.between(0.02f, 0.6f) : d.between(0.6f, 4));
    return wait;
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Frames of game time a command takes in the simulator; none while the game is in the background.
long framesOf(const ScriptCommand& c, bool& background) {
    using K = ScriptCommand::Kind;
    if (c.kind == K::Background || c.kind == K::Foreground) {
        background = c.kind == K::Background;
        return 0;
    }
    if (background) return 0;
    switch (c.kind) {
        case K::Wait: return c.frames;
        case K::Down:
        case K::Move:
        case K::Up:
        case K::Cancel:
        case K::Key: return 1;
        case K::Tap: return 2;
        case K::Drag: return c.moves + 2;
        case K::Path: return long(c.points.size()) + 1;
        default: return 0;
    }
}

// Frames that a piece of script takes, as the simulator plays it.
long framesOf(const std::string& lines, bool& background) {
    long frames = 0;
    for (const ScriptCommand& c : parseScript(lines).commands) frames += framesOf(c, background);
    return frames;
}

// Events of a run that were played: all of them, or those begun before the game ended itself.
long playedEvents(const fs::path& log, const std::vector<long>& eventStarts) {
    std::istringstream in(slurp(log));
    for (std::string line; std::getline(in, line);) {
        if (line.find(" app end") == std::string::npos) continue;
        const long endFrame = std::lround(std::strtod(line.c_str(), nullptr) * 60);
        return long(std::lower_bound(eventStarts.begin(), eventStarts.end(), endFrame) - eventStarts.begin());
    }
    return long(eventStarts.size());
}

// One simulator run of one script, in its own folder.
struct Run {
    uint64_t index = 0;
    uint64_t seed = 0;  // of the script and of the game
    size_t placeIndex = 0;
    const char* place = "";
    WindowSize size{};
    fs::path dir;
    pid_t pid = -1;
    std::chrono::steady_clock::time_point deadline;
    std::vector<long> eventStarts;  // frame at which each random event begins
};

bool start(const std::string& sim, Run& run, long events) {
    const std::string sizeArg = std::to_string(run.size.width) + "x" + std::to_string(run.size.height);
    const std::string seedArg = std::to_string(run.seed % 1000000);
    const fs::path& dir = run.dir;
    const std::string script = (dir / "script.txt").string(), log = (dir / "events.log").string(),
                      data = (dir / "data").string(), shots = (dir / "shots").string(),
                      errors = (dir / "errors.txt").string();
    run.pid = fork();
    if (run.pid < 0) return false;
    if (run.pid == 0) {
        if (!std::freopen(errors.c_str(), "w", stderr)) _exit(127);
        execl(sim.c_str(), sim.c_str(), "--script", script.c_str(), "--log", log.c_str(), "--data", data.c_str(),
              "--shots", shots.c_str(), "--size", sizeArg.c_str(), "--seed", seedArg.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    run.deadline = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                       std::chrono::duration<double>(std::max(kMinRunSeconds, double(events) * kSecondsPerEvent)));
    return true;
}

// What went wrong with a finished run, or "" when it ran clean.
std::string verdict(const Run& run, int status) {
    const std::string err = slurp(run.dir / "errors.txt");
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (err.find(report) != std::string::npos) return "sanitizer report:\n" + err;
    if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status)) + "\n" + err;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "exit status " + std::to_string(WEXITSTATUS(status)) + "\n" + err;
    if (slurp(run.dir / "events.log").find("app launch") == std::string::npos) return "the event log is empty";
    return {};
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
    const long jobs = std::max(1L, argValue(argc, argv, "--jobs", 1));
    const fs::path out = argText(argc, argv, "--out", (fs::temp_directory_path() / "bride-monkey").string());
    if (sim.empty() || events <= 0) {
        std::fprintf(stderr, "usage: bride-monkey --sim PATH (--events N | --events-per-place N) [--seed S] [--out DIR] "
                             "[--run-events K] [--jobs J]\n");
        return 2;
    }
    std::printf("monkey: seed %llu, %ld events over %zu places, %ld a run, %ld at once\n",
                static_cast<unsigned long long>(seed), events, rows.size(), perRun, jobs);
    std::fflush(stdout);

    // Each place's share of the events: what is still to play there, and how much of it is under way.
    struct Share {
        long owed = 0, inFlight = 0;
        long open() const { return owed - inFlight; }
    };
    std::vector<Share> shares(rows.size());
    for (size_t p = 0; p < rows.size(); ++p)
        shares[p].owed = events / long(rows.size()) + (long(p) < events % long(rows.size()) ? 1 : 0);
    // The next place with events left to start, taking the places in turn.
    size_t turn = 0;
    auto nextPlace = [&]() -> std::optional<size_t> {
        for (size_t k = 0; k < rows.size(); ++k) {
            const size_t p = (turn + k) % rows.size();
            if (shares[p].open() > 0) {
                turn = p + 1;
                return p;
            }
        }
        return std::nullopt;
    };

    // Up to `jobs` runs at once; the first failure stops the rest.
    std::vector<Run> running;
    std::string failure;
    std::optional<Run> failed;
    long played = 0, generated = 0;
    uint64_t next = 0;
    while (true) {
        while (failure.empty() && long(running.size()) < jobs) {
            const std::optional<size_t> placeIndex = nextPlace();
            if (!placeIndex) break;
            Share& share = shares[*placeIndex];
            const monkey::StageRow& row = rows[*placeIndex];
            Run run;
            run.index = next++;
            run.seed = seed * 1000003 + run.index;
            run.placeIndex = *placeIndex;
            run.place = row.name;
            Dice dice(run.seed);
            run.size = kSizes[dice.below(int(std::size(kSizes)))];
            const long count = std::min(perRun, share.open());
            std::string script = "# monkey seed " + std::to_string(seed) + " run " + std::to_string(run.index) + " (" +
                                 row.name + ")\n" + row.entry;
            bool touchDown = false, background = false;
            long frame = framesOf(row.entry, background);
            for (long i = 0; i < count; ++i) {
                const std::string event = randomEvent(dice, touchDown);
                run.eventStarts.push_back(frame);
                frame += framesOf(event, background);
                script += event;
            }
            run.dir = out / ("run-" + std::to_string(run.index));
            fs::remove_all(run.dir);
            fs::create_directories(run.dir);
            std::ofstream(run.dir / "script.txt", std::ios::binary) << script;
            if (!start(sim, run, count)) {
                std::fprintf(stderr, "monkey: cannot start %s\n", sim.c_str());
                return 2;
            }
            share.inFlight += count;
            generated += count;
            running.push_back(run);
        }
        if (running.empty()) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        for (size_t i = 0; i < running.size();) {
            Run& run = running[i];
            int status = 0;
            std::string why;
            if (waitpid(run.pid, &status, WNOHANG) == run.pid) {
                why = verdict(run, status);
            } else if (std::chrono::steady_clock::now() > run.deadline) {
                kill(run.pid, SIGKILL);
                waitpid(run.pid, &status, 0);
                why = "hung (killed after its time ran out)";
            } else {
                ++i;
                continue;
            }
            if (!why.empty() && failure.empty()) {
                failure = why;
                failed = run;
            }
            Share& share = shares[run.placeIndex];
            share.inFlight -= long(run.eventStarts.size());
            if (why.empty()) {
                const long playedHere = playedEvents(run.dir / "events.log", run.eventStarts);
                share.owed -= playedHere;
                played += playedHere;
                fs::remove_all(run.dir);
            }
            running.erase(running.begin() + long(i));
        }
    }
    if (failed) {
        const fs::path kept = out / ("failed-seed-" + std::to_string(seed) + "-run-" + std::to_string(failed->index) + ".txt");
        fs::copy_file(failed->dir / "script.txt", kept, fs::copy_options::overwrite_existing);
        std::fprintf(stderr,
                     "monkey: FAILED in %s at %dx%d: %s\nmonkey: seed %llu run %llu; script kept as %s\n"
                     "monkey: replay: %s --script %s --size %dx%d --seed %llu\n",
                     failed->place, failed->size.width, failed->size.height, failure.c_str(),
                     static_cast<unsigned long long>(seed), static_cast<unsigned long long>(failed->index), kept.c_str(),
                     sim.c_str(), kept.c_str(), failed->size.width, failed->size.height,
                     static_cast<unsigned long long>(failed->seed % 1000000));
        return 1;
    }
    std::printf("monkey: %ld events played clean, each place its share, in %llu runs (%ld generated; runs the game "
                "ended itself stop early)\n",
                played, static_cast<unsigned long long>(next), generated);
    return 0;
}
