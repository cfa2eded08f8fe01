package com.sdk.vantora;

/** Rectangle banner events, passed on to the native rectangle listener. */
public final class VantoraRectangleAdListener {
    private VantoraRectangleAdListener() {}

    public static native void cppRectangleAdLoaded();

    public static native void cppRectangleAdFailedToLoad();

    public static native void cppRectangleAdClicked();
}
