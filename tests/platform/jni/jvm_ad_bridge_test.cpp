/*
 * Runs the ad calls against a real Java VM, in both directions. Outgoing calls pass through the
 * JNI host to a Java bridge class, which records them for takeCalls and answers queries with what
 * setAnswers gave it; incoming ones start on a Java thread and end at a native listener. All tests
 * share one VM, started at first use, and are skipped if it cannot start. The Java side therefore
 * keeps its state from test to test, and the fixture clears the recorded calls before each.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/director/director.h"
#include "platform/ad_sponsor.h"
#include "platform/backends/jni/jni_ad_host.h"
#include "platform/vantora.h"
#include "tests/platform/recording_ad_listener.h"

// In sanitizer builds: the leak checker cannot walk the JVM's threads at exit and stops with an error.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

using CreateJavaVM = jint (*)(JavaVM**, void**, void*);

// One VM for the whole process: a JVM cannot be started again once destroyed, so it stays up.
JavaVM* startedVm() {
    // The initialiser runs once and its result is kept, even a null one, so a failed start is not
    // tried again by later tests.
    static JavaVM* vm = []() -> JavaVM* {
        void* lib = dlopen(BRIDE_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        if (!lib) return nullptr;
        auto create = reinterpret_cast<CreateJavaVM>(dlsym(lib, "JNI_CreateJavaVM"));
        if (!create) return nullptr;
        // The options hold bare char pointers, so the two strings need names and must live until
        // the create call returns.
        std::string classPath = std::string("-Djava.class.path=") + BRIDE_TEST_CLASS_PATH;
        std::string reduceSignals = "-Xrs";  // leave the process's signals to the test
        JavaVMOption options[] = {{classPath.data(), nullptr}, {reduceSignals.data(), nullptr}};
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // An option that the VM does not know makes the start fail instead of being passed over.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // A successful start also attaches the calling thread to the VM, which is why GetEnv works
        // in SetUp.
        if (create(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
        return created;
    }();
    return vm;
}

class JvmAdBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        JavaVM* vm = startedVm();
        // Skipping leaves out the test body but not TearDown, so env, bridge and host may still be
        // null there.
        if (!vm) GTEST_SKIP() << "no Java VM at " << BRIDE_JVM_LIBRARY;
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8), JNI_OK);
        bridge = env->FindClass("com/sdk/vantora/Vantora");
        ASSERT_NE(bridge, nullptr);
        host = std::make_unique<platform::JniAdHost>(vm);
        platform::setAdHost(host.get());
        // Throws away what an earlier test left recorded in the bridge class.
        takeCalls();
        // Icon places are scaled from the 768 by 1024 design to this frame, so the expected
        // numbers depend on both sizes: a width of 100 becomes 100 * 1080 / 768 = 140.
        eng::Director::instance().setFrameSize({1080, 1920});
        eng::Director::instance().setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
    }
    void TearDown() override {
        // The shared pointer is cleared before the host is destroyed, so it never points at a dead
        // one.
        platform::setAdHost(nullptr);
        host.reset();
        if (env && bridge) env->DeleteLocalRef(bridge);
        eng::Director::reset();
    }

    // The calls the Java bridge recorded since the last take.
    std::vector<std::string> takeCalls() {
        jmethodID take = env->GetStaticMethodID(bridge, "takeCalls", "()[Ljava/lang/String;");
        auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(bridge, take));
        std::vector<std::string> calls;
        for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
            auto item = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            const char* chars = env->GetStringUTFChars(item, nullptr);
            // Copies the text into a std::string; the characters belong to the VM and are not
            // valid after the release below.
            calls.emplace_back(chars);
            env->ReleaseStringUTFChars(item, chars);
            // This thread does not return to Java, which would free local references by itself, so
            // each one is deleted as soon as it is done with.
            env->DeleteLocalRef(item);
        }
        env->DeleteLocalRef(array);
        return calls;
    }

    // Java-side answers; nullptr means the method returns null.
    void setAnswers(const char* iconLoaded, const char* bannerHeight) {
        jmethodID set = env->GetStaticMethodID(bridge, "setAnswers", "(Ljava/lang/String;Ljava/lang/String;)V");
        // The test for null keeps "no answer" apart from an empty text, which becomes a real,
        // empty Java string.
        jstring icon = iconLoaded ? env->NewStringUTF(iconLoaded) : nullptr;
        jstring banner = bannerHeight ? env->NewStringUTF(bannerHeight) : nullptr;
        env->CallStaticVoidMethod(bridge, set, icon, banner);
        if (icon) env->DeleteLocalRef(icon);
        if (banner) env->DeleteLocalRef(banner);
    }

    JNIEnv* env = nullptr;
    jclass bridge = nullptr;
    std::unique_ptr<platform::JniAdHost> host;
};

struct CallCase {
    std::function<void()> call;
    // The Java method's name and then its arguments, separated by spaces, as the bridge records
    // them.
    const char* recorded;
};

TEST_F(JvmAdBridgeTest, EveryCallOutRunsItsJavaMethodWithItsArguments) {
    const CallCase cases[] = {
        {Vantora::ShowOverlayAD, "ShowAlertAD"},
        {Vantora::showMoreApps, "moreApps"},
        {Vantora::showBannerAdsTop, "bannerAdTop"},
        {Vantora::hideBannerAds, "hideBanner"},
        {Vantora::showInterstitialAds, "interstitialAd"},
        {[] { Vantora::showRectangleBanner(1); }, "showRectangleBanner 1"},
        {Vantora::hideRectangleBanner, "rectangleBannerHide"},
        {[] { Vantora::showIconAd(700, 810, 100, 100); }, "showIconAd 307 914 187 140"},
        {Vantora::hideIconAd, "showIconAd 1920 0 0 0"},
        {AdSponsor::showVideoSponsorAds, "showVideoSponsorAdsMethod"},
        {[] { Vantora::isIconADLoaded(); }, "isIconLoaded"},
        {[] { Vantora::getBannerHeight(); }, "bannerHeight"},
    };
    for (const CallCase& c : cases) {
        c.call();
        // Taking the calls also empties the record, so each row is compared with its own call
        // alone.
        EXPECT_EQ(takeCalls(), std::vector<std::string>{c.recorded});
        EXPECT_FALSE(env->ExceptionCheck()) << c.recorded;
    }
}

struct AnswerCase {
    const char* iconAnswer;
    const char* bannerAnswer;
    bool iconLoaded;
    int bannerHeight;
};

TEST_F(JvmAdBridgeTest, QueriesReadTheJavaAnswers) {
    // Only an exact "YES" counts as loaded. A height that is null, empty or not a number reads as
    // 0.
    const AnswerCase cases[] = {
        {"YES", "50", true, 50},    {"yes", "abc", false, 0}, {"NO", "", false, 0},
        {"", "0", false, 0},        {nullptr, nullptr, false, 0}, {"YES", "120", true, 120},
    };
    for (const AnswerCase& c : cases) {
        setAnswers(c.iconAnswer, c.bannerAnswer);
        // A null char pointer must not be streamed, so the message names it instead.
        EXPECT_EQ(Vantora::isIconADLoaded(), c.iconLoaded) << (c.iconAnswer ? c.iconAnswer : "null");
        EXPECT_EQ(Vantora::getBannerHeight(), c.bannerHeight) << (c.bannerAnswer ? c.bannerAnswer : "null");
    }
}

TEST_F(JvmAdBridgeTest, MissingOrFailingMethodsAreSkippedWithoutAPendingException) {
    const std::string bridgeClass = "com/sdk/vantora/Vantora";
    EXPECT_FALSE(host->callVoid(bridgeClass, "noSuchMethod", "()V", {}));
    EXPECT_FALSE(host->callVoid("com/sdk/vantora/NoSuchClass", "bannerAdTop", "()V", {}));
    // JNI looks a method up by name and signature together, so bannerAdTop is not found when asked
    // for with an int.
    EXPECT_FALSE(host->callVoid(bridgeClass, "bannerAdTop", "(I)V", std::vector<int>{1}));  // wrong signature
    // The signature asks for one int and the list is empty, so the host has to refuse before it
    // reaches Java.
    EXPECT_FALSE(host->callVoid(bridgeClass, "showRectangleBanner", "(I)V", {}));  // argument missing
    EXPECT_EQ(host->callString(bridgeClass, "noSuchQuery", "()Ljava/lang/String;"), std::nullopt);
    EXPECT_FALSE(host->callVoid("AdCallbackDriver", "throwingAction", "()V", {}));
    EXPECT_EQ(host->callString("AdCallbackDriver", "throwingQuery", "()Ljava/lang/String;"), std::nullopt);
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared, so the host has to clear it each time.
    EXPECT_FALSE(env->ExceptionCheck());
    // None of the refused calls got as far as being recorded by the bridge.
    EXPECT_TRUE(takeCalls().empty());

    Vantora::showBannerAdsTop();  // the VM is still usable
    EXPECT_EQ(takeCalls(), std::vector<std::string>{"bannerAdTop"});
}

TEST_F(JvmAdBridgeTest, JavaCallbacksFromAJavaThreadReachTheListeners) {
    // Comes before the driver fires, because a Java native method with no native code bound to it
    // throws when called.
    ASSERT_TRUE(platform::registerAdCallbacks(env));
    jclass driver = env->FindClass("AdCallbackDriver");
    ASSERT_NE(driver, nullptr);
    jmethodID fire = env->GetStaticMethodID(driver, "fireAllOnNewThread", "()V");
    ASSERT_NE(fire, nullptr);

    RecordingAdListener listener;
    listener.registerEverywhere();
    // The events are read as soon as this returns, so the Java method has to wait for its new
    // thread to finish.
    env->CallStaticVoidMethod(driver, fire);
    ASSERT_FALSE(env->ExceptionCheck());
    // The order counts too: it is the order in which the driver fires the callbacks.
    EXPECT_EQ(listener.take(),
              (std::vector<std::string>{"reward loaded", "reward failed", "reward earned", "banner loaded",
                                        "banner failed", "banner clicked", "rectangle loaded", "rectangle failed",
                                        "rectangle clicked", "interstitial loaded", "interstitial failed",
                                        "interstitial clicked", "interstitial opened", "interstitial closed"}));

    // The listener is a local and this fixture's TearDown does not unregister it, so all four
    // registrations are removed here. Firing again then shows that callbacks with no listener
    // neither throw nor reach the old one.
    Vantora::removeRewardListener();
    Vantora::removeBannerListener();
    Vantora::removeRectangleListener();
    Vantora::removeInterstitialListener();
    env->CallStaticVoidMethod(driver, fire);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(listener.take().empty());
    env->DeleteLocalRef(driver);
}

}  // namespace
