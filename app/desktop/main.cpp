// bride: the game in a desktop window, with mouse or touch input and real sound.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/app_delegate.h"
#include "app/desktop/desktop_game.h"
#include "app/desktop/desktop_host.h"
#include "app/desktop/desktop_options.h"
#include "engine/backends/desktop/sdl_audio.h"
#include "engine/backends/desktop/sdl_window.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/fixed_clock.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/settings_store.h"
#include "game/game_routes.h"
#include "platform/ad_host.h"
#include "platform/analytics.h"
#include "platform/desktop_ad_host.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const DesktopOptionsResult parsed = parseDesktopOptions(argc, argv);
    if (!parsed.options) {
        std::fprintf(stderr, "bride: %s\n%s\n", parsed.error.c_str(), kDesktopUsage);
        return 2;
    }
    DesktopOptions opt = *parsed.options;
    if (!opt.seedGiven)
        opt.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007ULL;

    const std::string dataFolder = opt.data ? *opt.data : defaultDataFolder();
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (!fs::is_directory(dataFolder)) {
        std::fprintf(stderr, "bride: cannot use the data folder %s\n", dataFolder.c_str());
        return 2;
    }

    std::ofstream logFile;
    auto& log = eng::EventLog::instance();
    if (opt.log) {
        logFile.open(*opt.log, std::ios::binary | std::ios::trunc);
        if (!logFile) {
            std::fprintf(stderr, "bride: cannot write the log %s\n", opt.log->c_str());
            return 2;
        }
        log.setSink([&logFile](const std::string& line) { logFile << line << '\n' << std::flush; });
        log.setClock([] { return eng::FixedClock::timeOfFrame(eng::Director::instance().getFrameCount()); });
        eng::Director::instance().setSceneListener(
            [&log](eng::Scene* scene) { log.write("scene", eng::sceneScreenName(scene)); });
    }

    eng::WindowOptions windowOptions;
    windowOptions.fullscreen = opt.fullscreen;
    windowOptions.size = opt.window;
    auto window = eng::SdlWindow::open(windowOptions);
    if (!window) {
        std::fprintf(stderr, "bride: no display to open a window on; play headless with bride-sim\n");
        return 1;
    }
    eng::Director::instance().setFrameSize(window->drawableSize());

    eng::FileLookup::instance().setWritablePath(dataFolder);
    eng::SettingsStore::instance().setFolder(dataFolder);
    eng::Random::instance().seed(opt.seed);
    if (auto sound = eng::SdlAudio::open()) {
        eng::Audio::setImplementation(std::move(sound));
    } else {
        eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
    }
    platform::DesktopAdHost adHost({.iconAdLoaded = opt.iconAd, .bannerHeightPx = opt.banner});
    platform::setAdHost(&adHost);

    installGameRoutes();
    DesktopHost host(dataFolder);
    AppDelegate& app = applicationEntryPoint(host);
    DesktopGame game(opt, *window, host, app);
    app.applicationDidFinishLaunching();
    game.run();

    eng::Director::reset();
    eng::Audio::setImplementation(nullptr);
    platform::setAdHost(nullptr);
    platform::analytics::initialise(nullptr);
    log.setSink(nullptr);
    window.reset();
    SDL_Quit();
    return 0;
}
