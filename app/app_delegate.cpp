#include "app/app_delegate.h"

#include <algorithm>
#include <memory>

#include "app/effect_variants.h"
#include "app/outbound_buttons.h"
#include "app/picture_preload.h"
#include "app/routing.h"
#include "app/shared_state.h"
#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/services/settings_store.h"
#include "platform/analytics.h"
#include "platform/vantora.h"

namespace {

constexpr const char* kBackgroundMusic = "Indian_Bg_Music.mp3";
constexpr float kMusicVolume = 0.2f;

std::unique_ptr<AppDelegate>& theApplication() {
    static std::unique_ptr<AppDelegate> app;
    return app;
}

}  // namespace

AppDelegate& applicationEntryPoint(AppHost& host) {
    eng::debugLog("applicationEntryPoint");
    auto& app = theApplication();
    app.reset();
    app = std::make_unique<AppDelegate>(host);
    return *app;
}

bool AppDelegate::applicationDidFinishLaunching() {
    eng::EventLog::instance().write("app", "launch");
    auto& director = eng::Director::instance();

    if (!host_.hasView()) host_.createView("SampleProject");
    host_.setDisplayStats(false);
    chrome::setOutboundButtonsShown(host_.showsOutboundButtons());
    director.setAnimationInterval(1.0 / 60);

    // Only the writable folder is listed; the bundled assets stay behind it.
    auto& files = eng::FileLookup::instance();
    files.setSearchPaths({files.getWritablePath()});

    auto& store = eng::SettingsStore::instance();
    store.setFloatForKey("AdScaleRatio", 1.0f);
    store.flush();

    isIphone5 = false;
    iphone5_Pos = 0;

    // The surface in pixels. Asked of the view itself: once a design size is set (a second launch
    // in the same process) the window size is the design size, not the surface.
    const eng::Size surface = director.getFrameSize();
    ResolutionSize = surface;
    Device_Resosultion_Height = surface.height;

    const float designWidth = surface.width < surface.height ? 768 : 1024;
    const float designHeight = surface.width > surface.height ? 768 : 1024;
    director.setDesignResolutionSize(designWidth, designHeight, eng::ResolutionPolicy::ExactFit);

    installEffectVariants();
    auto& audio = eng::Audio::instance();
    audio.playBackgroundMusic(kBackgroundMusic, true);
    audio.setBackgroundMusicVolume(kMusicVolume);

    platform::analytics::initialise(host_.createAnalyticsClient());

    decodePicturesEachFrame();
    if (eng::Scene* first = createRouteScene(Route::FirstLoading)) director.runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::EventLog::instance().write("app", "background");
    // The finger is gone as far as the game can tell: whatever a touch held is let go now, not
    // left in the air until the next touch.
    eng::Director::instance().eventDispatcher().cancelClaimedTouches();
    host_.stopAnimation();
    eng::Audio::instance().pauseBackgroundMusic();
    eng::Audio::instance().pauseAllEffects();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::EventLog::instance().write("app", "foreground");
    host_.startAnimation();
    eng::Audio::instance().resumeBackgroundMusic();
    eng::Audio::instance().resumeAllEffects();
}

void AppDelegate::GetBannerHeight(eng::Node* node) {
    auto& audio = eng::Audio::instance();
    if (!audio.isBackgroundMusicPlaying()) audio.playBackgroundMusic(kBackgroundMusic, true);

    // Adjusted once: any scale other than exactly 1 means an earlier check already did it.
    if (!node || node->getScaleY() != 1.0f) return;
    // Without a known surface height there is no sensible squeeze.
    if (Device_Resosultion_Height <= 0) return;
    const int banner = std::max(0, Vantora::getBannerHeight());
    node->setAnchorPoint({0.5f, 0.0f});
    node->setScaleY(1.0f - static_cast<float>(banner) / Device_Resosultion_Height);
}
