// Decoding pictures ahead, and letting go of them again, changes nothing a play-through shows or logs:
// the whole game played from launch with nothing decoded ahead, with everything each screen asks for
// decoded at once, and as the game itself does it (a slice a frame, letting go of what no screen
// shown or next needs), writes the same event log and the same screenshots, byte for byte. Two of
// the pictures decoded ahead are damaged (copies in the data folder, which is searched first): each
// is still reported once, when its screen asks for it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/picture_preload.h"
#include "app/sim/script.h"
#include "app/sim/script_player.h"
#include "app/sim/sim_host.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/director/director.h"
#include "engine/render/texture_cache.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/settings_store.h"
#include "game/game_routes.h"
#include "platform/ad_host.h"
#include "platform/analytics.h"
#include "platform/desktop_ad_host.h"
#include "tests/stages/support/game_script.h"

namespace fs = std::filesystem;

namespace {

// On the level screen, which the first loading screen and the title decode ahead, and in the makeup
// stage's first panel, which the loading screen before it decodes ahead.
const char* const kDamaged[] = {"Level_thumb2.png", "Mackup_Thumb_hair3.png"};

struct Play {
    std::vector<std::string> log;
    std::vector<std::pair<std::string, std::string>> shots;  // name, bytes
    long takenPreloaded = 0;
    size_t peakPictureBytes = 0;  // decoded, cached or ahead, as each screen came in
};

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The whole game as bride-sim plays it, with the frames' spare work that `setSpareWork` installs.
Play playWholeGame(const std::string& run, const std::function<void()>& setSpareWork) {
    const fs::path root = fs::temp_directory_path() / ("bride-preload-" + std::to_string(getpid()) + "-" + run);
    fs::remove_all(root);
    const fs::path data = root / "data", shots = root / "shots";
    fs::create_directories(data);
    fs::create_directories(shots);
    for (const char* name : kDamaged) std::ofstream(data / name, std::ios::binary) << "not a picture\n";

    Play play;
    eng::TextureCache::instance().clear();
    eng::HeadlessRunner runner({768, 1024});
    auto& log = eng::EventLog::instance();
    log.setSink([&](const std::string& line) { play.log.push_back(line); });
    log.setClock([&runner] { return runner.gameTime(); });
    eng::Director::instance().setSceneListener([&log, &play](eng::Scene* scene) {
        log.write("scene", eng::sceneScreenName(scene));
        auto& cache = eng::TextureCache::instance();
        play.peakPictureBytes = std::max(play.peakPictureBytes, cache.cachedBytes() + cache.preloadedBytes());
    });
    eng::FileLookup::instance().setWritablePath(data.string());
    eng::SettingsStore::instance().setFolder(data.string());
    eng::Random::seedEveryStream(1);
    eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
    platform::DesktopAdHost adHost({});
    platform::setAdHost(&adHost);
    installGameRoutes();
    {
        SimHost host(runner, data);
        AppDelegate& app = applicationEntryPoint(host);
        app.applicationDidFinishLaunching();
        setSpareWork();
        const long takenBefore = eng::TextureCache::instance().takenPreloaded();
        const ScriptParseResult script = parseScript(gameScripts::wholeGame());
        EXPECT_FALSE(script.error) << *script.error;
        ScriptPlayer(runner, app, shots.string()).play(script.commands);
        play.takenPreloaded = eng::TextureCache::instance().takenPreloaded() - takenBefore;
        eng::Director::reset();
    }
    platform::setAdHost(nullptr);
    platform::analytics::initialise(nullptr);
    log.setSink(nullptr);
    eng::SettingsStore::instance().setFolder("");
    eng::TextureCache::instance().clear();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(shots)) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& f : files) play.shots.emplace_back(f.filename().string(), bytesOf(f));
    fs::remove_all(root);
    return play;
}

}  // namespace

TEST(PreloadPlaythrough, TheWholeGameLogsAndShowsTheSameWithAndWithoutPicturesDecodedAhead) {
    const Play none = playWholeGame("none", [] { eng::Director::instance().setSpareWork(nullptr); });
    const Play all = playWholeGame("all", [] {
        eng::Director::instance().setSpareWork([] {
            while (eng::TextureCache::instance().decodeSlice(1e9) > 0) {
            }
        });
    });
    const Play game = playWholeGame("game", &decodePicturesEachFrame);
    EXPECT_EQ(none.takenPreloaded, 0);
    EXPECT_GT(all.takenPreloaded, 200) << "the screens' pictures were decoded ahead";
    // Every picture the play asks for, kept, comes to over 100 MB; about two screens' are kept.
    EXPECT_LT(game.peakPictureBytes, size_t(64) << 20);
    std::printf("pictures decoded at the most as a screen came in: %zu MB kept, %zu MB letting go\n",
                all.peakPictureBytes >> 20, game.peakPictureBytes >> 20);

    ASSERT_FALSE(none.log.empty());
    ASSERT_FALSE(none.shots.empty());
    for (const Play* play : {&all, &game}) {
        SCOPED_TRACE(play == &all ? "all at once" : "as the game does");
        EXPECT_EQ(play->log, none.log);
        for (const char* name : kDamaged) {
            const std::string missing = std::string(" missing ") + name;
            const auto reports = std::count_if(play->log.begin(), play->log.end(),
                                               [&](const std::string& line) { return line.ends_with(missing); });
            EXPECT_EQ(reports, 1) << name;
        }
        ASSERT_EQ(play->shots.size(), none.shots.size());
        for (size_t i = 0; i < none.shots.size(); ++i) {
            EXPECT_EQ(play->shots[i].first, none.shots[i].first);
            EXPECT_TRUE(play->shots[i].second == none.shots[i].second) << none.shots[i].first << " differs";
        }
    }
}
