#pragma once
// Listeners for what the ad service reports, and the one registered listener of each kind.
// The host calls back on its own thread; see ListenerSlot for what that means for a listener's owner.
#include "platform/listener_slot.h"

class RewardListener {
public:
    virtual ~RewardListener() = default;
    virtual void onRewardAdLoaded() = 0;
    virtual void onRewardAdFailedToLoad() = 0;
    virtual void onUserEarnedReward() = 0;
};

class BannerListener {
public:
    virtual ~BannerListener() = default;
    virtual void onBannerAdLoaded() = 0;
    virtual void onBannerAdFailedToLoad() = 0;
    virtual void onBannerAdClicked() = 0;
};

class RectangleListener {
public:
    virtual ~RectangleListener() = default;
    virtual void onRectangleAdLoaded() = 0;
    virtual void onRectangleAdFailedToLoad() = 0;
    virtual void onRectangleAdClicked() = 0;
};

class InterstitialListener {
public:
    virtual ~InterstitialListener() = default;
    virtual void onInterstitialAdLoaded() = 0;
    virtual void onInterstitialAdFailedToLoad() = 0;
    virtual void onInterstitialAdClicked() = 0;
    virtual void onInterstitialAdOpened() = 0;
    virtual void onInterstitialAdClosed() = 0;
};

// Written by Vantora's set/remove functions, read by the host's callbacks.
extern platform::ListenerSlot<RewardListener> rewardListener;
extern platform::ListenerSlot<BannerListener> bannerListener;
extern platform::ListenerSlot<InterstitialListener> interstitialListener;
extern platform::ListenerSlot<RectangleListener> rectangleListener;
