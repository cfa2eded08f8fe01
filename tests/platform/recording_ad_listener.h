/*
 * Turns ad callbacks into short text events, kept in one list in the order they arrive, so that a
 * test can compare everything that was delivered at once. The callbacks append through add() and
 * take() empties the list; both lock the same mutex, so the ads may report on another thread than
 * the one that reads.
 */
#pragma once
// A listener of every ad kind that writes down each operation it receives, from any thread.
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/ad_listeners.h"

class RecordingAdListener final : public RewardListener,
                                  public BannerListener,
                                  public RectangleListener,
                                  public InterstitialListener {
public:
    void onRewardAdLoaded() override { add("reward loaded"); }
    void onRewardAdFailedToLoad() override { add("reward failed"); }
    void onUserEarnedReward() override { add("reward earned"); }
    void onBannerAdLoaded() override { add("banner loaded"); }
    void onBannerAdFailedToLoad() override { add("banner failed"); }
    void onBannerAdClicked() override { add("banner clicked"); }
    void onRectangleAdLoaded() override { add("rectangle loaded"); }
    void onRectangleAdFailedToLoad() override { add("rectangle failed"); }
    void onRectangleAdClicked() override { add("rectangle clicked"); }
    void onInterstitialAdLoaded() override { add("interstitial loaded"); }
    void onInterstitialAdFailedToLoad() override { add("interstitial failed"); }
    void onInterstitialAdClicked() override { add("interstitial clicked"); }
    void onInterstitialAdOpened() override { add("interstitial opened"); }
    void onInterstitialAdClosed() override { add("interstitial closed"); }

    std::vector<std::string> take() {
        // The list is returned and replaced by an empty one under a single lock, so an event
        // arriving meanwhile lands in this result or in the next one, never in both. A second call
        // with no callback in between returns an empty list.
        std::lock_guard lock(mutex_);
        return std::exchange(events_, {});
    }

    // Registers this object as the listener of all four kinds.
    void registerEverywhere() {
        // One object serves all four kinds, so the order of events across kinds shows in the list
        // too.
        rewardListener.set(this);
        bannerListener.set(this);
        rectangleListener.set(this);
        interstitialListener.set(this);
    }

private:
    void add(const char* event) {
        std::lock_guard lock(mutex_);
        events_.emplace_back(event);
    }

    std::mutex mutex_;
    std::vector<std::string> events_;
};
