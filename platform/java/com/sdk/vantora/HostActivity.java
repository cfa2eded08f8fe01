package com.sdk.vantora;

/** The host activity's sponsor-video entry; on a plain JVM it records the call with the ad bridge's. */
public final class HostActivity {
    private HostActivity() {}

    public static void showVideoSponsorAdsMethod() {
        Vantora.record("showVideoSponsorAdsMethod");
    }
}
