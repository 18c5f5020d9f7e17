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
// The phone's notification scheduler, reached through the Java side's
// "pushTimeInterval" / "cancelPendingNotificationWithKey" of the native
// utilities; where the Java side has no such method the call does nothing.
void pushTimeInterval(PushNotificationInfo& info);
void cancelPendingNotificationWithKey(const std::string& key);
// Registration for notifications ("registerAPNS" of the native utilities).
void registerAPNS();
// Whether the system lets the app post notifications; true when the Java side cannot say.
bool isAllowPushNotifications();
// Opens the app's permission settings of the phone.
void callAppPermissionsSetting();
// Shows the platform's advertising notice.
void ShowAdDeclare();
// One analytics event by name.
void umEvent(const std::string& name);
// The Java side's "getSystemFontScale", asked once and then kept; 100 when it cannot say.
int getSystemFontScale();
// No notch on this platform: false and 0.
bool isIphoneX();
float getTopSafeArea();
// Forgets the kept font scale (tests).
void resetGameBridgeForTest();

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
// Moves the banner ad to a named position ("103" while the level is paused).
void SetBannerOffsetForPosition(const std::string& position);
// Reports a step of the first-launch funnel ("0.1b": the title is loaded).
void statisticsLevelForFirstAndNoUm(const std::string& step);
// Passes the temporary-VIP flag to the Java side.
void SetIsTempVip(bool vip);
// A short vibration of the given kind.
void vibrateFeedback(int kind);
// Whether the installed app is the newest version: always true on this platform.
bool IsMaxVersion();
// Asks the Java side to show its app-update dialog.
void ShowUpdateVersionDialog();

// The store on the Java side ("purchaseProduct" of the native utilities): buys
// the catalogue row's product at its price under the order text; the answer
// comes back through kPurchaseResultNative (order, PurchaseResult). False when
// the Java side has no store to ask.
bool purchaseProduct(const std::string& order, int catalogueId, float price);
constexpr const char* kPurchaseResultNative = "Java_org_utils_lib_NativeUtils_nativeOnPurchaseResult";
// The store's answers to a purchase. Failed and Cancelled are final; Pending
// (paid later, or never) and any other value leave the order open.
enum PurchaseResult : int {
    PurchaseResult_Success = 0,
    PurchaseResult_Failed = 1,
    PurchaseResult_Cancelled = 2,
    PurchaseResult_Pending = 3,
};
// Asks the store for the purchases it holds that the game has not finished
// ("queryUnfinishedPurchases" of the native utilities); each comes back through
// kUnfinishedPurchaseNative (order, catalogue id, PurchaseResult), on the next
// frames. False when the Java side has no store to ask.
bool queryUnfinishedPurchases();
constexpr const char* kUnfinishedPurchaseNative = "Java_org_utils_lib_NativeUtils_nativeOnUnfinishedPurchase";
// Tells the store the order's goods are granted and saved ("finishPurchase"):
// it stops holding the purchase and never delivers it again.
bool finishPurchase(const std::string& order);

// ---- ads, rating and sharing of the prompt boxes -----------------------------------
// Switches off the current day's ads.
void CloseCurrentDayAd();
// Puts the banner back where it was before a popup moved it.
void SetBannerOffsetForLastPosition();
// Reports a native ad event: code (0 shown, 1 gone, 2 clicked, 4 ad-choices tap), n, the ad position.
void callFacebookAdPos(int code, int n, const std::string& position);
// Whether a native ad is loaded for the position; false when the Java side cannot say.
bool IsHaveFaceBookAd(const std::string& position);
// The loaded native ad's JSON text for the position; empty when the Java side cannot say.
std::string getFacebookGameAdContent(const std::string& position);
// Opens the store's rating page.
void ShowEvaluateGame();
// Starts a feedback e-mail ("SendEmail" of the native utilities).
void sendEmail();
// Opens the system share sheet.
void ShowOtherShare();
// Do nothing on this platform.
void cancelAllPendingNotificationWithKey();
void copy2pasteboard(const std::string& text);
