/*
 * Forwards game requests to static methods of one Java class through JavaBridge. Each call names
 * the method and its JNI signature, and the C++ arguments must follow that signature in order and
 * type. The font scale is the only answer kept here; the other queries ask Java each time or
 * return a constant.
 */
#include "GameBridge.h"

#include <optional>

#include "SingletonRegistry.h"
#include "platform/JavaBridge.h"

namespace {
constexpr char kNativeUtils[] = "org/utils/lib/NativeUtils";
}  // namespace

bool purchaseProduct(const std::string& order, int catalogueId, float price) {
    // The signature reads String, int, float, matching order, catalogueId and price.
    return platform::JavaBridge::callStaticVoid(kNativeUtils, "purchaseProduct", "(Ljava/lang/String;IF)V",
                                                order, int32_t{catalogueId}, price);
}

bool queryUnfinishedPurchases() {
    return platform::JavaBridge::callStaticVoid(kNativeUtils, "queryUnfinishedPurchases", "()V");
}

bool finishPurchase(const std::string& order) {
    return platform::JavaBridge::callStaticVoid(kNativeUtils, "finishPurchase", "(Ljava/lang/String;)V",
                                                order);
}

bool IsNetwork() {
    return platform::JavaBridge::callStatic<bool>(kNativeUtils, "IsNetwork", "()Z", true);
}

namespace {
// An empty optional means not asked yet, which keeps a scale of 0 distinct from unknown.
std::optional<int>& keptFontScale() {
    static std::optional<int> scale;
    return scale;
}
}  // namespace

void pushTimeInterval(PushNotificationInfo& info) {
    // The signature takes a long, three strings, an int and a boolean: delay, title, body, key,
    // count and flag. The three strings share a type, so swapping them would go unnoticed by the
    // compiler.
    platform::JavaBridge::callStaticVoid(
        kNativeUtils, "pushTimeInterval", "(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;IZ)V",
        info.delay, info.title, info.body, info.key, int32_t(info.count), info.flag);
}

void cancelPendingNotificationWithKey(const std::string& key) {
    platform::JavaBridge::callStaticVoid(kNativeUtils, "cancelPendingNotificationWithKey",
                                         "(Ljava/lang/String;)V", key);
}

namespace {
// The kept font scale goes back to unknown with the other singletons.
[[maybe_unused]] const bool kFontScaleResetRegistered = [] {
    // Runs during static initialization; the bool exists only so that its initializer makes this
    // call.
    SingletonRegistry::add("GameBridge", &resetGameBridgeForTest);
    return true;
}();
}  // namespace

void registerAPNS() {
    platform::JavaBridge::callStaticVoid(kNativeUtils, "registerAPNS", "()V");
}

bool isAllowPushNotifications() {
    return platform::JavaBridge::callStatic<bool>(kNativeUtils, "isAllowPushNotifications", "()Z", true);
}

void callAppPermissionsSetting() {
    platform::JavaBridge::callStaticVoid(kNativeUtils, "callAppPermissionsSetting", "()V");
}

void ShowAdDeclare() {
    platform::JavaBridge::callStaticVoid(kNativeUtils, "ShowAdDeclare", "()V");
}

void umEvent(const std::string& name) {
    // The Java method is called onEvent, unlike this function.
    platform::JavaBridge::callStaticVoid(kNativeUtils, "onEvent", "(Ljava/lang/String;)V", name);
}

int getSystemFontScale() {
    // Java is asked once; a later change of the system setting is not seen until
    // resetGameBridgeForTest clears the kept value.
    if (!keptFontScale())
        keptFontScale() =
            platform::JavaBridge::callStatic<int32_t>(kNativeUtils, "getSystemFontScale", "()I", 100);
    return *keptFontScale();
}

bool isIphoneX() {
    // A constant answer, with no call to Java.
    return false;
}

float getTopSafeArea() {
    return 0.f;
}

void resetGameBridgeForTest() {
    keptFontScale().reset();
}
