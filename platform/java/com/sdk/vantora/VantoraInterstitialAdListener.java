package com.sdk.vantora;

/** Interstitial events, passed on to the native interstitial listener. */
public final class VantoraInterstitialAdListener {
    private VantoraInterstitialAdListener() {}

    public static native void cppInterstitialAdLoaded();

    public static native void cppInterstitialFailedToLoad();

    public static native void cppInterstitialAdClicked();

    public static native void cppInterstitialAdOpened();

    public static native void cppInterstitialAdClosed();
}
