/*
 * Defines the four global slots, which start empty, so early callbacks find no listener.
 */
#include "platform/ad_listeners.h"

platform::ListenerSlot<RewardListener> rewardListener;
platform::ListenerSlot<BannerListener> bannerListener;
platform::ListenerSlot<InterstitialListener> interstitialListener;
platform::ListenerSlot<RectangleListener> rectangleListener;
