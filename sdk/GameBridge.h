#pragma once
// The game's free functions into the phone's services. Each calls one static
// method of the Java class "org/utils/lib/NativeUtils", looked up at the call,
// and answers the fallback its comment names when the method is missing; or
// it is a fixed answer, for a service this platform does not have.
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
float getBottomSafeArea();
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
// No vibration on this platform.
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

// ---- rating, sharing, social login and leaderboards ---------------------------------
void ShowMoreApp();
void submitScore(int score, int level);
void getFriendsByLeaderbord(int board);
void ShowFaceBookShare();
void FaceBookLogIn();
void FacebookLogout();
void SendRequestUserFriends();
void ShowInviteFriends();
// Empty when the Java side cannot say.
std::string GetUserIconName();
std::string GetUserIconPath();
std::string GetUserFriendNameListStr();
// Fixed on this platform: no social login of the game's own.
bool IsFacebookLogin();

// ---- the older Java ad layer --------------------------------------------------------
void isShowVideoButton(bool show);
void ShowInterstitialAd(int a, const char* b, int c, const char* d);
void ShowChartBoost(const char* a, int b, const char* c);
void showPopularize(float value);
void isShowBannerAd(bool show);
// False when the Java side cannot say.
bool ShowVideo();
bool IsCloseTodayAd();
// True when the Java side cannot say.
bool ShowAdForPosition(const char* position);
// False when the Java side cannot say.
bool isHasHeyzapVideoAd(const char* text);
void showHeyzapVideoAd(const char* text);
bool isFacebookNativeAdLoaded(const std::string& text);
bool isFacebookNativeRandomAd(const std::string& text);
void CallFaceBookRewardAd(int a, const char* text);
// True when the Java side cannot say.
bool IsFaceBookRewardAdLoad(const char* text);
// 0 when the Java side cannot say.
int getAppTestType();
void SetCurMaxLevel(int level);
void SetCurLevel(int level);

// ---- analytics events ---------------------------------------------------------------
void onEvent_levelState(int level, bool state);
void onEvent_levelState(const char* level, bool state);
void onEvent_startLevel(int a, int b);
void onEvent_failLevel(int a, int b, int c, int d, const char* text);
void onEvent_finishLevel(int a, int b, int c, int d, int e, int f, int g, int h, const char* text);
// Reaches the Java method "onEvent_quitLevel".
void onEvent_quit(int a, int b, int c, int d, const char* text);

// ---- fixed on this platform: nothing happens ----------------------------------------
// The calendar fields of a weekly notice's time of week.
struct NotificationComponents {
    int weekday = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};
// A notice repeated every week at when; no weekly notices on this platform.
void pushWeekly(const NotificationComponents& when, const std::string& title, const std::string& body,
                const std::string& key, int count);
void setApplovinOverPos(const std::string& position);
void setApplovinQueueId(int id);
void getSecondsFromLocalTimeZone(long seconds);
void clearUserDefault();
void setPaymentWaitingHiddenStatus(bool hidden);
void showMsgBox(const std::string& title, const std::string& text);
void buglyLogWarn(const std::string& text);
