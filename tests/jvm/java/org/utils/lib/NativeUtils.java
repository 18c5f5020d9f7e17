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

    // The game bridge: rating, sharing, social login, the older ad layer, analytics events.
    public static void ShowMoreApp() { Recorder.record("ShowMoreApp"); }
    public static void submitScore(int score, int level) { Recorder.record("submitScore", score, level); }
    public static void getFriendsByLeaderbord(int board) { Recorder.record("getFriendsByLeaderbord", board); }
    public static void isShowVideoButton(boolean show) { Recorder.record("isShowVideoButton", show); }
    public static void ShowInterstitialAd(int a, String b, int c, String d) { Recorder.record("ShowInterstitialAd", a, b, c, d); }
    public static void ShowChartBoost(String a, int b, String c) { Recorder.record("ShowChartBoost", a, b, c); }
    public static void showPopularize(float value) { Recorder.record("showPopularize", value); }
    public static void isShowBannerAd(boolean show) { Recorder.record("isShowBannerAd", show); }
    public static void onEvent(String name) { Recorder.record("onEvent", name); }
    public static void onEvent_levelState(int level, boolean state) { Recorder.record("onEvent_levelState", level, state); }
    public static void onEvent_levelState(String level, boolean state) { Recorder.record("onEvent_levelState", level, state); }
    public static void statisticsLevelForFirstAndNoUm(String step) { Recorder.record("statisticsLevelForFirstAndNoUm", step); }
    public static void onEvent_startLevel(int a, int b) { Recorder.record("onEvent_startLevel", a, b); }
    public static void onEvent_failLevel(int a, int b, int c, int d, String e) { Recorder.record("onEvent_failLevel", a, b, c, d, e); }
    public static void onEvent_finishLevel(int a, int b, int c, int d, int e, int f, int g, int h, String t) {
        Recorder.record("onEvent_finishLevel", a, b, c, d, e, f, g, h, t);
    }
    public static void onEvent_quitLevel(int a, int b, int c, int d, String e) { Recorder.record("onEvent_quitLevel", a, b, c, d, e); }
    public static boolean showVideo() { Recorder.record("showVideo"); return true; }
    public static boolean IsCloseTodayAd() { Recorder.record("IsCloseTodayAd"); return false; }
    public static boolean ShowAdForPosition(String position) { Recorder.record("ShowAdForPosition", position); return false; }
    public static boolean isHasHeyzapVideoAd(String text) { Recorder.record("isHasHeyzapVideoAd", text); return false; }
    public static void showHeyzapVideoAd(String text) { Recorder.record("showHeyzapVideoAd", text); }
    public static void ShowAdDeclare() { Recorder.record("ShowAdDeclare"); }
    public static void ShowFaceBookShare() { Recorder.record("ShowFaceBookShare"); }
    public static void FaceBookLogIn() { Recorder.record("FaceBookLogIn"); }
    public static void FacebookLogout() { Recorder.record("FacebookLogout"); }
    public static void SendRequestUserFriends() { Recorder.record("SendRequestUserFriends"); }
    public static void ShowInviteFriends() { Recorder.record("ShowInviteFriends"); }
    public static void ShowUpdateVersionDialog() { Recorder.record("ShowUpdateVersionDialog"); }
    public static void SetIsTempVip(boolean vip) { Recorder.record("SetIsTempVip", vip); }
    public static void SetCurMaxLevel(int level) { Recorder.record("SetCurMaxLevel", level); }
    public static void SetCurLevel(int level) { Recorder.record("SetCurLevel", level); }
    public static boolean isFacebookNativeAdLoaded(String text) { Recorder.record("isFacebookNativeAdLoaded", text); return false; }
    public static boolean isFacebookNativeRandomAd(String text) { Recorder.record("isFacebookNativeRandomAd", text); return false; }
    public static void CallFaceBookRewardAd(int a, String text) { Recorder.record("CallFaceBookRewardAd", a, text); }
    public static boolean IsFaceBookRewardAdLoad(String text) { Recorder.record("IsFaceBookRewardAdLoad", text); return false; }
    public static int getAppTestType() { Recorder.record("getAppTestType"); return 2; }
    public static String GetUserIconName() { Recorder.record("GetUserIconName"); return "icon_1"; }
    public static String GetUserIconPath() { Recorder.record("GetUserIconPath"); return "/icons/1.png"; }
    public static String GetUserFriendNameListStr() { Recorder.record("GetUserFriendNameListStr"); return "Ann,Bo"; }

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
