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

    public static native void nativeSendMessage2Cpp(String key, String value);
    public static native boolean nativeIsQuorvidHasDeviceId();
    public static native void nativeQuorvidInterstitialAdCallback(String placement);
    public static native void nativeQuorvidRequesInterstitialAdMapCallback(String map);
    public static native boolean nativeIsHasQuorvidInterstitialAd(String placement);
}
