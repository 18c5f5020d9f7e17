#pragma once
// The calls install attribution makes into the Java side's attribution
// class; each is answered later (if at all) through that class's natives.
// A method that cannot be found gets the bridge's error report, nothing
// else. No state. Engine thread.
namespace adsource {

class AdSourcePlatformUtils {
public:
    static void callGoogleReferrerApi();
    static void callFacebookApi_kelvo();
    static void requestGoogleReferrerBroadcast();
    // A notice that the current source changed.
    static void sendUserRetain();
    static void requestServerDate();

    static constexpr const char* kClassPath = "com/facebook/appevents/b/AdSourceUtils";
    static constexpr const char* kNativePrefix = "Java_com_facebook_appevents_b_AdSourceUtils_";
};

}  // namespace adsource
