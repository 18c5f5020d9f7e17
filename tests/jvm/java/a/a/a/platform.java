package a.a.a;

import harness.Recorder;

// Stand-in for the SDK's Java class: the methods the game calls, and its natives.
public final class platform {
    public static void setIntForKey(String key, int value) { Recorder.record("setIntForKey", key, value); }
    public static int getIntForKey(String key, int fallback) {
        Recorder.record("getIntForKey", key, fallback);
        return key.length() * 100 + fallback;
    }
    public static String getPackageName() {
        Recorder.record("getPackageName");
        return "game.fizzlemarch.puzzle.\u6ce1\u00fc\ud83d\ude00";
    }
    public static void setMultipleTouchEnabled(boolean on) { Recorder.record("setMultipleTouchEnabled", on); }
    public static void setLogMode(boolean on) { Recorder.record("setLogMode", on); }

    // Device and app facts, install channel, the rest of the key-value store,
    // launch signals, dialogs, conversion events and the analytics hand-off.
    public static String getAndroidVersion() { Recorder.record("getAndroidVersion"); return "14"; }
    public static String getDeviceResolution() { Recorder.record("getDeviceResolution"); return "1080x2400"; }
    public static String getDeviceName() { Recorder.record("getDeviceName"); return "Pixel \u00e9"; }
    public static String getCountryCode() { Recorder.record("getCountryCode"); return "DE"; }
    public static String getDeviceCountryCode() { Recorder.record("getDeviceCountryCode"); return "AT"; }
    public static String getScreenOrientation() { Recorder.record("getScreenOrientation"); return "portrait"; }
    public static int getAndroidAPIVersion() { Recorder.record("getAndroidAPIVersion"); return 34; }
    public static int getTotalMemory() { Recorder.record("getTotalMemory"); return 4096; }
    public static int getLocalTimeZoneHour() { Recorder.record("getLocalTimeZoneHour"); return -5; }
    public static int getAppVersion() { Recorder.record("getAppVersion"); return 42; }
    public static boolean isNetworkAvailable() { Recorder.record("isNetworkAvailable"); return true; }
    public static boolean isInstalledApp(String pkg) { Recorder.record("isInstalledApp", pkg); return pkg.startsWith("game."); }
    public static String getLocalSharedDeviceId() { Recorder.record("getLocalSharedDeviceId"); return "shared-id"; }
    public static String getGoogleS2SAgent() { Recorder.record("getGoogleS2SAgent"); return "agent"; }
    public static String getUserChannel() { Recorder.record("getUserChannel"); return "organic"; }
    public static String getUserSubChannel() { Recorder.record("getUserSubChannel"); return "sub"; }
    public static String getSubChannel() { Recorder.record("getSubChannel"); return "store"; }

    public static void setLongForKey(String key, int value) { Recorder.record("setLongForKey", key, value); }
    public static int getLongForKey(String key, int fallback) { Recorder.record("getLongForKey", key, fallback); return fallback + 1; }
    public static long getLongForKey(String key) { Recorder.record("getLongForKey", key); return 1L << 40; }
    public static void setStringForKey(String key, String value) { Recorder.record("setStringForKey", key, value); }
    public static String getStringForKey(String key) { Recorder.record("getStringForKey", key); return ""; }
    public static void setBoolForKey(String key, boolean value) { Recorder.record("setBoolForKey", key, value); }
    public static boolean getBoolForKey(String key) { Recorder.record("getBoolForKey", key); return false; }

    public static void setGameLaunchFinished() { Recorder.record("setGameLaunchFinished"); }
    public static void setLoadingFinished() { Recorder.record("setLoadingFinished"); }
    public static void setCanShowAdXall() { Recorder.record("setCanShowAdXall"); }
    public static void requestDeviceId() { Recorder.record("requestDeviceId"); }
    public static void setReturnUserGroup(int group) { Recorder.record("setReturnUserGroup", group); }
    public static void SetGoogleAnalyticsUserID(String id) { Recorder.record("SetGoogleAnalyticsUserID", id); }
    public static void showMarket(String text) { Recorder.record("showMarket", text); }
    public static void showMarketForQuorvid(String text) { Recorder.record("showMarketForQuorvid", text); }
    public static void forceUpdateGame(String text) { Recorder.record("forceUpdateGame", text); }
    public static void showUpdateGameDialog(String text) { Recorder.record("showUpdateGameDialog", text); }

    public static void EventUserAdWorthEventAllIn1(int event, float value) { Recorder.record("EventUserAdWorthEventAllIn1", event, value); }
    public static void EventUserAdWorthChanged(float value) { Recorder.record("EventUserAdWorthChanged", value); }
    public static void EventUserDay0Mins20() { Recorder.record("EventUserDay0Mins20"); }
    public static void EventUserDay0Mins40() { Recorder.record("EventUserDay0Mins40"); }
    public static void EventUserDay0Mins60() { Recorder.record("EventUserDay0Mins60"); }
    public static void EventUserDay1Login() { Recorder.record("EventUserDay1Login"); }
    public static void EventUserDay1Mins120() { Recorder.record("EventUserDay1Mins120"); }
    public static void EventUserEvery10Mins() { Recorder.record("EventUserEvery10Mins"); }
    public static void EventUserAdWorthGet0005() { Recorder.record("EventUserAdWorthGet0005"); }
    public static void sendEventUserAdWorthTest11111() { Recorder.record("sendEventUserAdWorthTest11111"); }
    public static void sendEventUserAdWorthTest22222() { Recorder.record("sendEventUserAdWorthTest22222"); }
    public static void sendEventUserAdWorthTest33333() { Recorder.record("sendEventUserAdWorthTest33333"); }
    public static void sendEventUserAdWorthTest44444() { Recorder.record("sendEventUserAdWorthTest44444"); }
    public static void sendEventUserAdWorthTest55555() { Recorder.record("sendEventUserAdWorthTest55555"); }
    public static void EventUserLogCustomerEvent(String name, String fields) { Recorder.record("EventUserLogCustomerEvent", name, fields); }
    public static void EventUserAdWorthLogCustomerEvent(String name, String text) { Recorder.record("EventUserAdWorthLogCustomerEvent", name, text); }
    public static void SendGoogleAnalyticsEventLog(int type, String record) { Recorder.record("SendGoogleAnalyticsEventLog", type, record); }

    public static native void nativeSendMessage2Cpp(String key, String value);
    public static native boolean nativeIsQuorvidHasDeviceId();
    public static native void nativeQuorvidInterstitialAdCallback(String placement);
    public static native void nativeQuorvidRequesInterstitialAdMapCallback(String map);
    public static native boolean nativeIsHasQuorvidInterstitialAd(String placement);
}
