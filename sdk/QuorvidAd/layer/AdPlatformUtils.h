#pragma once
// Calls into the Java ad layer: static methods of its AdUtils class, each
// naming the unit by its key. A method the Java side lacks is logged by the
// bridge and nothing else happens.
#include <string>

namespace ad {

class AdPlatformUtils {
public:
    static constexpr const char* kClassPath = "com/facebook/appevents/a/AdUtils";

    // Java init(String adKey, String adapterKey, int adType).
    static void init(const std::string& adKey, const std::string& adapterKey, int adType);
    static void preload(const std::string& key);
    // show, showVideo and showBanner all reach Java show(String).
    static void show(const std::string& key);
    static void showVideo(const std::string& key);
    static void showBanner(const std::string& key);
    // Java showBanner(String) and hideBanner(String).
    static void visibleShowBanner(const std::string& key);
    static void visibleHideBanner(const std::string& key);
    static void nativeAdShow(const std::string& key);
    static void nativeAdClicked(const std::string& key);
    static void nativeAdClosed(const std::string& key);
    static void nativeAdChoiceClicked(const std::string& key);
    static void bidQueryPrice(const std::string& adKey);
    static void bidNotifyWin(const std::string& adKey);
    static void bidNotifyLoss(const std::string& adKey);

    // Java initPlatformAdpters(int, String) and (int, String, String): one ad network started.
    static void initPlatformAdpters(int platform, const std::string& appId);
    static void initPlatformAdpters(int platform, const std::string& appId, const std::string& extra);
    static void preInit_vungle(const std::string& first, const std::string& second);
    // False when the Java side cannot answer.
    static bool isReady(const std::string& key);
    static void showWithAlpha(const std::string& key, float alpha);
    // Empty when the Java side cannot answer.
    static std::string getNativeAdContent(const std::string& key);
    static std::string getFacebookAdCacheDir();
    // On the engine's Java class for native views.
    static void setNativeMediaViewFrame(int x, int y, int width, int height);
    static constexpr const char* kNativeViewClassPath = "org/utils/lib/NativeAdViewHelper";
};

}  // namespace ad
