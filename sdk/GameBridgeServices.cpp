// The game bridge functions of rating, sharing, social login, the older Java
// ad layer and the analytics events, and the fixed answers of this platform.
#include "GameBridge.h"
#include "platform/JavaBridge.h"

namespace {
constexpr char kNativeUtilsClass[] = "org/utils/lib/NativeUtils";

// A text argument the caller left null goes to Java as an empty string.
std::string text(const char* value) {
    // Building a std::string from a null pointer is undefined, so the test comes first. The
    // functions below name their parameter value where the header says text, because a parameter
    // called text would hide this helper.
    return value ? std::string(value) : std::string();
}

// For a call without Java arguments this overload and the template below both fit; C++ prefers the
// one that is not a template.
void callVoid(const char* method, const char* signature) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, method, signature);
}

template <class... Args>
void callVoid(const char* method, const char* signature, Args&&... args) {
    platform::JavaBridge::callStaticVoid(kNativeUtilsClass, method, signature, std::forward<Args>(args)...);
}

// R is spelled out at the calls, which fixes both the Java return type and the type of fallback.
// The fallback stands before the Java arguments: in ShowAdForPosition, true is the fallback and
// text(position) is what Java receives.
template <class R, class... Args>
R ask(const char* method, const char* signature, R fallback, Args&&... args) {
    return platform::JavaBridge::callStatic<R>(kNativeUtilsClass, method, signature, fallback,
                                               std::forward<Args>(args)...);
}
}  // namespace

void ShowMoreApp() {
    callVoid("ShowMoreApp", "()V");
}

void submitScore(int score, int level) {
    // Braces refuse a narrowing conversion, so this would stop compiling, not cut values off,
    // where int is wider than 32 bits.
    callVoid("submitScore", "(II)V", int32_t{score}, int32_t{level});
}

void getFriendsByLeaderbord(int board) {
    callVoid("getFriendsByLeaderbord", "(I)V", int32_t{board});
}

void ShowFaceBookShare() {
    callVoid("ShowFaceBookShare", "()V");
}

void FaceBookLogIn() {
    callVoid("FaceBookLogIn", "()V");
}

void FacebookLogout() {
    callVoid("FacebookLogout", "()V");
}

void SendRequestUserFriends() {
    callVoid("SendRequestUserFriends", "()V");
}

void ShowInviteFriends() {
    callVoid("ShowInviteFriends", "()V");
}

std::string GetUserIconName() {
    return ask<std::string>("GetUserIconName", "()Ljava/lang/String;", std::string());
}

std::string GetUserIconPath() {
    return ask<std::string>("GetUserIconPath", "()Ljava/lang/String;", std::string());
}

std::string GetUserFriendNameListStr() {
    return ask<std::string>("GetUserFriendNameListStr", "()Ljava/lang/String;", std::string());
}

// Java is not asked, so the answer stays false after FaceBookLogIn too.
bool IsFacebookLogin() {
    return false;
}

void isShowVideoButton(bool show) {
    callVoid("isShowVideoButton", "(Z)V", show);
}

void ShowInterstitialAd(int a, const char* b, int c, const char* d) {
    // Both texts pass through text(), so either may be null. The temporaries it returns live until
    // the whole call has ended.
    callVoid("ShowInterstitialAd", "(ILjava/lang/String;ILjava/lang/String;)V", int32_t{a}, text(b), int32_t{c},
             text(d));
}

void ShowChartBoost(const char* a, int b, const char* c) {
    callVoid("ShowChartBoost", "(Ljava/lang/String;ILjava/lang/String;)V", text(a), int32_t{b}, text(c));
}

void showPopularize(float value) {
    callVoid("showPopularize", "(F)V", value);
}

void isShowBannerAd(bool show) {
    callVoid("isShowBannerAd", "(Z)V", show);
}

bool ShowVideo() {
    // The Java method starts with a small s, unlike this function.
    return ask<bool>("showVideo", "()Z", false);
}

bool IsCloseTodayAd() {
    return ask<bool>("IsCloseTodayAd", "()Z", false);
}

// A null position still asks Java, with an empty text; true is answered without it just when Java
// cannot say.
bool ShowAdForPosition(const char* position) {
    return ask<bool>("ShowAdForPosition", "(Ljava/lang/String;)Z", true, text(position));
}

bool isHasHeyzapVideoAd(const char* value) {
    return ask<bool>("isHasHeyzapVideoAd", "(Ljava/lang/String;)Z", false, text(value));
}

void showHeyzapVideoAd(const char* value) {
    callVoid("showHeyzapVideoAd", "(Ljava/lang/String;)V", text(value));
}

bool isFacebookNativeAdLoaded(const std::string& value) {
    return ask<bool>("isFacebookNativeAdLoaded", "(Ljava/lang/String;)Z", false, value);
}

bool isFacebookNativeRandomAd(const std::string& value) {
    return ask<bool>("isFacebookNativeRandomAd", "(Ljava/lang/String;)Z", false, value);
}

void CallFaceBookRewardAd(int a, const char* value) {
    callVoid("CallFaceBookRewardAd", "(ILjava/lang/String;)V", int32_t{a}, text(value));
}

bool IsFaceBookRewardAdLoad(const char* value) {
    return ask<bool>("IsFaceBookRewardAdLoad", "(Ljava/lang/String;)Z", true, text(value));
}

int getAppTestType() {
    return ask<int32_t>("getAppTestType", "()I", 0);
}

void SetCurMaxLevel(int level) {
    callVoid("SetCurMaxLevel", "(I)V", int32_t{level});
}

void SetCurLevel(int level) {
    callVoid("SetCurLevel", "(I)V", int32_t{level});
}

// Both overloads reach Java methods of the same name, and the signature tells them apart: "(IZ)V"
// here, "(Ljava/lang/String;Z)V" below. A plain 0 as level picks this one, nullptr the other.
void onEvent_levelState(int level, bool state) {
    callVoid("onEvent_levelState", "(IZ)V", int32_t{level}, state);
}

void onEvent_levelState(const char* level, bool state) {
    callVoid("onEvent_levelState", "(Ljava/lang/String;Z)V", text(level), state);
}

void onEvent_startLevel(int a, int b) {
    callVoid("onEvent_startLevel", "(II)V", int32_t{a}, int32_t{b});
}

void onEvent_failLevel(int a, int b, int c, int d, const char* value) {
    callVoid("onEvent_failLevel", "(IIIILjava/lang/String;)V", int32_t{a}, int32_t{b}, int32_t{c}, int32_t{d},
             text(value));
}

void onEvent_finishLevel(int a, int b, int c, int d, int e, int f, int g, int h, const char* value) {
    // Eight I's stand for a to h, in that order, before the text. A further number needs its
    // letter in the signature as well as its argument.
    callVoid("onEvent_finishLevel", "(IIIIIIIILjava/lang/String;)V", int32_t{a}, int32_t{b}, int32_t{c},
             int32_t{d}, int32_t{e}, int32_t{f}, int32_t{g}, int32_t{h}, text(value));
}

void onEvent_quit(int a, int b, int c, int d, const char* value) {
    callVoid("onEvent_quitLevel", "(IIIILjava/lang/String;)V", int32_t{a}, int32_t{b}, int32_t{c}, int32_t{d},
             text(value));
}

// The parameters are unnamed because the bodies ignore them. Callers can use these functions
// without a platform check, but must not wait for an effect or a callback.
void pushWeekly(const NotificationComponents&, const std::string&, const std::string&, const std::string&,
                int) {}
void setApplovinOverPos(const std::string&) {}
void setApplovinQueueId(int) {}
void getSecondsFromLocalTimeZone(long) {}
void clearUserDefault() {}
void setPaymentWaitingHiddenStatus(bool) {}
void showMsgBox(const std::string&, const std::string&) {}
void buglyLogWarn(const std::string&) {}
