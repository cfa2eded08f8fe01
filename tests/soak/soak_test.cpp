// Scene changes through every stage and overlay, a thousand of them: what the engine holds after
// the last loop must be exactly what it held after the first few.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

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

namespace fs = std::filesystem;

namespace {

// One round, from inside the first stage back into it: each stage's settings panel, its
// stage-select button and the exit pop-up's No, its back key and the pop-up's Yes to the level
// screen, the next stage picked there; after the last, home to the title, play, the first stage.
std::string oneRound() {
    using namespace screenScripts;
    const auto& stages = stageTable::stages();
    std::string s;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (i > 0) s += stageTable::pickFromLevelScreen(stages[i], stages[i - 1].picture);
        s += std::string(kGear) + kPanelSettles + kStageSelect + "wait 0.6\n" + kNo + "wait 0.6\n";
        s += std::string("key back\nwait 0.6\n") + kYes + "wait 1.5\n";
    }
    return s + kHome + "wait 1.5\ntap 147.89 587.88\nwait 1.7\n" + stageTable::pickFromLevelScreen(stages.front());
}

class Soak : public ::testing::Test {
protected:
    void SetUp() override {
        installGameRoutes();
        folder_ = fs::temp_directory_path() / ("bride-soak-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        eng::Director::instance().setSceneListener([this](eng::Scene* scene) {
            ++sceneChanges_;
            screensShown_.insert(eng::sceneScreenName(scene));
        });
        eng::FileLookup::instance().setWritablePath(folder_.string());
        eng::SettingsStore::instance().setFolder(folder_.string());
        eng::Random::instance().seed(1);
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
    std::set<std::string> screensShown_;
    eng::HeadlessRunner runner_{{768, 1024}};
    platform::DesktopAdHost adHost_{{}};
    SimHost host_{runner_, fs::temp_directory_path()};
    AppDelegate& app_ = applicationEntryPoint(host_);
    ScriptPlayer player_{runner_, app_, fs::temp_directory_path().string()};
};

TEST_F(Soak, AThousandSceneChangesLeaveTheEngineHoldingWhatItHeldAfterTen) {
    app_.applicationDidFinishLaunching();
    play(screenScripts::toLevelScreen() + stageTable::pickFromLevelScreen(stageTable::stages().front()));
    const std::string round = oneRound();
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
    EXPECT_EQ(afterThousand.liveNodes, afterTen.liveNodes);
    EXPECT_EQ(afterThousand.liveTextures, afterTen.liveTextures);
    EXPECT_EQ(afterThousand.scheduledCallbacks, afterTen.scheduledCallbacks);
}

}  // namespace
