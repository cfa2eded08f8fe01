import com.sdk.vantora.VantoraBannerAdListener;
import com.sdk.vantora.VantoraInterstitialAdListener;
import com.sdk.vantora.VantoraRectangleAdListener;
import com.sdk.vantora.VantoraRewardedAdmob;

/** Plays the host's side in the JNI test: raises every ad callback and misbehaves on request. */
public final class AdCallbackDriver {
    private AdCallbackDriver() {}

    /** Calls every native callback, in listener order, on a thread of its own, and waits for it. */
    public static void fireAllOnNewThread() throws InterruptedException {
        Thread thread = new Thread(AdCallbackDriver::fireAll, "ad-callbacks");
        thread.start();
        thread.join();
    }

    private static void fireAll() {
        VantoraRewardedAdmob.VantoraOnRewardADLoaded();
        VantoraRewardedAdmob.VantoraOnRewardAdFailedToLoad();
        VantoraRewardedAdmob.VantoraOnUserEarnedReward();
        VantoraBannerAdListener.cppBannerADLoaded();
        VantoraBannerAdListener.cppAdFailedToLoad();
        VantoraBannerAdListener.cppAdClicked();
        VantoraRectangleAdListener.cppRectangleAdLoaded();
        VantoraRectangleAdListener.cppRectangleAdFailedToLoad();
        VantoraRectangleAdListener.cppRectangleAdClicked();
        VantoraInterstitialAdListener.cppInterstitialAdLoaded();
        VantoraInterstitialAdListener.cppInterstitialFailedToLoad();
        VantoraInterstitialAdListener.cppInterstitialAdClicked();
        VantoraInterstitialAdListener.cppInterstitialAdOpened();
        VantoraInterstitialAdListener.cppInterstitialAdClosed();
    }

    public static void throwingAction() {
        throw new IllegalStateException("action failed");
    }

    public static String throwingQuery() {
        throw new IllegalStateException("query failed");
    }
}
