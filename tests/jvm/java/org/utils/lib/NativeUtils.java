package org.utils.lib;

import harness.Recorder;

// Stand-in for the game's Java utility class: the methods the game calls, and its natives.
public final class NativeUtils {
    public static boolean IsNetwork() { Recorder.record("IsNetwork"); return false; }
    public static void pushTimeInterval(long delay, String title, String body, String key, int count, boolean flag) {
        Recorder.record("pushTimeInterval", delay, title, body, key, count, flag);
    }
    public static void cancelPendingNotificationWithKey(String key) { Recorder.record("cancelPendingNotificationWithKey", key); }
    public static int getSystemFontScale() { Recorder.record("getSystemFontScale"); return 130; }
    public static int getTotalMemorySize() { Recorder.record("getTotalMemorySize"); return 3072; }
    public static String GetCacheDir() { Recorder.record("GetCacheDir"); return "/data/cache"; }
    public static void SetIsGameMap(boolean onMap) { Recorder.record("SetIsGameMap", onMap); }
    public static void buglyLog(String text) { Recorder.record("buglyLog", text); }
    public static String getVersionName() { Recorder.record("getVersionName"); return "1.4"; }
    public static void purchaseProduct(String order, int catalogueId, float price) {
        Recorder.record("purchaseProduct", order, catalogueId, price);
    }
    public static void queryUnfinishedPurchases() {
        Recorder.record("queryUnfinishedPurchases");
        harness.Store.deliverUnfinished();
    }
    public static void finishPurchase(String order) {
        Recorder.record("finishPurchase", order);
        harness.Store.finish(order);
    }

    // The prompt boxes: the ad prompt, the native ad card, rating, sharing.
    public static void CloseCurrentDayAd() { Recorder.record("CloseCurrentDayAd"); }
    public static void SetBannerOffsetForPosition(String position) { Recorder.record("SetBannerOffsetForPosition", position); }
    public static void SetBannerOffsetForLastPosition() { Recorder.record("SetBannerOffsetForLastPosition"); }
    public static void callFacebookAdPos(int code, int n, String position) { Recorder.record("callFacebookAdPos", code, n, position); }
    public static boolean IsHaveFaceBookAd(String position) { Recorder.record("IsHaveFaceBookAd", position); return true; }
    public static String getFacebookGameAdContent(String position) {
        Recorder.record("getFacebookGameAdContent", position);
        return "{\"title\":\"Bubbles\"}";
    }
    public static void ShowEvaluateGame() { Recorder.record("ShowEvaluateGame"); }
    public static void SendEmail() { Recorder.record("SendEmail"); }
    public static void ShowOtherShare() { Recorder.record("ShowOtherShare"); }

    public static native void onBackKeyPressed();
    public static native void downloadFinished();
    public static native void nativeShowAdPrompt();
    public static native void nativeAdPromptCount(int count);
    public static native void nativeMaxAdPromptNum(int count);
    public static native void nativeSetBtnCloseOffset(int offset);
    public static native void nativeSetGameLevelType(int type);
    public static native void nativeSetHertPowerType(int type);
    public static native void nativeSetUnLockMapAnimType(int type);
    public static native void nativeSetFbGameOverCount(int count);
    public static native void nativeSetShootFeedBack(int kind);
    public static native void nativeOnLoadingBackAds();
    public static native void nativeSetAdPosGameLaunchFinished(String text);
    public static native void nativeOnVideoFinishCallBack(String text);
    public static native void nativeSetAdMobGameLaunchFinished(String text);
    public static native void nativeOnShareSuccess();
    public static native void nativeOnLoginSuccess();
    public static native void nativeOnUserFriendNumCallback();
    public static native void nativeOnUserIconChange();
    public static native void nativeOnPurchaseResult(String order, int result);
    public static native void nativeOnUnfinishedPurchase(String order, int catalogueId, int state);
}
