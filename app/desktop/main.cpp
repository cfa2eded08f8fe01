// bride: the game in a desktop window, with mouse or touch input and real sound.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

#include "app/app_delegate.h"
#include "app/cli_values.h"
#include "app/data_folder.h"
#include "app/desktop/desktop_game.h"
#include "app/desktop/desktop_host.h"
#include "app/desktop/desktop_options.h"
#include "app/version.h"
#include "engine/backends/desktop/script_recorder.h"
#include "engine/backends/desktop/sdl_audio.h"
#include "engine/backends/desktop/sdl_window.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/render/png_reader.h"
#include "engine/render/software_renderer.h"
#include "engine/services/asset_folder.h"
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

namespace {

// Prints the message on stderr and gives the code back, so that main can report and return in one
// statement. Code 2 stands for options, files or folders that cannot be used, 1 for no display.
int fail(int code, const std::string& message) {
    std::fprintf(stderr, "bride: %s\n", message.c_str());
    return code;
}

// The flags that make the simulator replay this session: the ones that shape the game.
std::string replayFlags(const DesktopOptions& opt, eng::Size surface) {
    // opt.seed already holds the seed picked from the clock when none was given, so the recording
    // names the one really used.
    std::string flags = "--seed " + std::to_string(opt.seed) + " --size " + std::to_string(int(surface.width)) + "x" +
                        std::to_string(int(surface.height));
    if (opt.banner > 0) flags += " --banner " + std::to_string(opt.banner);
    if (opt.iconAd) flags += " --icon-ad";
    flags += " --hide-outbound-buttons";  // the window shows none: the simulator must not either
    return flags;
}

// An icon that is missing or cannot be decoded is passed over in silence: it is no reason to stop
// the game.
void showIcon(eng::SdlWindow& window) {
    const auto bytes = eng::FileLookup::instance().readFile("icon.png");
    std::string error;
    if (bytes)
        if (auto picture = eng::decodePng(*bytes, error)) window.setIcon(*picture);
}

}  // namespace

// Runs in three parts: checks that can return early, set-up whose order matters, and the tear-down
// once game.run() returns.
int main(int argc, char** argv) {
    const DesktopOptionsResult parsed = parseDesktopOptions(argc, argv);
    if (!parsed.options) return fail(2, parsed.error + "\n" + kDesktopUsage);
    DesktopOptions opt = *parsed.options;
    // Help and version are answered before the asset, folder and display checks, so they work on a
    // machine without a display.
    if (opt.help) {
        std::printf("%s\n\n%s", kDesktopUsage, kDesktopHelp);
        return 0;
    }
    if (opt.version) {
        std::printf("bride %s\n", gameVersion());
        return 0;
    }
    // The remainder keeps a picked seed between 0 and 1000000006, short enough to type back with
    // --seed.
    if (!opt.seedGiven)
        opt.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007ULL;

    // Everything the game needs is checked before a window opens.
    const std::string assets = eng::FileLookup::instance().getBundledFolder();
    if (auto problem = eng::bundledAssetsProblem(assets))
        return fail(2, "cannot find the game's pictures and sounds: " + *problem);
    const std::string dataFolder = opt.data ? *opt.data : defaultDataFolder();
    if (auto problem = dataFolderProblem(dataFolder))
        return fail(2, "cannot use the data folder " + dataFolder + ": " + *problem + "; choose another with --data DIR");
    if (opt.log)
        if (auto problem = outputFileProblem(*opt.log)) return fail(2, "cannot write the log " + *opt.log + ": " + *problem);
    if (opt.record)
        if (auto problem = outputFileProblem(*opt.record))
            return fail(2, "cannot write the recording " + *opt.record + ": " + *problem);
    constexpr const char* kNoDisplay = "no display to open a window on; play headless with bride-sim";
    if (!eng::hasDisplay()) return fail(1, kNoDisplay);
    // Only a size that was asked for is checked against the screen; otherwise the window options
    // below carry none.
    if (opt.window) {
        const auto screen = eng::screenSize();
        if (!screen) return fail(1, kNoDisplay);
        if (auto problem = windowSizeProblem(*opt.window, *screen, false)) return fail(2, *problem);
    }

    // The log's sink holds this stream by reference, so the stream has to outlive every write to
    // the log.
    std::ofstream logFile;
    auto& log = eng::EventLog::instance();
    if (opt.log) {
        logFile.open(*opt.log, std::ios::binary | std::ios::trunc);
        // Flushing after every line keeps what was logged so far in the file even when the game
        // stops abruptly.
        log.setSink([&logFile](const std::string& line) { logFile << line << '\n' << std::flush; });
        // Times come from the director's frame count, not the wall clock, so a replay of the same
        // frames logs the same times.
        log.setClock([] { return eng::FixedClock::timeOfFrame(eng::Director::instance().getFrameCount()); });
        eng::Director::instance().setSceneListener(
            [&log](eng::Scene* scene) { log.write("scene", eng::sceneScreenName(scene)); });
    }

    eng::WindowOptions windowOptions;
    windowOptions.fullscreen = opt.fullscreen;
    windowOptions.size = opt.window;
    auto window = eng::SdlWindow::open(windowOptions);
    if (!window) return fail(1, kNoDisplay);
    showIcon(*window);
    // The surface the window really got, not the size asked for, goes to the director and into the
    // recorded --size, so a replay is laid out on the same surface.
    const eng::Size surface = window->letterbox().surfaceSize();
    eng::Director::instance().setFrameSize(surface);

    std::optional<eng::ScriptRecorder> recorder;
    if (opt.record) {
        recorder.emplace(*opt.record);
        // The path was checked earlier, but opening the file can still fail here.
        if (!recorder->ok()) return fail(2, "cannot write the recording " + *opt.record);
        recorder->header(replayFlags(opt, surface));
    }
    // Zero means --threads was not given: the renderer's count is left alone here and a
    // DrawThreads is made further down instead.
    if (opt.threads) eng::Renderer::instance().setThreads(opt.threads);

    eng::FileLookup::instance().setWritablePath(dataFolder);
    eng::SettingsStore::instance().setFolder(dataFolder);
    // The streams are seeded before the routes and the app are set up, so that random draws made
    // during launch follow the recorded seed too.
    eng::Random::seedEveryStream(opt.seed);
    // Sound is not needed to play: when it cannot be opened, the game goes on with the recording
    // implementation in its place.
    if (auto sound = eng::SdlAudio::open()) {
        eng::Audio::setImplementation(std::move(sound));
    } else {
        eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
    }
    // The host lives on main's stack and is installed by address, so it has to be taken out again
    // before main returns.
    platform::DesktopAdHost adHost({.iconAdLoaded = opt.iconAd, .bannerHeightPx = opt.banner});
    platform::setAdHost(&adHost);

    // Launching the app comes after this, because screens can be reached only through the
    // installed table.
    installGameRoutes();
    DesktopHost host(dataFolder);
    AppDelegate& app = applicationEntryPoint(host);
    // Without --threads, one thread draws while frames are quick on it, the machine's cores once not.
    std::optional<DrawThreads> threads;
    if (!opt.threads) threads.emplace(eng::SoftwareRenderer::machineThreads());
    DesktopGame game(*window, host, app, recorder ? &*recorder : nullptr, threads);
    app.applicationDidFinishLaunching();
    // Each screen decodes the next ones' pictures a slice a frame and lets go of the ones no longer
    // needed (see app/picture_preload.h), as the simulator and the web page do.
    game.run();

    // Cleared by hand while main's locals are still alive: the shared services were given the
    // address of adHost and a reference to logFile, and both end with main.
    eng::Director::reset();
    eng::Audio::setImplementation(nullptr);
    platform::setAdHost(nullptr);
    platform::analytics::initialise(nullptr);
    log.setSink(nullptr);
    // Left to its own destructor, the window would be destroyed at the end of main, after SDL_Quit
    // had shut SDL down.
    window.reset();
    SDL_Quit();
    return 0;
}
