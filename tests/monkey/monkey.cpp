// bride-monkey: plays the simulator with random input, seeded, from every place of the stage
// table, at odd window sizes, with and without a banner and an icon ad, and fails on a crash, a
// sanitizer report, a hang, a bad exit, or an entry that did not reach its place.
// A failure prints its seed and keeps its script, whose first line carries the run's flags, so
// `bride-sim --script FILE` replays it.
// The events are shared out evenly over the places, and each place plays its own share; then each
// place tops up the game time spent in its own screen (place_ledger.h). The closing line gives each
// place's time in its screen against the game time of its share.
//
//   bride-monkey --sim PATH (--events N | --events-per-place N) [--seed S] [--out DIR] [--run-events K]
//                [--jobs J]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/monkey/monkey_stages.h"
#include "tests/monkey/place_ledger.h"
#include "tests/monkey/random_input.h"
#include "tests/monkey/run_log.h"
#include "tests/monkey/script_frames.h"

namespace fs = std::filesystem;
using namespace monkey;

namespace {

struct WindowSize {
    int width, height;
};
// From the smallest window the simulator takes (240 x 320, either way up) to a large tablet: the
// portrait ones, very thin and odd ones among them, then landscape and square ones.
constexpr WindowSize kSizes[] = {{240, 320}, {768, 1024}, {1080, 1920}, {333, 777}, {240, 2400}, {1536, 2048},
                                 {1024, 768}, {2048, 1536}, {1000, 1000}, {320, 240}};
constexpr int kPortraitSizes = 6;
// Banner heights in pixels the ad host reports: none, either side of the icon ad's threshold of
// more than 20, a phone's and a tall one.
constexpr int kBanners[] = {0, 20, 21, 50, 90};
// Seconds a run may take per event before it counts as hung (sanitizer builds are slow).
constexpr double kSecondsPerEvent = 0.05;
constexpr double kMinRunSeconds = 120;

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// The flags that shape the game for one run, as the simulator's command line spells them.
struct GameFlags {
    uint64_t seed = 0;
    WindowSize size{};
    int banner = 0;
    bool iconAd = false;

    std::vector<std::string> words() const {
        std::vector<std::string> w = {"--seed", std::to_string(seed), "--size",
                                      std::to_string(size.width) + "x" + std::to_string(size.height), "--banner",
                                      std::to_string(banner)};
        if (iconAd) w.push_back("--icon-ad");
        return w;
    }
    std::string text() const {
        std::string s;
        for (const std::string& w : words()) s += (s.empty() ? "" : " ") + w;
        return s;
    }
    // The vertical scale of the screens that make room for the banner.
    float squeeze() const { return 1.0f - float(banner) / float(size.height); }
};

// One simulator run of one script, in its own folder.
struct Run {
    uint64_t index = 0;
    uint64_t seed = 0;  // of the script and its flags
    size_t placeIndex = 0;
    PlannedRun planned;
    GameFlags flags;
    fs::path dir;
    pid_t pid = -1;
    std::chrono::steady_clock::time_point deadline;
    std::vector<long> eventStarts;  // frame at which each random event begins
    long scriptFrames = 0;
};

bool start(const std::string& sim, Run& run) {
    const fs::path& dir = run.dir;
    std::vector<std::string> args = {sim,    "--script", (dir / "script.txt").string(), "--log", (dir / "events.log").string(),
                                     "--data", (dir / "data").string(), "--shots", (dir / "shots").string()};
    for (const std::string& w : run.flags.words()) args.push_back(w);
    const std::string errors = (dir / "errors.txt").string();
    run.pid = fork();
    if (run.pid < 0) return false;
    if (run.pid == 0) {
        if (!std::freopen(errors.c_str(), "w", stderr)) _exit(127);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(sim.c_str(), argv.data());
        _exit(127);
    }
    const double seconds = std::max(kMinRunSeconds, double(run.eventStarts.size()) * kSecondsPerEvent);
    run.deadline = std::chrono::steady_clock::now() +
                   std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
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

std::string percent(long part, long whole) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", whole > 0 ? 100.0 * double(part) / double(whole) : 0.0);
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string sim = argText(argc, argv, "--sim", "");
    const std::vector<StagePlace> rows = stagePlaces();
    const long places = long(rows.size());
    const long events = argValue(argc, argv, "--events", argValue(argc, argv, "--events-per-place", 0) * places);
    const auto seed = uint64_t(argValue(argc, argv, "--seed", long(std::time(nullptr))));
    const long perRun = std::max(1L, argValue(argc, argv, "--run-events", 2000));
    const long jobs = std::max(1L, argValue(argc, argv, "--jobs", 1));
    const fs::path out = argText(argc, argv, "--out", (fs::temp_directory_path() / "bride-monkey").string());
    if (sim.empty() || events <= 0) {
        std::fprintf(stderr, "usage: bride-monkey --sim PATH (--events N | --events-per-place N) [--seed S] [--out DIR] "
                             "[--run-events K] [--jobs J]\n");
        return 2;
    }
    std::printf("monkey: seed %llu, %ld events over %ld places, %ld a run, %ld at once\n",
                static_cast<unsigned long long>(seed), events, places, perRun, jobs);
    std::fflush(stdout);

    std::vector<PlaceLedger> ledgers;
    for (long p = 0; p < places; ++p) ledgers.emplace_back(events / places + (p < events % places ? 1 : 0), perRun);
    // The next place with a run to start, taking the places in turn.
    size_t turn = 0;
    auto nextRun = [&]() -> std::optional<std::pair<size_t, PlannedRun>> {
        for (size_t k = 0; k < rows.size(); ++k) {
            const size_t p = (turn + k) % rows.size();
            if (std::optional<PlannedRun> planned = ledgers[p].next()) {
                turn = p + 1;
                return std::pair{p, *planned};
            }
        }
        return std::nullopt;
    };

    // Up to `jobs` runs at once; the first failure stops the rest.
    std::vector<Run> running;
    std::string failure;
    std::optional<Run> failed;
    uint64_t next = 0;
    while (true) {
        while (failure.empty() && long(running.size()) < jobs) {
            const auto planned = nextRun();
            if (!planned) break;
            const StagePlace& row = rows[planned->first];
            Run run;
            run.index = next++;
            run.placeIndex = planned->first;
            run.planned = planned->second;
            run.seed = mix(seed ^ mix(uint64_t(run.placeIndex) * 0x100000001ULL + run.planned.stream));
            Dice dice(run.seed);
            run.flags.seed = run.seed % 1000000;
            run.flags.size = kSizes[dice.below(row.portraitOnly ? kPortraitSizes : int(std::size(kSizes)))];
            run.flags.banner = kBanners[dice.below(int(std::size(kBanners)))];
            run.flags.iconAd = dice.chance(50);
            const std::string entry = row.entry.script(run.flags.squeeze());
            std::string script = "# recorded: " + run.flags.text() + "\n# monkey seed " + std::to_string(seed) + ", " +
                                 row.name + (run.planned.chunk < 0 ? ", topping up its time" : "") + "\n" + entry;
            bool touchDown = false, background = false;
            long frame = framesOf(entry, background);
            for (long i = 0; i < run.planned.events; ++i) {
                const std::string event = randomEvent(dice, touchDown);
                run.eventStarts.push_back(frame);
                frame += framesOf(event, background);
                script += event;
            }
            run.scriptFrames = frame;
            run.dir = out / ("run-" + std::to_string(run.index));
            fs::remove_all(run.dir);
            fs::create_directories(run.dir);
            std::ofstream(run.dir / "script.txt", std::ios::binary) << script;
            if (!start(sim, run)) {
                std::fprintf(stderr, "monkey: cannot start %s\n", sim.c_str());
                return 2;
            }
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
            const StagePlace& row = rows[run.placeIndex];
            RunOutcome outcome;
            if (why.empty()) {
                outcome = outcomeOf(readLogMarks(slurp(run.dir / "events.log")), run.eventStarts, run.scriptFrames);
                if (outcome.startScene != row.scene)
                    why = "the entry did not reach its place: the random events began on " +
                          (outcome.startScene.empty() ? std::string("no screen") : outcome.startScene) + ", not " +
                          row.scene;
            }
            if (!why.empty() && failure.empty()) {
                failure = why;
                failed = run;
            }
            if (why.empty()) {
                ledgers[run.placeIndex].finished(run.planned, outcome, run.scriptFrames);
                fs::remove_all(run.dir);
            }
            running.erase(running.begin() + long(i));
        }
    }
    if (failed) {
        const fs::path kept = out / ("failed-seed-" + std::to_string(seed) + "-run-" + std::to_string(failed->index) + ".txt");
        fs::copy_file(failed->dir / "script.txt", kept, fs::copy_options::overwrite_existing);
        std::fprintf(stderr,
                     "monkey: FAILED in %s (%s): %s\nmonkey: seed %llu run %llu; script kept as %s\n"
                     "monkey: replay: %s --script %s   (its first line carries the flags)\n",
                     rows[failed->placeIndex].name.c_str(), failed->flags.text().c_str(), failure.c_str(),
                     static_cast<unsigned long long>(seed), static_cast<unsigned long long>(failed->index), kept.c_str(),
                     sim.c_str(), kept.c_str());
        return 1;
    }

    long played = 0, toppingUp = 0;
    int runs = 0, topUpRuns = 0;
    std::string shares, shortOfHalf;
    for (size_t p = 0; p < rows.size(); ++p) {
        const PlaceLedger& l = ledgers[p];
        played += l.playedEvents();
        toppingUp += l.topUpEvents();
        runs += l.runs();
        topUpRuns += l.topUpRuns();
        std::printf("monkey:   %-28s %6.0f s in its screen of its share's %6.0f s: %5s (its share's runs alone %5s), "
                    "%d runs, %d topping up\n",
                    rows[p].name.c_str(), double(l.placeFrames()) / 60, double(l.budgetFrames()) / 60,
                    percent(l.placeFrames(), l.budgetFrames()).c_str(), percent(l.shareFrames(), l.budgetFrames()).c_str(),
                    l.runs(), l.topUpRuns());
        shares += (p ? ", " : "") + rows[p].name + " " + percent(l.placeFrames(), l.budgetFrames());
        if (l.stoppedShort()) shortOfHalf += (shortOfHalf.empty() ? "" : ", ") + rows[p].name;
    }
    std::printf("monkey: %ld events played clean in %d runs (%ld of them in %d runs topping up the time in a place's "
                "screen); time in each place's screen against its share's game time: %s%s\n",
                played, runs, toppingUp, topUpRuns, shares.c_str(),
                shortOfHalf.empty() ? "; every place had at least half" : ("; short of half at the top-ups' bound: " + shortOfHalf).c_str());
    return 0;
}
