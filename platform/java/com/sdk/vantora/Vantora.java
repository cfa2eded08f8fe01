package com.sdk.vantora;

import java.util.ArrayList;
import java.util.List;

/**
 * The ad service bridge for a plain Java VM, where no real ads exist: every call is recorded as
 * "method arg arg ..." and the two queries give answers set beforehand. It lets the native side's
 * ad calls be run and checked on a desktop JVM.
 */
public final class Vantora {
    private static final List<String> calls = new ArrayList<>();
    private static String iconLoadedAnswer = "NO";
    private static String bannerHeightAnswer = "0";

    private Vantora() {}

    /** Answers for the two queries; null answers stand for a host that gives no text. */
    public static synchronized void setAnswers(String iconLoaded, String bannerHeight) {
        iconLoadedAnswer = iconLoaded;
        bannerHeightAnswer = bannerHeight;
    }

    /** The calls recorded since the last take, oldest first, then forgets them. */
    public static synchronized String[] takeCalls() {
        String[] taken = calls.toArray(new String[0]);
        calls.clear();
        return taken;
    }

    static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized String isIconLoaded() {
        record("isIconLoaded");
        return iconLoadedAnswer;
    }

    public static synchronized String bannerHeight() {
        record("bannerHeight");
        return bannerHeightAnswer;
    }

    public static void ShowAlertAD() {
        record("ShowAlertAD");
    }

    public static void moreApps() {
        record("moreApps");
    }

    public static void bannerAdTop() {
        record("bannerAdTop");
    }

    public static void hideBanner() {
        record("hideBanner");
    }

    public static void interstitialAd() {
        record("interstitialAd");
    }

    public static void showRectangleBanner(int position) {
        record("showRectangleBanner " + position);
    }

    public static void rectangleBannerHide() {
        record("rectangleBannerHide");
    }

    public static void showIconAd(int top, int left, int height, int width) {
        record("showIconAd " + top + " " + left + " " + height + " " + width);
    }
}
