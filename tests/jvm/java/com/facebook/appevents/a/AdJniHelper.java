package com.facebook.appevents.a;

// Stand-in for the ad helper: its natives.
public final class AdJniHelper {
    public static native void nativeOnPauseGameByAd();
    public static native void nativeOnAdStartLoading(String placement);
    public static native void nativeOnAdLoaded(String placement);
    public static native void nativeOnAdLoadError(String placement, boolean retry, String error);
    public static native void nativeOnChangeLoadedState2Failed(String placement);
    public static native void onSdkAdContinue(String placement);
    public static native void nativeOnAdShow(String placement);
    public static native void nativeOnAdClicked(String placement);
    public static native void nativeOnAdClosed(String placement);
    public static native void nativeOnVideoAdRewardGot(String placement);
    public static native void nativeCallbackOnPriceReady(String placement, float price);
    public static native void nativeCallbackOnFacebookGotEncryptCPM(String placement, String cpm);
}
