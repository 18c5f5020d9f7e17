package org.utils.lib;

import harness.Recorder;

// Stand-in for the bitmap scaler: the methods the game calls, and its natives.
public final class PictureUtils {
    public static void bitmapScaleByPathOnThread(String name, String extension, byte[] bytes, int size, float factor) {
        Recorder.record("bitmapScaleByPathOnThread", name, extension, bytes, size, factor);
    }
    public static void bitmapScaleByPath(String name, String extension, float factor) {
        Recorder.record("bitmapScaleByPath", name, extension, factor);
    }

    public static native void ScalePictureCallback();
    public static native byte[] nativegetByteArray(String name);
}
