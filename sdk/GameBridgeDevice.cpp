// The game bridge functions for device facts and crash-report breadcrumbs.
#include "GameBridge.h"
#include "platform/JavaBridge.h"

namespace {
// Slashes separate the package parts, as JNI class lookup expects. The third argument of each call
// below is the JNI descriptor of the Java method: "(Z)V" takes a boolean and returns nothing. It
// must change together with the Java side.
constexpr char kNativeUtilsClass[] = "org/utils/lib/NativeUtils";
}  // namespace

void buglySetUserValue(const std::string&, const std::string&) {}

// A Java int has 32 bits, so the template type is int32_t.
int getTotalMemory() {
    return platform::JavaBridge::callStatic<int32_t>(kNativeUtilsClass, "getTotalMemorySize", "()I", -1);
}

// Test the answer for empty before joining a file name onto it: "" + "/x" names a path at the file
// system's root.
std::string GetCacheDir() {
    return platform::JavaBridge::callStatic<std::string>(kNativeUtilsClass, "GetCacheDir",
                                                         "()Ljava/lang/String;", std::string());
}

void SetIsGameMap(bool onMap) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "SetIsGameMap", "(Z)V", onMap);
}

void buglyLog(const std::string& text) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "buglyLog", "(Ljava/lang/String;)V", text);
}

void SetBannerOffsetForPosition(const std::string& position) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "SetBannerOffsetForPosition",
                                         "(Ljava/lang/String;)V", position);
}

void statisticsLevelForFirstAndNoUm(const std::string& step) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "statisticsLevelForFirstAndNoUm",
                                         "(Ljava/lang/String;)V", step);
}

void SetIsTempVip(bool vip) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "SetIsTempVip", "(Z)V", vip);
}

// A caller that opens ShowUpdateVersionDialog on a false answer never opens it here.
bool IsMaxVersion() {
    return true;
}

void ShowUpdateVersionDialog() {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "ShowUpdateVersionDialog", "()V");
}

void vibrateFeedback(int) {}

float getBottomSafeArea() {
    return 0.f;
}
