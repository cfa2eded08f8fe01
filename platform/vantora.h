#pragma once
// The game's side of the ad service. Each function calls one static method of the host's ad bridge
// class through the current AdHost (platform::setAdHost); with no host, or a host lacking the method,
// actions do nothing and queries answer false or 0. Call from the main thread.
#include "platform/ad_listeners.h"

// Where the rectangle banner goes; 1 is the spot the exit pop-up uses.
using rectangleBannerPostion = int;

class Vantora {
public:
    // Whether the icon ad is ready to show (the host answers exactly "YES").
    static bool isIconADLoaded();
    // The top banner's height in device pixels, 0 while there is none.
    static int getBannerHeight();

    static void ShowOverlayAD();
    static void showMoreApps();
    static void showBannerAdsTop();
    static void hideBannerAds();
    static void showInterstitialAds();
    static void showRectangleBanner(rectangleBannerPostion position);
    static void hideRectangleBanner();
    // Shows the icon ad as the w x h rectangle centred on the scene point (x, y), in design units.
    static void showIconAd(float x, float y, float w, float h);
    // Sends the icon ad a 0 x 0 rectangle at the scene origin.
    static void hideIconAd();

    // The registered listeners; set replaces, remove clears (and waits out a callback in progress).
    static void setRewardListener(RewardListener* listener);
    static void setBannerListener(BannerListener* listener);
    static void setInterstitialListener(InterstitialListener* listener);
    static void setRectangleListener(RectangleListener* listener);
    static void removeRewardListener();
    static void removeBannerListener();
    static void removeInterstitialListener();
    static void removeRectangleListener();
};
