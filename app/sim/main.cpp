// bride-sim: the whole game from launch, without a window or sound device, on a fixed clock of
// 1/60 s a frame, replaying a script of input and writing the event log.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/app_delegate.h"
#include "app/cli_values.h"
#include "app/data_folder.h"
#include "app/routing.h"
#include "app/sim/script.h"
#include "app/sim/script_player.h"
#include "app/sim/sim_host.h"
#include "app/sim/sim_options.h"
#include "app/sim/stop_signal.h"
#include "app/version.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/asset_folder.h"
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

// Exit status for every refusal before the run starts, including unreadable scripts and unusable
// folders; a completed run returns 0.
constexpr int kUsageError = 2;
// Length of a run without a script: ten seconds of game time, 600 frames at 60 a second.
constexpr long kIdleFrames = 10 * eng::FixedClock::kFramesPerSecond;
// The largest surface the simulator draws, on either side.
constexpr float kLargestSide = 8192;

// The source "-" means standard input. A file is opened in binary so its bytes arrive unchanged,
// and false is returned only when it cannot be opened.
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

// A new empty folder under the system's temporary folder, made on request; removed again when the
// run ends. Empty when the temporary folder cannot be found or written.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    const std::string& make() {
        std::error_code ec;
        const fs::path base = fs::temp_directory_path(ec);
        if (ec) return path_;
        std::string pattern = (base / "bride-sim-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        return path_;
    }
    ~TemporaryFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

private:
    std::string path_;
};

// The command line, with the flags of a recording's first line in front of it as defaults.
SimOptionsResult optionsFor(int argc, char** argv, const std::vector<std::string>& recorded) {
    // Recorded words come after the program name and before the typed ones: a recorded `--seed 7`
    // and a typed `--seed 9` reach the parser in that order. The pointers refer to the strings in
    // `recorded` and argv, so both must stay alive during the parse.
    std::vector<const char*> args{argv[0]};
    for (const auto& word : recorded) args.push_back(word.c_str());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    return parseSimOptions(static_cast<int>(args.size()), args.data());
}

// Every screen's pictures to decode before it opens, one "screen<TAB>picture" line each, in the
// route table's order: the web build splits its data into packs by them.
void listScreenPictures() {
    installGameRoutes();
    for (const RouteEntry& entry : installedRoutes())
        for (const std::string& picture : routePictures(entry.route)) std::printf("%s\t%s\n", entry.name, picture.c_str());
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "bride-sim: %s\n", message.c_str());
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    SimOptionsResult parsed = parseSimOptions(argc, argv);
    if (!parsed.options) return usageError(parsed.error + "\n" + kSimUsage);
    if (parsed.options->help) {
        std::printf("%s\n\n%s", kSimUsage, kSimHelp);
        return 0;
    }
    if (parsed.options->version) {
        std::printf("bride-sim %s\n", gameVersion());
        return 0;
    }
    if (parsed.options->listPictures) {
        listScreenPictures();
        return 0;
    }

    std::string scriptText;
    if (const std::optional<std::string> script = parsed.options->script) {
        if (!readScript(*script, scriptText)) return usageError("cannot read the script " + *script);
        if (const auto recorded = recordedFlags(scriptText)) {
            if (recorded->error) return usageError(*script + ": " + *recorded->error);
            parsed = optionsFor(argc, argv, recorded->words);
            if (!parsed.options) return usageError(*script + ": line 1: " + parsed.error);
        }
    }
    const SimOptions& opt = *parsed.options;
    const std::string assets = eng::FileLookup::instance().getBundledFolder();
    if (auto problem = eng::bundledAssetsProblem(assets))
        return usageError("cannot find the game's pictures and sounds: " + *problem);
    if (auto problem = windowSizeProblem(opt.window, {kLargestSide, kLargestSide}, true)) return usageError(*problem);

    std::vector<ScriptCommand> commands;
    if (opt.script) {
        ScriptParseResult script = parseScript(scriptText);
        if (script.error) return usageError(*opt.script + ": " + *script.error);
        commands = std::move(script.commands);
    } else {
        ScriptCommand idle;
        idle.frames = kIdleFrames;
        commands.push_back(idle);
    }

    std::ofstream logFile;
    if (opt.log) {
        if (auto problem = outputFileProblem(*opt.log)) return usageError("cannot write the log " + *opt.log + ": " + *problem);
        logFile.open(*opt.log, std::ios::binary | std::ios::trunc);
    }
    std::ostream& logOut = opt.log ? static_cast<std::ostream&>(logFile) : std::cout;

    std::error_code ec;
    fs::create_directories(opt.shots, ec);
    // A run told to stop (SIGINT, SIGTERM) ends as a finished one does, its temporary folder removed.
    catchStopSignals();
    TemporaryFolder temporary;
    const std::string dataFolder = opt.data ? *opt.data : temporary.make();
    if (dataFolder.empty())
        return usageError("cannot make a temporary data folder (is TMPDIR a writable folder?); choose one with --data DIR");
    if (auto problem = dataFolderProblem(dataFolder))
        return usageError("cannot use the data folder " + dataFolder + ": " + *problem + "; choose another with --data DIR");

    eng::HeadlessRunner runner(opt.window);
    auto& log = eng::EventLog::instance();
    // Each line reaches the file at once, so a run that hangs or is killed leaves its log up to there.
    log.setSink([&logOut](const std::string& line) { logOut << line << '\n' << std::flush; });
    log.setClock([&runner] { return runner.gameTime(); });
    eng::Director::instance().setSceneListener(
        [&log](eng::Scene* scene) { log.write("scene", eng::sceneScreenName(scene)); });

    eng::FileLookup::instance().setWritablePath(dataFolder);
    eng::SettingsStore::instance().setFolder(dataFolder);
    eng::Random::seedEveryStream(opt.seed);
    eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
    platform::DesktopAdHost adHost({.iconAdLoaded = opt.iconAd, .bannerHeightPx = opt.banner});
    platform::setAdHost(&adHost);

    installGameRoutes();
    SimHost host(runner, dataFolder, !opt.hideOutbound);
    AppDelegate& app = applicationEntryPoint(host);
    app.applicationDidFinishLaunching();

    ScriptPlayer player(runner, app, opt.shots);
    player.play(commands, [] { return stopSignal() != 0; });

    logOut.flush();
    eng::Director::reset();
    platform::setAdHost(nullptr);
    platform::analytics::initialise(nullptr);
    log.setSink(nullptr);
    if (const int signal = stopSignal()) {
        std::fprintf(stderr, "bride-sim: stopped by signal %d\n", signal);
        return 128 + signal;
    }
    return 0;
}
