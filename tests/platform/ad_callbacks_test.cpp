/*
 * Checks the way from the exported native callbacks to the registered listeners: a callback is
 * found by its symbol or called directly, and a listener notes which operation it reached.
 * Listeners are registered for the whole process, one for each kind of ad, so the fixture removes
 * them after each test. The last two tests remove a listener while its callback is running, first
 * from inside the callback, then from another thread, where the removal has to wait for the
 * callback to end.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ad_callbacks.h"
#include "platform/vantora.h"
#include "tests/platform/recording_ad_listener.h"

namespace {

using Callback = void (*)(void*, void*);

struct CallbackCase {
    const char* symbol;  // the name the host's VM looks for
    const char* event;   // what the listener should hear
};

const CallbackCase kCallbacks[] = {
    {"Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardADLoaded", "reward loaded"},
    {"Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnRewardAdFailedToLoad", "reward failed"},
    {"Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnUserEarnedReward", "reward earned"},
    {"Java_com_sdk_vantora_VantoraBannerAdListener_cppBannerADLoaded", "banner loaded"},
    {"Java_com_sdk_vantora_VantoraBannerAdListener_cppAdFailedToLoad", "banner failed"},
    {"Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked", "banner clicked"},
    {"Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdLoaded", "rectangle loaded"},
    {"Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdFailedToLoad", "rectangle failed"},
    {"Java_com_sdk_vantora_VantoraRectangleAdListener_cppRectangleAdClicked", "rectangle clicked"},
    {"Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdLoaded", "interstitial loaded"},
    {"Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialFailedToLoad", "interstitial failed"},
    {"Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClicked", "interstitial clicked"},
    {"Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdOpened", "interstitial opened"},
    {"Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdClosed", "interstitial closed"},
};

// Searches the running program by name alone, much as a VM does, so a misspelt or unexported
// symbol shows up as null here instead of as a link error.
Callback exported(const char* symbol) { return reinterpret_cast<Callback>(dlsym(RTLD_DEFAULT, symbol)); }

void removeAll() {
    Vantora::removeRewardListener();
    Vantora::removeBannerListener();
    Vantora::removeRectangleListener();
    Vantora::removeInterstitialListener();
}

class AdCallbacksTest : public ::testing::Test {
protected:
    // The fixture's listener is destroyed after this, so no registration may still point at it.
    void TearDown() override { removeAll(); }
    RecordingAdListener listener;
};

TEST_F(AdCallbacksTest, EachExportedCallbackReachesItsOperationOnTheRegisteredListener) {
    Vantora::setRewardListener(&listener);
    Vantora::setBannerListener(&listener);
    Vantora::setRectangleListener(&listener);
    Vantora::setInterstitialListener(&listener);
    for (const CallbackCase& c : kCallbacks) {
        const Callback callback = exported(c.symbol);
        ASSERT_NE(callback, nullptr) << c.symbol << " is not exported";
        // Both arguments are null, so a callback has to reach its listener without using them.
        callback(nullptr, nullptr);
        // The expected list has one item, so an extra event, or one left over from the row before,
        // fails as well.
        EXPECT_EQ(listener.take(), std::vector<std::string>{c.event}) << c.symbol;
    }
}

TEST_F(AdCallbacksTest, RemovedListenersHearNothingAndCallbacksWithoutListenersAreHarmless) {
    listener.registerEverywhere();
    removeAll();
    for (const CallbackCase& c : kCallbacks) exported(c.symbol)(nullptr, nullptr);
    EXPECT_TRUE(listener.take().empty());
}

TEST_F(AdCallbacksTest, SettingAListenerReplacesThePreviousOneOfThatKindOnly) {
    RecordingAdListener second;
    listener.registerEverywhere();
    // Only the banner registration changes hands: the click below goes to the second listener,
    // while the reward still goes to the first.
    Vantora::setBannerListener(&second);
    Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked(nullptr, nullptr);
    Java_com_sdk_vantora_VantoraRewardedAdmob_VantoraOnUserEarnedReward(nullptr, nullptr);
    EXPECT_EQ(second.take(), std::vector<std::string>{"banner clicked"});
    EXPECT_EQ(listener.take(), std::vector<std::string>{"reward earned"});
}

// A listener that removes itself from inside its own callback must not wait for itself.
class SelfRemovingListener final : public BannerListener {
public:
    void onBannerAdLoaded() override {}
    void onBannerAdFailedToLoad() override {}
    void onBannerAdClicked() override {
        // Runs while the callback is still on the stack. A removal that waited for every running
        // callback, this one included, would hang here and the count would never go up.
        Vantora::removeBannerListener();
        ++clicks;
    }
    int clicks = 0;
};

TEST_F(AdCallbacksTest, ListenerMayRemoveItselfFromItsCallback) {
    SelfRemovingListener self;
    Vantora::setBannerListener(&self);
    Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked(nullptr, nullptr);
    Java_com_sdk_vantora_VantoraBannerAdListener_cppAdClicked(nullptr, nullptr);
    // The first click removes the listener and is counted; the second finds none registered, so
    // the count stays at 1.
    EXPECT_EQ(self.clicks, 1);
}

// Stands for a listener that its owner destroys right after removing it: once retired, no callback
// may still be inside it.
class RetiringListener final : public InterstitialListener {
public:
    void onInterstitialAdLoaded() override { work(); }
    void onInterstitialAdFailedToLoad() override { work(); }
    void onInterstitialAdClicked() override { work(); }
    void onInterstitialAdOpened() override { work(); }
    void onInterstitialAdClosed() override { work(); }

    // Set by the main thread and read by the host thread, hence atomic, like the two counters.
    std::atomic<bool> retired{false};
    std::atomic<int> calls{0};
    std::atomic<int> callsAfterRetirement{0};

private:
    void work() {
        // Counted on entry, before the sleep, so the main thread can see that a call has begun
        // while it is still running.
        ++calls;
        // Long enough that the main thread's removal lands while this call is still running.
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        // The flag goes up only after the removal has returned, so finding it set here means that
        // the removal did not wait for this call.
        if (retired) ++callsAfterRetirement;
    }
};

TEST_F(AdCallbacksTest, RemovalWaitsForACallbackRunningOnAnotherThread) {
    std::atomic<bool> stop{false};
    std::thread host([&] {
        while (!stop) Java_com_sdk_vantora_VantoraInterstitialAdListener_cppInterstitialAdOpened(nullptr, nullptr);
    });
    int reached = 0, misses = 0;
    // How the two threads overlap differs from round to round, so many short rounds give a missing
    // wait more chances to show.
    for (int round = 0; round < 300; ++round) {
        RetiringListener target;
        Vantora::setInterstitialListener(&target);
        while (target.calls == 0) std::this_thread::yield();
        Vantora::removeInterstitialListener();
        // Must follow the removal directly: from this point on, a call still inside the target
        // counts as a miss.
        target.retired = true;
        std::this_thread::sleep_for(std::chrono::microseconds(100));  // any straggler would show now
        reached += target.calls;
        misses += target.callsAfterRetirement;
    }
    // Ends the host thread's loop; without it the join below would never return.
    stop = true;
    host.join();
    // Guards against an empty pass, since no misses would mean nothing if no callback had arrived.
    EXPECT_GT(reached, 0);
    EXPECT_EQ(misses, 0);
}

}  // namespace
