package com.sdk.vantora;

/** Rewarded-video events, passed on to the native reward listener. */
public final class VantoraRewardedAdmob {
    private VantoraRewardedAdmob() {}

    public static native void VantoraOnRewardADLoaded();

    public static native void VantoraOnRewardAdFailedToLoad();

    public static native void VantoraOnUserEarnedReward();
}
