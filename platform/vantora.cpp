/*
 * Translates the game's ad requests into named calls on the host's bridge class. Actions go
 * through callBridge, which drops the host's result; queries go through askBridge, whose optional
 * text is then turned into a bool or an int. Listener functions never reach the host: they only
 * change the global slots that the callbacks read.
 */
#include "platform/vantora.h"

#include <initializer_list>
#include <span>

#include "platform/ad_answers.h"
#include "platform/ad_bridge_classes.h"
#include "platform/ad_host.h"
#include "platform/icon_ad_pixels.h"

namespace {

constexpr const char* kNoArgs = "()V";
constexpr const char* kStringAnswer = "()Ljava/lang/String;";

void callBridge(const char* method, const char* signature, std::initializer_list<int> args = {}) {
    // The span points into the caller's braced list, which lives only until this call ends, so a
    // host must copy any arguments it wants to keep.
    if (platform::AdHost* host = platform::adHost())
        host->callVoid(platform::kAdBridgeClass, method, signature, std::span<const int>(args.begin(), args.size()));
}

std::optional<std::string> askBridge(const char* method) {
    platform::AdHost* host = platform::adHost();
    if (!host) return std::nullopt;
    return host->callString(platform::kAdBridgeClass, method, kStringAnswer);
}

// The host takes the icon rectangle as top, left, height, width.
void sendIconRect(const platform::IconAdPixels& px) {
    // All four are integers, so the signature cannot catch a swap. Left 10, top 20, width 64,
    // height 48 must go out as 20, 10, 48, 64.
    callBridge("showIconAd", "(IIII)V", {px.top, px.left, px.height, px.width});
}

}  // namespace

bool Vantora::isIconADLoaded() { return platform::answerIsYes(askBridge("isIconLoaded")); }
int Vantora::getBannerHeight() { return platform::answerAsInteger(askBridge("bannerHeight")); }

void Vantora::ShowOverlayAD() { callBridge("ShowAlertAD", kNoArgs); }
void Vantora::showMoreApps() { callBridge("moreApps", kNoArgs); }
void Vantora::showBannerAdsTop() { callBridge("bannerAdTop", kNoArgs); }
void Vantora::hideBannerAds() { callBridge("hideBanner", kNoArgs); }
void Vantora::showInterstitialAds() { callBridge("interstitialAd", kNoArgs); }
void Vantora::showRectangleBanner(rectangleBannerPostion position) {
    callBridge("showRectangleBanner", "(I)V", {position});
}
void Vantora::hideRectangleBanner() { callBridge("rectangleBannerHide", kNoArgs); }

void Vantora::showIconAd(float x, float y, float w, float h) { sendIconRect(platform::iconAdPixels(x, y, w, h)); }
// Hiding uses the same host method as showing; the zero size is what makes the difference.
void Vantora::hideIconAd() { sendIconRect(platform::iconAdPixels(0, 0, 0, 0)); }

// Setting does not wait for a callback still running in the previous listener. Remove that one
// first if it is about to be destroyed.
void Vantora::setRewardListener(RewardListener* listener) { rewardListener.set(listener); }
void Vantora::setBannerListener(BannerListener* listener) { bannerListener.set(listener); }
void Vantora::setInterstitialListener(InterstitialListener* listener) { interstitialListener.set(listener); }
void Vantora::setRectangleListener(RectangleListener* listener) { rectangleListener.set(listener); }
// Removal empties the slot whoever is registered, so a late call also drops a newer listener. It
// waits for callbacks on other threads, so the caller must not hold a lock that such a callback
// needs.
void Vantora::removeRewardListener() { rewardListener.clear(); }
void Vantora::removeBannerListener() { bannerListener.clear(); }
void Vantora::removeInterstitialListener() { interstitialListener.clear(); }
void Vantora::removeRectangleListener() { rectangleListener.clear(); }
