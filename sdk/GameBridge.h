#pragma once
// The game's free functions into the phone's services. On this platform the
// local notifications are empty operations.
#include <cstdint>
#include <string>

// One local notification.
struct PushNotificationInfo {
    int64_t delay = 0;  // seconds from now
    std::string title;
    std::string body;
    std::string key;  // for cancelling a pending notice
    int count = 0;
    bool flag = false;
};

// Whether a network connection is available; true when the Java side cannot say.
bool IsNetwork();
void pushTimeInterval(PushNotificationInfo& info);
void cancelPendingNotificationWithKey(const std::string& key);

// Would hand a key-value pair to the crash reporter; does nothing on this platform.
void buglySetUserValue(const std::string& key, const std::string& value);

// The device's total memory as the Java side counts it; -1 when it cannot say.
int getTotalMemory();
// The app's cache folder; empty when the Java side cannot say.
std::string GetCacheDir();
// Tells the Java side whether the player is on a map screen.
void SetIsGameMap(bool onMap);
// A breadcrumb for the crash reporter.
void buglyLog(const std::string& text);
