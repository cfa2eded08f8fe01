// Rounds through every stage and overlay: each stage played a little and left through its done
// button and the between-stage loading screen, both halves of the mehndi, every settings panel and
// exit pop-up. What the engine holds after the last round must be exactly what it held after the
// first two, and the process's resident memory must stay within 2 % of what it was at round ten
// (halfway, in a short soak). BRIDE_SOAK_ROUNDS=N plays N rounds: a long soak.
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/sim/script.h"
#include "app/sim/script_player.h"
#include "app/sim/sim_host.h"
#include "game/game_routes.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/director/director.h"
#include "engine/director/engine_counters.h"
#include "engine/services/file_lookup.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/settings_store.h"
#include "platform/ad_host.h"
#include "platform/analytics.h"
#include "platform/desktop_ad_host.h"
#include "tests/monkey/stage_table.h"
#include "tests/screens/support/screen_scripts.h"
#include "tests/soak/soak_rounds.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWarmUpRounds = 2;
// A round costs about a tenth of a second of processor time here, most of a second under the
// sanitizers: the test plays four, two of them after the counters are first read.
constexpr int kRoundsInTest = 4;

// Rounds to play: BRIDE_SOAK_ROUNDS, or the test's own.
int roundsToPlay() {
    const char* asked = std::getenv("BRIDE_SOAK_ROUNDS");
    return asked ? std::atoi(asked) : kRoundsInTest;
}

// The round after which resident memory is first read: the tenth, or halfway through a short soak.
int memoryRound(int rounds) { return rounds >= 20 ? 10 : std::max(kWarmUpRounds, rounds / 2); }

// The process's resident memory in bytes, once the allocator has handed back to the system what it
// holds free: what is left is what the game keeps.
long residentBytes() {
    malloc_trim(0);
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// The sanitizers' allocator holds freed memory back in quarantine and its own books, so resident
// memory there says nothing about the game's.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kResidentMemoryIsTheGames = false;
#else
constexpr bool kResidentMemoryIsTheGames = true;
#endif

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        installGameRoutes();
        folder_ = fs::temp_directory_path() / ("bride-soak-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        eng::Director::instance().setSceneListener([this](eng::Scene* scene) {
            ++sceneChanges_;
            scenes_.push_back(eng::sceneScreenName(scene));
            screensShown_.insert(scenes_.back());
        });
        eng::FileLookup::instance().setWritablePath(folder_.string());
        eng::SettingsStore::instance().setFolder(folder_.string());
        eng::Random::seedEveryStream(1);
        eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
        platform::setAdHost(&adHost_);
    }
    void TearDown() override {
        eng::Director::reset();
        platform::setAdHost(nullptr);
        platform::analytics::initialise(nullptr);
        eng::SettingsStore::instance().setFolder("");
        fs::remove_all(folder_);
    }
    void play(const std::string& script) {
        const ScriptParseResult parsed = parseScript(script);
        ASSERT_FALSE(parsed.error) << *parsed.error;
        player_.play(parsed.commands);
    }

    fs::path folder_;
    int sceneChanges_ = 0;
    std::vector<std::string> scenes_;  // as they came in
    std::set<std::string> screensShown_;
    eng::HeadlessRunner runner_{{768, 1024}};
    platform::DesktopAdHost adHost_{{}};
    SimHost host_{runner_, fs::temp_directory_path()};
    AppDelegate& app_ = applicationEntryPoint(host_);
    ScriptPlayer player_{runner_, app_, fs::temp_directory_path().string()};
};

// Every counter of `now` as it was in `then`; each one that moved is named.
void expectSameCounters(const eng::EngineCounters& now, const eng::EngineCounters& then) {
    EXPECT_EQ(now.liveNodes, then.liveNodes) << "nodes";
    EXPECT_EQ(now.liveTextures, then.liveTextures) << "textures";
    EXPECT_EQ(now.scheduledCallbacks, then.scheduledCallbacks) << "scheduled callbacks";
    EXPECT_EQ(now.runningActions, then.runningActions) << "running actions";
    EXPECT_EQ(now.pausedActionTargets, then.pausedActionTargets) << "paused action targets";
    EXPECT_EQ(now.eventListeners, then.eventListeners) << "event listeners";
}

TEST_F(Soak, AThousandSceneChangesLeaveTheEngineHoldingWhatItHeldAfterTen) {
    app_.applicationDidFinishLaunching();
    play(screenScripts::toLevelScreen() + stageTable::pickFromLevelScreen(stageTable::stages().front()));
    const std::string round = soakRounds::overlaysOnlyRound();
    const int changesPerRound = [&] {
        const int before = sceneChanges_;
        play(round);
        return sceneChanges_ - before;
    }();
    // Every stage and the title, each left again: two changes each at least.
    ASSERT_GE(changesPerRound, 2 * int(stageTable::stages().size() + 1));
    for (const stageTable::Stage& stage : stageTable::stages()) EXPECT_EQ(screensShown_.count(stage.name), 1u) << stage.name;
    for (const char* screen : {"LevelScreen", "MainScreen"}) EXPECT_EQ(screensShown_.count(screen), 1u) << screen;

    while (sceneChanges_ < 10) play(round);
    const eng::EngineCounters afterTen = eng::engineCounters();
    EXPECT_GT(afterTen.liveNodes, 0);
    EXPECT_GT(afterTen.liveTextures, 0);
    EXPECT_GT(afterTen.scheduledCallbacks, 0);
    while (sceneChanges_ < 1000) play(round);
    const eng::EngineCounters afterThousand = eng::engineCounters();
    std::printf("soak: %d scene changes in %.0f s of game time; nodes %ld then %ld, textures %ld then %ld, "
                "scheduled callbacks %ld then %ld\n",
                sceneChanges_, runner_.gameTime(), afterTen.liveNodes, afterThousand.liveNodes, afterTen.liveTextures,
                afterThousand.liveTextures, afterTen.scheduledCallbacks, afterThousand.scheduledCallbacks);
    expectSameCounters(afterThousand, afterTen);
}

TEST_F(Soak, RoundsThroughEveryStageLeaveTheEngineHoldingWhatItHeldAfterTwo) {
    app_.applicationDidFinishLaunching();
    play(screenScripts::toLevelScreen() + stageTable::pickFromLevelScreen(stageTable::stages().front()));
    const std::string round = soakRounds::oneRound();
    scenes_.clear();
    play(round);
    ASSERT_EQ(scenes_, soakRounds::roundScenes());
    const int rounds = roundsToPlay();
    ASSERT_GT(rounds, kWarmUpRounds);
    const int firstMemoryRound = memoryRound(rounds);

    int played = 1;
    for (; played < kWarmUpRounds; ++played) play(round);
    const eng::EngineCounters warm = eng::engineCounters();
    EXPECT_GT(warm.liveNodes, 0);
    EXPECT_GT(warm.liveTextures, 0);
    EXPECT_GT(warm.scheduledCallbacks, 0);
    EXPECT_GT(warm.runningActions, 0);
    EXPECT_GT(warm.eventListeners, 0);
    long residentAtMemoryRound = 0;
    int firstDrift = 0;  // the first round after which the counters differed from the warm ones
    for (; played < rounds; ++played) {
        if (played == firstMemoryRound) residentAtMemoryRound = residentBytes();
        play(round);
        if (!firstDrift && eng::engineCounters() != warm) firstDrift = played + 1;
    }
    EXPECT_EQ(firstDrift, 0) << "the engine's counters changed after round " << firstDrift;
    const eng::EngineCounters last = eng::engineCounters();
    const long residentAtEnd = residentBytes();
    std::printf("soak: %d rounds, %d scene changes in %.0f s of game time; after round %d, then %d: nodes %ld, %ld; "
                "textures %ld, %ld; scheduled callbacks %ld, %ld; actions %ld, %ld; paused action targets %ld, %ld; "
                "listeners %ld, %ld; resident memory at round %d %.1f MB, at round %d %.1f MB\n",
                rounds, sceneChanges_, runner_.gameTime(), kWarmUpRounds, rounds, warm.liveNodes, last.liveNodes,
                warm.liveTextures, last.liveTextures, warm.scheduledCallbacks, last.scheduledCallbacks,
                warm.runningActions, last.runningActions, warm.pausedActionTargets, last.pausedActionTargets,
                warm.eventListeners, last.eventListeners, firstMemoryRound, double(residentAtMemoryRound) / 1e6, rounds,
                double(residentAtEnd) / 1e6);
    expectSameCounters(last, warm);
    if (kResidentMemoryIsTheGames) {
        EXPECT_LE(residentAtEnd, residentAtMemoryRound + residentAtMemoryRound / 50);
        EXPECT_GE(residentAtEnd, residentAtMemoryRound - residentAtMemoryRound / 50);
    }
}

}  // namespace
