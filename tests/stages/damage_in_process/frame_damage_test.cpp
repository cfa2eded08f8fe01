// The game played frame by frame in process, each frame drawn twice: into a window's frame that is
// drawn again only where it was damaged, and whole into another. Both must hold the same pixels, bit
// for bit, through every screen, stage and overlay: the loading screens, the title, the level
// screen, the settings panel and the exit pop-up, the spa, the makeup and dress-up stages, and the
// hand and leg mehndi.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "app/app_delegate.h"
#include "app/sim/script.h"
#include "app/sim/script_feed.h"
#include "app/sim/sim_host.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/director/director.h"
#include "engine/render/damage_tracker.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/services/file_lookup.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/settings_store.h"
#include "game/game_routes.h"
#include "platform/ad_host.h"
#include "platform/analytics.h"
#include "platform/desktop_ad_host.h"
#include "tests/monkey/stage_table.h"
#include "tests/screens/support/screen_scripts.h"
#include "tests/soak/soak_rounds.h"
#include "tests/stages/support/game_script.h"

namespace fs = std::filesystem;

namespace {

// A play from launch, and the screens it must pass through on the way.
struct Play {
    const char* name;
    std::string script;
    std::vector<std::string> screens;
};
void PrintTo(const Play& p, std::ostream* out) { *out << p.name; }

std::string intoStage(int picture) {
    return screenScripts::toLevelScreen() + stageTable::pickFromLevelScreen(stageTable::stages()[size_t(picture - 1)]);
}

std::vector<Play> plays() {
    return {
        {"screens", intoStage(1) + soakRounds::overlaysToLevelScreen() + screenScripts::kHome + "wait 1.5\n",
         {"Loding_Screen_zeltrix", "MainScreen", "LevelScreen", "Spa"}},
        {"spa", intoStage(1) + soakRounds::playSpa(), {"Spa", "loading_screen_complete", "Mackup"}},
        {"makeup", intoStage(2) + gameScripts::playMakeup(), {"Mackup", "loading_screen_complete", "Dressup"}},
        {"dressup", intoStage(3) + gameScripts::playDressup(), {"Dressup", "loading_screen_complete", "HandMahendi"}},
        {"mehndi", intoStage(4) + mehndiScripts::mehndiVisit(), {"HandMahendi", "Lag_Mahendi", "LevelScreen"}},
    };
}

// The window's frame: a size at which most placements fall between pixels.
constexpr int kW = 600, kH = 800;

class FrameDamage : public ::testing::TestWithParam<Play> {
protected:
    void SetUp() override {
        installGameRoutes();
        folder_ = fs::temp_directory_path() / ("bride-damage-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        eng::Director::instance().setSceneListener(
            [this](eng::Scene* scene) { screens_.push_back(eng::sceneScreenName(scene)); });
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

    fs::path folder_;
    std::vector<std::string> screens_;
    eng::HeadlessRunner runner_{{float(kW), float(kH)}};
    platform::DesktopAdHost adHost_{{}};
    SimHost host_{runner_, fs::temp_directory_path()};
    AppDelegate& app_ = applicationEntryPoint(host_);
};

}  // namespace

TEST_P(FrameDamage, EveryFrameDrawnWhereDamagedIsTheWholeFrame) {
    const Play& play = GetParam();
    const ScriptParseResult parsed = parseScript(play.script);
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ScriptFeed feed(parsed.commands);

    eng::Ptr<eng::Texture> window = eng::Ptr<eng::Texture>::adopt(new eng::Texture(kW, kH));
    eng::Ptr<eng::Texture> whole = eng::Ptr<eng::Texture>::adopt(new eng::Texture(kW, kH));
    eng::RenderTarget windowTarget(window.get()), wholeTarget(whole.get());
    eng::DamageTracker tracker;
    const size_t bytes = size_t(kW) * kH * 4;

    app_.applicationDidFinishLaunching();
    long frames = 0, untouched = 0, partial = 0, wrong = 0;
    for (;;) {
        const ScriptFeed::Result r = feed.step(runner_, app_);
        if (r == ScriptFeed::Result::Done) break;
        if (r != ScriptFeed::Result::Ran) continue;
        const std::vector<eng::PixelRect>& damage = eng::renderFrameDamage(windowTarget, tracker);
        long drawn = 0;
        for (const eng::PixelRect& d : damage) drawn += long(d.x1 - d.x0) * (d.y1 - d.y0);
        untouched += damage.empty();
        partial += !damage.empty() && drawn < long(kW) * kH;
        eng::renderFrame(wholeTarget);
        ++frames;
        // Read through const: asking for the pixels to write would count as writing them.
        const uint8_t* shown = std::as_const(*window).pixels();
        const uint8_t* expected = std::as_const(*whole).pixels();
        if (std::memcmp(shown, expected, bytes) == 0) continue;
        if (++wrong > 3) continue;
        const uint32_t* a = reinterpret_cast<const uint32_t*>(shown);
        const uint32_t* b = reinterpret_cast<const uint32_t*>(expected);
        size_t first = 0;
        while (a[first] == b[first]) ++first;
        ADD_FAILURE() << "frame " << frames << " at " << runner_.gameTime() << " s in "
                      << eng::sceneScreenName(eng::Director::instance().getRunningScene()) << ": pixel ("
                      << first % kW << ", " << first / kW << " from the top) differs";
    }
    EXPECT_EQ(wrong, 0) << "frames that differ, of " << frames;
    for (const std::string& screen : play.screens)
        EXPECT_NE(std::find(screens_.begin(), screens_.end(), screen), screens_.end()) << screen << " did not open";
    // The tracking did its work: frames drawn in part only, and frames not drawn at all.
    EXPECT_GT(partial, 0);
    EXPECT_GT(untouched, 0);
    std::printf("%s: %ld frames, %ld drawn in part, %ld not drawn\n", play.name, frames, partial, untouched);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, FrameDamage, ::testing::ValuesIn(plays()),
                         [](const ::testing::TestParamInfo<Play>& p) { return std::string(p.param.name); });
