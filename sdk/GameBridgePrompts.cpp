// The game bridge functions of the ad prompt, the native ad card, the rate
// prompt and the settings screen.
#include "GameBridge.h"
#include "platform/JavaBridge.h"

namespace {
constexpr char kNativeUtilsClass[] = "org/utils/lib/NativeUtils";
}  // namespace

void CloseCurrentDayAd() {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "CloseCurrentDayAd", "()V");
}

void SetBannerOffsetForLastPosition() {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "SetBannerOffsetForLastPosition", "()V");
}

// The casts match the two I's of the descriptor, and the arguments go in its order: code, n, then
// the text.
void callFacebookAdPos(int code, int n, const std::string& position) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "callFacebookAdPos", "(IILjava/lang/String;)V",
                                         static_cast<int32_t>(code), static_cast<int32_t>(n), position);
}

// The false before position is the fallback and is not handed to Java; the Java arguments start
// after it.
bool IsHaveFaceBookAd(const std::string& position) {
    return platform::JavaBridge::callStatic<bool>(kNativeUtilsClass, "IsHaveFaceBookAd",
                                                  "(Ljava/lang/String;)Z", false, position);
}

// Text in, text out. The empty fallback is not valid JSON, so a caller has to test for it before
// parsing.
std::string getFacebookGameAdContent(const std::string& position) {
    return platform::JavaBridge::callStatic<std::string>(kNativeUtilsClass, "getFacebookGameAdContent",
                                                         "(Ljava/lang/String;)Ljava/lang/String;",
                                                         std::string(), position);
}

void ShowEvaluateGame() {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "ShowEvaluateGame", "()V");
}

// The Java name starts with a capital S, unlike this function. The lookup is by text at run time,
// so a misspelt name still compiles and the call then does nothing.
void sendEmail() {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "SendEmail", "()V");
}

void ShowOtherShare() {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, "ShowOtherShare", "()V");
}

void cancelAllPendingNotificationWithKey() {}

void copy2pasteboard(const std::string&) {}
