// bride in a web page: the whole game on the page's canvas, with touch, mouse and keys, Web Audio
// and the saved choices kept in the browser. The page (index.html) may hand it a simulator script
// to replay (?script=URL), for tests; the event log then goes to the console.
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/app_delegate.h"
#include "app/kept_picture_sink.h"
#include "app/route_data.h"
#include "app/sim/script.h"
#include "app/sim/sim_host.h"
#include "app/sim/script_feed.h"
#include "app/web/web_game.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/backends/headless/scene_names.h"
#include "engine/backends/web/browser_storage.h"
#include "engine/backends/web/canvas_presenter.h"
#include "engine/backends/web/web_audio.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/number_text.h"
#include "engine/services/random.h"
#include "engine/services/recording_audio.h"
#include "engine/services/settings_store.h"
#include "game/game_routes.h"
#include "platform/ad_host.h"
#include "platform/desktop_ad_host.h"

namespace {

// Where the page's files live: the packaged assets, preloaded, and the writable folder.
constexpr const char* kAssetFolder = "/assets";
constexpr const char* kSavedFolder = "/saved";      // kept in IndexedDB
constexpr const char* kReplayFolder = "/replay";    // a script's run starts empty and keeps nothing
constexpr eng::Size kReplayWindow{768, 1024};       // the simulator's default window

// clang-format off
EM_JS(char*, pageText, (const char* name), {
    var value = Module[UTF8ToString(name)];
    return typeof value === "string" ? allocateUTF8(value) : 0;
});
EM_JS(void, pageNotice, (const char* text), { if (Module.brideNotice) Module.brideNotice(UTF8ToString(text)); });
EM_JS(void, pageLogLine, (const char* text), { console.log("bride| " + UTF8ToString(text)); });
// A picture kept from the finale, offered as the page can: the share sheet where the browser shares
// files, else a download. The bytes are copied out of the program's memory at once.
EM_JS(void, pageOfferPicture, (const unsigned char* bytes, int size), {
    if (Module.brideOfferPicture) Module.brideOfferPicture(HEAPU8.slice(bytes, bytes + size));
});
// How much of a stage's pack the page has (index.html loads them); a page without packs has all.
EM_JS(double, pagePackProgress, (const char* pack), {
    return Module.bridePackProgress ? Module.bridePackProgress(UTF8ToString(pack)) : 1;
});
// clang-format on

// The data packs, as the build names them: the front end's (which the title and all after it need)
// and the stages' (the two mehndi stages share theirs; the finale needs dress-up's too).
float packProgress(Route route) {
    switch (route) {
        case Route::Title: return float(pagePackProgress("front"));
        case Route::Spa: return float(pagePackProgress("spa"));
        case Route::Mackup: return float(pagePackProgress("makeup"));
        case Route::Dressup: return float(pagePackProgress("dressup"));
        case Route::HandMahendi:
        case Route::Lag_Mahendi: return float(pagePackProgress("mehndi"));
        // The finale shows the dress-up's bride beside the mehndi's limbs.
        case Route::Finale: return std::min(float(pagePackProgress("dressup")), float(pagePackProgress("mehndi")));
        default: return 1;
    }
}

std::optional<std::string> fromPage(const char* name) {
    char* text = pageText(name);
    if (!text) return std::nullopt;
    std::string value(text);
    std::free(text);
    return value;
}

// Everything that lives as long as the page.
struct Session {
    std::optional<ScriptFeed> script;
    std::unique_ptr<eng::HeadlessRunner> runner;
    std::unique_ptr<eng::CanvasPresenter> presenter;
    std::unique_ptr<platform::DesktopAdHost> adHost;
    // The page's platform is the simulator's: the runner's view and frame loop (the page's animation
    // frames drive it), analytics into the data folder.
    std::unique_ptr<SimHost> host;
    std::unique_ptr<WebGame> game;
    std::string dataFolder;
};
Session* session = nullptr;

void launch() {
    Session& s = *session;
    eng::SettingsStore::instance().setFolder(s.dataFolder);
    eng::FileLookup::instance().setWritablePath(s.dataFolder);
    if (!s.script) {
        eng::SettingsStore::instance().setFlushListener(&eng::saveBrowserStorage);
        // The album lives in the saved folder too: a kept picture goes to IndexedDB at once.
        setKeptPictureSink([](const std::string& png) {
            eng::saveBrowserStorage();
            pageOfferPicture(reinterpret_cast<const unsigned char*>(png.data()), int(png.size()));
        });
    }

    installGameRoutes();
    setRouteDataProgress(&packProgress);
    s.host = std::make_unique<SimHost>(*s.runner, s.dataFolder, /*outboundButtons=*/false);
    AppDelegate& app = applicationEntryPoint(*s.host);
    const bool fast = fromPage("brideFast").has_value();
    s.game = std::make_unique<WebGame>(*s.runner, app, *s.presenter, std::move(s.script), fast);
    app.applicationDidFinishLaunching();
    s.game->start();
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void bride_web_continue() {
    if (session && session->game) session->game->resumeScript();
}

// Frame times per screen so far, as JSON (valid until the next call).
extern "C" EMSCRIPTEN_KEEPALIVE const char* bride_web_stats() {
    static std::string text;
    text = session && session->game ? session->game->statsJson() : "{}";
    return text.c_str();
}

int main() {
    session = new Session();
    Session& s = *session;
    s.presenter = std::make_unique<eng::CanvasPresenter>("game");

    // A new game each visit: the wall clock's seconds and the page's milliseconds.
    uint64_t seed = (static_cast<uint64_t>(std::time(nullptr)) * 1000 + static_cast<uint64_t>(emscripten_get_now())) %
                    1000000007ULL;
    if (auto text = fromPage("brideScriptText")) {
        ScriptParseResult parsed = parseScript(*text);
        if (parsed.error) {
            pageNotice(("The script cannot be read: " + *parsed.error).c_str());
            return 1;
        }
        s.script.emplace(parsed.commands);
        seed = 1;
    }
    if (auto text = fromPage("brideSeed")) {
        double value = 0;
        if (eng::parseDecimal(*text, value) && value >= 0) seed = static_cast<uint64_t>(value);
    }

    // A replay logs to the console and draws at the simulator's size; a game fills the page's frame.
    const bool replay = s.script.has_value();
    eng::Size window = kReplayWindow;
    if (!replay) window = eng::backingSizeFor(s.presenter->cssSize(), s.presenter->devicePixelRatio());
    if (auto text = fromPage("brideSize"); text && replay) {  // "WxH", as the simulator's --size
        const auto x = text->find('x');
        double w = 0, h = 0;
        if (x != std::string::npos && eng::parseDecimal(text->substr(0, x), w) &&
            eng::parseDecimal(text->substr(x + 1), h) && w >= 1 && h >= 1 && w * h <= 4 * eng::kMaxBackingPixels)
            window = {float(std::floor(w)), float(std::floor(h))};
    }
    s.runner = std::make_unique<eng::HeadlessRunner>(window);
    auto& log = eng::EventLog::instance();
    if (replay || fromPage("brideLog")) {
        log.setSink([](const std::string& line) { pageLogLine(line.c_str()); });
        log.setClock([] { return session->runner->gameTime(); });
        eng::Director::instance().setSceneListener(
            [](eng::Scene* scene) { eng::EventLog::instance().write("scene", eng::sceneScreenName(scene)); });
    }

    eng::FileLookup::instance().setBundledFolder(kAssetFolder);
    eng::Random::seedEveryStream(seed);
    if (auto sound = eng::WebAudio::open()) {
        eng::Audio::setImplementation(std::move(sound));
    } else {
        pageNotice("This browser has no Web Audio: the game plays without sound.");
        eng::Audio::setImplementation(std::make_unique<eng::RecordingAudio>());
    }
    // The ad host is the local stand-in: nothing leaves the page.
    s.adHost = std::make_unique<platform::DesktopAdHost>(platform::DesktopAdHost::Options{});
    platform::setAdHost(s.adHost.get());

    if (replay) {
        s.dataFolder = kReplayFolder;
        std::error_code ec;
        std::filesystem::create_directories(s.dataFolder, ec);
        launch();
    } else {
        s.dataFolder = kSavedFolder;
        eng::mountBrowserStorage(s.dataFolder, &launch);
    }
    return 0;
}
