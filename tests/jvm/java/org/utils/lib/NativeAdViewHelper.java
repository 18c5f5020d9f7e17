package org.utils.lib;

import harness.Recorder;

// Stand-in for the engine's native-view helper: the frame of a native ad's media view.
public final class NativeAdViewHelper {
    public static void setNativeMediaViewFrame(int x, int y, int width, int height) { Recorder.record("setNativeMediaViewFrame", x, y, width, height); }
}
