#include "GameBridge.h"

#include "platform/JavaBridge.h"

namespace {
constexpr char kNativeUtils[] = "org/utils/lib/NativeUtils";
}  // namespace

bool IsNetwork() { return platform::JavaBridge::callStatic<bool>(kNativeUtils, "IsNetwork", "()Z", true); }

void pushTimeInterval(PushNotificationInfo&) {}

void cancelPendingNotificationWithKey(const std::string&) {}
