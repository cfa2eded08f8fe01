/*
 * Ties Java native methods to C++ functions through constant tables: rows of methods grouped by
 * class, then one row per class. registerAdCallbacks walks the classes, and bindClass looks each
 * one up and registers its methods. Failures are logged and cleared on the spot, so the walk
 * reaches the end and the result tells whether everything was bound.
 */
#include <iterator>

#include "engine/services/event_log.h"
#include "platform/ad_callbacks.h"
#include "platform/backends/jni/jni_ad_host.h"

namespace platform {

namespace {

// The name must match the Java declaration exactly. The two pointers receive the JNIEnv* and
// jclass that JNI passes to a static native method.
struct Callback {
    const char* method;
    void (*function)(void*, void*);
};

struct ListenerClass {
    const char* name;
    const Callback* callbacks;
    size_t count;
};

constexpr Callback kReward[] = {
    {"VantoraOnRewardADLoaded", Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardADLoaded},
    {"VantoraOnRewardAdFailedToLoad", Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardAdFailedToLoad},
    {"VantoraOnUserEarnedReward", Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnUserEarnedReward},
};
constexpr Callback kBanner[] = {
    {"cppBannerADLoaded", Java_com_sdk_vantora_VantoraBannerAdListener_cppBannerADLoaded},
    {"cppAdFailedToLoad", Java_com_sdk_vantora_VantoraBannerAdListener_cppAdFailedToLoad},
    {"cppAdClicked", Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked},
};
constexpr Callback kRectangle[] = {
    {"cppRectangleAdLoaded", Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdLoaded},
    {"cppRectangleAdFailedToLoad", Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdFailedToLoad},
    {"cppRectangleAdClicked", Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdClicked},
};
constexpr Callback kInterstitial[] = {
    {"cppInterstitialAdLoaded", Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdLoaded},
    {"cppInterstitialFailedToLoad", Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialFailedToLoad},
    {"cppInterstitialAdClicked", Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClicked},
    {"cppInterstitialAdOpened", Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdOpened},
    {"cppInterstitialAdClosed", Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClosed},
};

// The counts come from the arrays, so a row added to a callback table is bound without another
// edit; a new class needs a row here.
constexpr ListenerClass kClasses[] = {
    {"com/sdk/vantora/VantoraRewardedAdmob", kReward, std::size(kReward)},
    {"com/sdk/vantora/VantoraBannerAdListener", kBanner, std::size(kBanner)},
    {"com/sdk/vantora/VantoraRectangleAdListener", kRectangle, std::size(kRectangle)},
    {"com/sdk/vantora/VantoraInterstitialAdListener", kInterstitial, std::size(kInterstitial)},
};

// Binds one method at a time so that one missing method leaves the others bound.
bool bindClass(JNIEnv* env, const ListenerClass& listener) {
    jclass cls = env->FindClass(listener.name);
    if (!cls || env->ExceptionCheck()) {
        // A failed lookup leaves a Java exception pending, and the next FindClass may not run
        // until it is cleared.
        env->ExceptionClear();
        eng::debugLog("ad callbacks: no class %s", listener.name);
        return false;
    }
    bool all = true;
    for (size_t i = 0; i < listener.count; ++i) {
        const Callback& cb = listener.callbacks[i];
        // Some JNI headers declare these text fields as plain char*, hence the casts. "()V" fits
        // every row, since no callback takes Java arguments or returns a value.
        const JNINativeMethod method{const_cast<char*>(cb.method), const_cast<char*>("()V"),
                                     reinterpret_cast<void*>(cb.function)};
        if (env->RegisterNatives(cls, &method, 1) != JNI_OK) {
            env->ExceptionClear();
            eng::debugLog("ad callbacks: cannot bind %s.%s", listener.name, cb.method);
            all = false;
        }
    }
    env->DeleteLocalRef(cls);
    return all;
}

}  // namespace

bool registerAdCallbacks(JNIEnv* env) {
    bool all = true;
    // bindClass stands left of && so that it runs even after a failure; swapped, a missing first
    // class would leave the other three unbound.
    for (const ListenerClass& listener : kClasses) all = bindClass(env, listener) && all;
    return all;
}

}  // namespace platform
