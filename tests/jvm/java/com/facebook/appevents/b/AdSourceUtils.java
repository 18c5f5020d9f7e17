package com.facebook.appevents.b;

// Stand-in for the install-attribution class: its natives.
public final class AdSourceUtils {
    public static native void nativeCallS2S();
    public static native void nativeSendLog();
    public static native void receiveGoogleReferrerApi(String referrer);
    public static native void receiveGoogleReferrerBroadcast(String referrer);
    public static native void receiveFacebookApi(String referrer);
}
