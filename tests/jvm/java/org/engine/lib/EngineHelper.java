package org.engine.lib;

import harness.Recorder;

// Stand-in for the engine's Java support class: the device switches the game
// reaches and the device's API level the audio engine asks.
public final class EngineHelper {
    public static void enableGyroScope() { Recorder.record("enableGyroScope"); }
    public static void disableGyroScope() { Recorder.record("disableGyroScope"); }
    public static void setGyroScopeInterval(float interval) { Recorder.record("setGyroScopeInterval", interval); }
    public static int getDeviceApiLevel() {
        Recorder.record("getDeviceApiLevel");
        return 33;
    }
}
