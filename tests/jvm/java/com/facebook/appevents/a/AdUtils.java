package com.facebook.appevents.a;

import harness.Recorder;

// Stand-in for the Java ad layer: the methods the ad units call, each naming the unit by its key.
public final class AdUtils {
    public static void init(String adKey, String adapterKey, int adType) { Recorder.record("init", adKey, adapterKey, adType); }
    public static void preload(String key) { Recorder.record("preload", key); }
    public static void show(String key) { Recorder.record("show", key); }
    public static void showBanner(String key) { Recorder.record("showBanner", key); }
    public static void hideBanner(String key) { Recorder.record("hideBanner", key); }
    public static void nativeAdShow(String key) { Recorder.record("nativeAdShow", key); }
    public static void nativeAdClicked(String key) { Recorder.record("nativeAdClicked", key); }
    public static void nativeAdClosed(String key) { Recorder.record("nativeAdClosed", key); }
    public static void nativeAdChoiceClicked(String key) { Recorder.record("nativeAdChoiceClicked", key); }
    public static void bidQueryPrice(String adKey) { Recorder.record("bidQueryPrice", adKey); }
    public static void bidNotifyWin(String adKey) { Recorder.record("bidNotifyWin", adKey); }
    public static void bidNotifyLoss(String adKey) { Recorder.record("bidNotifyLoss", adKey); }
    public static boolean isReady(String key) { Recorder.record("isReady", key); return false; }
    public static void initPlatformAdpters(int platform, String appId) { Recorder.record("initPlatformAdpters", platform, appId); }
    public static void initPlatformAdpters(int platform, String appId, String extra) { Recorder.record("initPlatformAdpters", platform, appId, extra); }
    public static void preInit_vungle(String first, String second) { Recorder.record("preInit_vungle", first, second); }
    public static void showWithAlpha(String key, float alpha) { Recorder.record("showWithAlpha", key, alpha); }
    public static String getNativeAdContent(String key) { Recorder.record("getNativeAdContent", key); return "{\"title\":\"" + key + "\"}"; }
    public static String getFacebookAdCacheDir() { Recorder.record("getFacebookAdCacheDir"); return "/cache/fb"; }
}
