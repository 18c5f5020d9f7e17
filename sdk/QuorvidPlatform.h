#pragma once
// The SDK's door to the app's Java side: each operation calls one static method
// of the Java class "a/a/a/platform" and answers its result, or the fallback of
// the operation when the method cannot be found (a missing int getter answers 0,
// not the default it was passed). Operations without an Android counterpart
// answer fixed values. No state; every operation is static. Engine thread.
#include <map>
#include <string>

#include "json11/json11.h"

class QuorvidPlatform {
public:
    static QuorvidPlatform* getInstance();
    static void resetForTest();

    // Registers the natives of the Java class: the generic message (an engine
    // custom event), the device-id question and the interstitial callback.
    static void registerNatives();

    // Device and app facts; empty, 0 or false when Java cannot answer.
    static std::string getAndroidVersion();
    static std::string getDeviceResolution();
    static std::string getDeviceName();
    static std::string getCountryCode();
    static std::string getDeviceCountryCode();
    static std::string getScreenOrientation();
    static std::string getPackageName();
    static int getAndroidAPIVersion();
    static int getTotalMemory();
    static int getLocalTimeZoneHour();
    static int getAppVersion();
    static bool isNetworkAvailable();
    static bool isInstalledApp(const std::string& packageName);
    static std::string getLocalSharedDeviceId();
    static std::string getGoogleS2SAgent();

    // Install channel.
    static std::string getUserChannel();
    static std::string getUserSubChannel();
    static std::string getSubChannel();

    // The Java side's key-value store. The long kind carries 32-bit values
    // through its (key, int) forms; getLongForKey(key) reads the 64-bit value.
    static void setIntForKey(const std::string& key, int value);
    static int getIntForKey(const std::string& key, int defaultValue);
    static void setLongForKey(const std::string& key, int value);
    static int getLongForKey(const std::string& key, int defaultValue);
    static int64_t getLongForKey(const std::string& key);
    static void setStringForKey(const std::string& key, const std::string& value);
    static std::string getStringForKey(const std::string& key);
    static void setBoolForKey(const std::string& key, bool value);
    static bool getBoolForKey(const std::string& key);

    // Launch signals and switches.
    static void setGameLaunchFinished();
    static void setLoadingFinished();
    static void setCanShowAdXall();
    static void requestDeviceId();
    static void setLogMode(bool on);
    static void setReturnUserGroup(int group);
    static void setMultipleTouchEnabled(bool on);
    static void SetGoogleAnalyticsUserID(const std::string& id);

    // Store page and update dialogs.
    static void showMarket(const std::string& text);
    static void showMarketForQuorvid(const std::string& text);
    static void forceUpdateGame(const std::string& text);
    static void showUpdateGameDialog(const std::string& text);

    // Value-based conversion and milestone events.
    static void UserAdWorthEventAllIn1(int event, float value);
    static void UserAdWorthChanged(float value);
    static void UserDay0Mins20();
    static void UserDay0Mins40();
    static void UserDay0Mins60();
    static void UserDay1Login();
    static void UserDay1Mins120();
    static void UserEvery10Mins();
    static void UserAdWorthGet0005();
    static void UserAdWorthTest11111();
    static void UserAdWorthTest22222();
    static void UserAdWorthTest33333();
    static void UserAdWorthTest44444();
    static void UserAdWorthTest55555();

    // Custom events and the analytics hand-off. fields go over as one JSON
    // object text, members in key order ("{}" when empty).
    static void UserLogCustomerEvent(const std::string& name, const std::map<std::string, json11::Json>& fields);
    static void UserAdWorthLogCustomerEvent(const std::string& name, const std::string& text);
    static void SendGoogleAnalyticsEventLog(int type, const std::string& record);

    // No Java call on this platform.
    static std::string getIOSOpenUUID() { return std::string(); }
    static int getIOSDateForKey(const std::string&) { return 0; }
    static std::string iosURLEncode(const std::string& text) { return text; }
    static std::string getIOSBundleId() { return getPackageName(); }
    static void logPurchaseEvent(float, const std::string&) {}
    static void logInitiateCheckoutEvent(float, const std::string&) {}
    static void logAchieveLevelEvent(const std::string&) {}
    static void logRewardAdClickEvent() {}
    static void logRewardAdImpressionEvent() {}
    static void logCustomuzeEvent(const std::string&) {}

    // The retention tracker's operations for game code.
    static void setReturnIntSpareListForIndex(int index, int value);
    static void setReturnLevelType(int type);
    static void resetReturnSendDay();
    // The next retention report goes out now, even on a day already reported.
    static void handSendReturnRequest();

    static constexpr const char* kClassPath = "a/a/a/platform";
    static constexpr const char* kSendMessageNative = "Java_a_a_a_platform_nativeSendMessage2Cpp";
    static constexpr const char* kHasDeviceIdNative = "Java_a_a_a_platform_nativeIsQuorvidHasDeviceId";
    static constexpr const char* kInterstitialCallbackNative =
        "Java_a_a_a_platform_nativeQuorvidInterstitialAdCallback";
};
