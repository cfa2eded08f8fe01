package com.sdk.vantora;

/** Top banner events, passed on to the native banner listener. */
public final class VantoraBannerAdListener {
    private VantoraBannerAdListener() {}

    public static native void cppBannerADLoaded();

    public static native void cppAdFailedToLoad();

    public static native void cppAdClicked();
}
