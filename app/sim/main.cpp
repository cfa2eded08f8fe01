// bride-sim: the whole game from launch, without a window or sound device, on a fixed clock of
// 1/60 s a frame, replaying a script of input and writing the event log.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/app_delegate.h"
#include "app/sim/script.h"
#include "app/sim/script_player.h"
#include "app/sim/sim_host.h"
#include "app/sim/sim_options.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"
#include "engine/services/settings_store.h"
#include "engine/services/recording_audio.h"
#include "game/game_routes.h"
#include "platform/ad_host.h"
#include "platform/analytics.h"
#include "platform/desktop_ad_host.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;
constexpr long kIdleFrames = 10 * eng::FixedClock::kFramesPerSecond;

bool readScript(const std::string& source, std::string& text) {
    std::ostringstream ss;
    if (source == "-") {
        ss << std::cin.rdbuf();
    } else {
        std::ifstream in(source, std::ios::binary);
        if (!in) return false;
        ss << in.rdbuf();
    }
    text = ss.str();
    return true;
}

// A new empty folder under the system's temporary folder; removed again when the run ends.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "bride-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
    const SimOptionsResult parsed = parseSimOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "bride-sim: %s\n%s\n", parsed.error.c_str(), kSimUsage);
        return kUsageError;
    }
    const SimOptions& opt = *parsed.options;

    std::vector<ScriptCommand> commands;
    if (opt.script) {
        std::string text;
        if (!readScript(*opt.script, text)) {
            std::fprintf(stderr, "bride-sim: cannot read script %s\n", opt.script->c_str());
            return kUsageError;
        }
        ScriptParseResult script = parseScript(text);
        if (script.error) {
            std::fprintf(stderr, "bride-sim: %s: %s\n", opt.script->c_str(), script.error->c_str());
            return kUsageError;
        }
        commands = std::move(script.commands);
    } else {
        ScriptCommand idle;
        idle.frames = kIdleFrames;
        commands.push_back(idle);
    }

    std::ofstream logFile;
    if (opt.log) {
        logFile.open(*opt.log, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "bride-sim: cannot write log %s\n", opt.log->c_str());
            return kUsageError;
        }
    }
    std::ostream& logOut = opt.log ? static_cast<std::ostream&>(logFile) : std::cout;

    std::error_code ec;
    fs::create_directories(opt.shots, ec);
    TemporaryFolder temporary;
    const std::string dataFolder = opt.data ? *opt.data : temporary.path();
    if (dataFolder.empty() || (fs::create_directories(dataFolder, ec), !fs::is_directory(dataFolder))) {
        std::fprintf(stderr, "bride-sim: no usable data folder\n");
        return kUsageError;
    }

    eng::HeadlessRunner runner(opt.window);
    auto& log = eng::EventLog::instance();
    log.setSink([&logOut](const std::string& line) { logOut << line << '\n'; });
    log.setClock([&runner] { return runner.gameTime(); });
    eng::Director::instance().setSceneListener(
        [&log](eng::Scene* scene) { log.write("scene", eng::sceneScreenName(scene)); });

    eng::FileLookup::instance().setWritablePath(dataFolder);
    eng::SettingsStore::instance().setFolder(dataFolder);
    eng::Random::instance().seed(opt.seed);
    eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
    platform::DesktopAdHost adHost({.iconAdLoaded = opt.iconAd, .bannerHeightPx = opt.banner});
    platform::setAdHost(&adHost);

    installGameRoutes();
    SimHost host(runner, dataFolder);
    AppDelegate& app = applicationEntryPoint(host);
    app.applicationDidFinishLaunching();

    ScriptPlayer player(runner, app, opt.shots);
    player.play(commands);

    logOut.flush();
    eng::Director::reset();
    platform::setAdHost(nullptr);
    platform::analytics::initialise(nullptr);
    log.setSink(nullptr);
    return 0;
}
