/*
 * Entry points that the JVM calls when an ad event happens. Each passes a small lambda to dispatch
 * on the listener holder for its kind of ad, and the lambda calls the matching listener method;
 * nothing but the event itself is handed on. The JVM finds these functions by name: Java_, then
 * package, class and method joined by underscores, kept unmangled by extern "C". Renaming one side
 * alone makes the Java call fail with an UnsatisfiedLinkError. The two unused pointers hold the
 * places of JNI's environment and its class or object argument.
 */
#include "platform/ad_callbacks.h"

#include "platform/ad_listeners.h"

// Visible to the JVM's symbol lookup even if the library is built with hidden visibility.
#define BRIDE_EXPORT __attribute__((visibility("default")))

extern "C" {

// The capitals in ADLoaded belong to the name being looked up, although the listener's method
// spells it AdLoaded.
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardADLoaded(void*, void*) {
    rewardListener.dispatch([](RewardListener& l) { l.onRewardAdLoaded(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardAdFailedToLoad(void*, void*) {
    rewardListener.dispatch([](RewardListener& l) { l.onRewardAdFailedToLoad(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnUserEarnedReward(void*, void*) {
    rewardListener.dispatch([](RewardListener& l) { l.onUserEarnedReward(); });
}

BRIDE_EXPORT void Java_com_sdk_vantora_VantoraBannerAdListener_cppBannerADLoaded(void*, void*) {
    bannerListener.dispatch([](BannerListener& l) { l.onBannerAdLoaded(); });
}
// The method part does not say which ad failed; the class part of the symbol does, and so decides
// the holder used here.
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraBannerAdListener_cppAdFailedToLoad(void*, void*) {
    bannerListener.dispatch([](BannerListener& l) { l.onBannerAdFailedToLoad(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked(void*, void*) {
    bannerListener.dispatch([](BannerListener& l) { l.onBannerAdClicked(); });
}

BRIDE_EXPORT void Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdLoaded(void*, void*) {
    rectangleListener.dispatch([](RectangleListener& l) { l.onRectangleAdLoaded(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdFailedToLoad(void*, void*) {
    rectangleListener.dispatch([](RectangleListener& l) { l.onRectangleAdFailedToLoad(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdClicked(void*, void*) {
    rectangleListener.dispatch([](RectangleListener& l) { l.onRectangleAdClicked(); });
}

BRIDE_EXPORT void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdLoaded(void*, void*) {
    interstitialListener.dispatch([](InterstitialListener& l) { l.onInterstitialAdLoaded(); });
}
// The Java method has no "Ad" before "Failed", unlike the listener's method, so the two names
// cannot be derived from each other.
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialFailedToLoad(void*, void*) {
    interstitialListener.dispatch([](InterstitialListener& l) { l.onInterstitialAdFailedToLoad(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClicked(void*, void*) {
    interstitialListener.dispatch([](InterstitialListener& l) { l.onInterstitialAdClicked(); });
}
// Opening and closing are reported for interstitials alone; the other three kinds have no such
// entry points here.
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdOpened(void*, void*) {
    interstitialListener.dispatch([](InterstitialListener& l) { l.onInterstitialAdOpened(); });
}
BRIDE_EXPORT void Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClosed(void*, void*) {
    interstitialListener.dispatch([](InterstitialListener& l) { l.onInterstitialAdClosed(); });
}

}  // extern "C"
