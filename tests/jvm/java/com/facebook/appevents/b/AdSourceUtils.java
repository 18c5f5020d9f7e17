package com.facebook.appevents.b;

import harness.Recorder;

// Stand-in for the install-attribution class: its natives.
public final class AdSourceUtils {
    public static native void nativeCallS2S();
    public static native void nativeSendLog();
    public static native void receiveGoogleReferrerApi(String referrer);
    public static native void receiveGoogleReferrerBroadcast(String referrer);
    public static native void receiveFacebookApi(String referrer);

    // The requests install attribution makes; each is answered later through a native.
    public static void callGoogleReferrerApi() { Recorder.record("callGoogleReferrerApi"); }
    public static void callFacebookApi_kelvo() { Recorder.record("callFacebookApi_kelvo"); }
    public static void requestGoogleReferrerBroadcast() { Recorder.record("requestGoogleReferrerBroadcast"); }
    public static void sendUserRetain() { Recorder.record("sendUserRetain"); }
    public static void requestServerDate() { Recorder.record("requestServerDate"); }
}
