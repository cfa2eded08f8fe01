// The whole game headless, launched as the desktop game launches it (the first screen decodes its own
// pictures, then each screen the next ones' a slice a frame), with its frames paced at 60 a second of
// real time so that decoding ahead has the time it has in the game. One line each, in milliseconds,
// the quickest of the runs:
//   launch WxH first-frame=X              from the start of launching to the first frame drawn
//   scene NAME WxH preloaded=X cold=Y     the frame that builds each stage after its loading screen,
//                                         as the game runs it, and with no picture decoded yet
// Pin it for steady numbers: `taskset -c 3,4 build/bin/bench_launch`.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "app/app_delegate.h"
#include "app/routing.h"
#include "app/shared_state.h"
#include "app/sim/sim_host.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/texture_cache.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/settings_store.h"
#include "game/game_routes.h"
#include "game/stage_rows.h"
#include "platform/ad_host.h"
#include "platform/analytics.h"
#include "platform/desktop_ad_host.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Each stage as the summary line names it, the number the loading screen opens it by and its scene.
using Stage = StageRow;
constexpr const auto& kStages = kStageRows;
constexpr int kStageCount = int(std::size(kStages));

struct Run {
    double firstFrame = 0;
    double stageFrame[kStageCount] = {};
};

// One launch of the game and a visit to each stage through the loading screen that precedes it.
class Game {
public:
    Game(eng::Size window, const fs::path& data) : runner_(window), host_(runner_, data), adHost_({}) {
        frame_ = std::make_unique<eng::RenderTarget>(eng::Ptr<eng::Texture>::adopt(new eng::Texture(int(window.width), int(window.height))).get());
        eng::Director::instance().setSceneListener([this](eng::Scene* s) { scene_ = eng::sceneScreenName(s); });
    }
    ~Game() {
        eng::Director::reset();
        platform::setAdHost(nullptr);
        platform::analytics::initialise(nullptr);
    }

    // As the desktop game starts, to its first frame.
    double launch(const fs::path& data) {
        const Clock::time_point t0 = Clock::now();
        eng::FileLookup::instance().setWritablePath(data.string());
        eng::SettingsStore::instance().setFolder(data.string());
        eng::Random::seedEveryStream(1);
        eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
        platform::setAdHost(&adHost_);
        installGameRoutes();
        AppDelegate& app = applicationEntryPoint(host_);
        app.applicationDidFinishLaunching();
        frame();
        return msSince(t0);
    }

    // The frames of the loading screen that opens stage `s`, paced or as fast as they run; returns the
    // time of the frame in which the stage arrives.
    double visit(const Stage& s, bool paced) {
        LevelChooseVar = s.level;
        replaceSceneWith(Route::StageLoading);
        for (int i = 0; i < 60 * 30; ++i) {
            const Clock::time_point t0 = Clock::now();
            frame();
            const double t = msSince(t0);
            if (scene_ == s.scene) return t;
            if (paced) std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        }
        std::fprintf(stderr, "bench_launch: %s never opened\n", s.name);
        std::exit(1);
    }

    // Paced frames for `seconds`: the time the first screens take before a player reaches a stage.
    void idle(double seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) {
            const Clock::time_point t0 = Clock::now();
            frame();
            std::this_thread::sleep_until(t0 + std::chrono::microseconds(16667));
        }
    }

private:
    void frame() {
        runner_.runFrames(1);
        eng::renderFrame(*frame_);
    }

    eng::HeadlessRunner runner_;
    SimHost host_;
    platform::DesktopAdHost adHost_;
    std::unique_ptr<eng::RenderTarget> frame_;
    std::string scene_;
};

Run play(eng::Size window, bool paced) {
    const fs::path data = fs::temp_directory_path() / ("bench-launch-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    eng::TextureCache::instance().clear();
    Run r;
    {
        Game game(window, data);
        r.firstFrame = game.launch(data);
        // The first loading screen and the title, as long as a player takes to reach the stage picker.
        if (paced) game.idle(8);
        for (int i = 0; i < kStageCount; ++i) {
            if (!paced) eng::TextureCache::instance().clear();
            r.stageFrame[i] = game.visit(kStages[i], paced);
        }
    }
    eng::TextureCache::instance().clear();
    fs::remove_all(data);
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    int reps = 3;
    eng::Size window{768, 1024};
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--reps") {
            reps = std::max(1, std::atoi(argv[i + 1]));
        } else if (a == "--size") {
            int w = 0, h = 0;
            if (std::sscanf(argv[i + 1], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0) return 2;
            window = {float(w), float(h)};
        } else {
            std::fprintf(stderr, "usage: bench_launch [--reps N] [--size WxH]\n");
            return 2;
        }
    }
    if (argc % 2 == 0) {
        std::fprintf(stderr, "usage: bench_launch [--reps N] [--size WxH]\n");
        return 2;
    }
    Run best, cold;
    best.firstFrame = cold.firstFrame = 1e300;
    std::fill(std::begin(best.stageFrame), std::end(best.stageFrame), 1e300);
    std::fill(std::begin(cold.stageFrame), std::end(cold.stageFrame), 1e300);
    for (int r = 0; r < reps; ++r) {
        const Run none = play(window, false), warm = play(window, true);
        best.firstFrame = std::min(best.firstFrame, warm.firstFrame);
        cold.firstFrame = std::min(cold.firstFrame, none.firstFrame);
        for (int i = 0; i < kStageCount; ++i) {
            best.stageFrame[i] = std::min(best.stageFrame[i], warm.stageFrame[i]);
            cold.stageFrame[i] = std::min(cold.stageFrame[i], none.stageFrame[i]);
        }
    }
    const int w = int(window.width), h = int(window.height);
    std::printf("launch %dx%d first-frame=%.3f\n", w, h, std::min(best.firstFrame, cold.firstFrame));
    for (int i = 0; i < kStageCount; ++i)
        std::printf("scene %s %dx%d preloaded=%.3f cold=%.3f\n", kStages[i].name, w, h, best.stageFrame[i],
                    cold.stageFrame[i]);
    return 0;
}
