#pragma once
// The application object: the engine calls its launch hook once the GL surface
// exists, and its background and foreground hooks afterwards. It is also the
// SDK's callback target, keeping the delegate's default (empty) callbacks.
#include <string>

#include "QuorvidDelegate.h"
#include "engine/base/Application.h"

class AppDelegate : public engine::Application, public QuorvidDelegate {
public:
    // Connects the engine to the Java side and registers the game's natives.
    AppDelegate();
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    // The launch order; always answers true.
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The all-levels-open switch of the developer console; not stored.
    static bool getIsLevelAllOpen() { return s_isLevelAllOpen; }
    static void setIsLevelAllOpen(bool open) { s_isLevelAllOpen = open; }
    // The switch back off, as in a fresh process.
    static void resetForTest() { s_isLevelAllOpen = false; }

    // The launch's level group draw: key, values and weights.
    static constexpr const char* kLevelGroupKey = "user_group_levels";
    // Small-device mode: largest texture size and total memory at or below these.
    static constexpr int kSmallDeviceMaxTextureSize = 1024;
    static constexpr int kSmallDeviceMaxMemory = 500;
    static constexpr float kSmallDeviceContentScale = 0.55f;

private:
    static bool s_isLevelAllOpen;
};

// Processor-clock timing helpers; EndTime's arguments are not used.
long StartTime();
long EndTime(const char* label, long start);
