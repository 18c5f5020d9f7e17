#include "QuorvidAd/layer/AdPlatformUtils.h"

#include "platform/JavaBridge.h"

namespace ad {

namespace {
constexpr const char* kKeySignature = "(Ljava/lang/String;)V";

void callWithKey(const char* method, const std::string& key) {
    platform::JavaBridge::callStaticVoid(AdPlatformUtils::kClassPath, method, kKeySignature, key);
}
}  // namespace

void AdPlatformUtils::init(const std::string& adKey, const std::string& adapterKey, int adType) {
    platform::JavaBridge::callStaticVoid(kClassPath, "init", "(Ljava/lang/String;Ljava/lang/String;I)V",
                                         adKey, adapterKey, adType);
}

void AdPlatformUtils::preload(const std::string& key) {
    callWithKey("preload", key);
}
void AdPlatformUtils::show(const std::string& key) {
    callWithKey("show", key);
}
void AdPlatformUtils::showVideo(const std::string& key) {
    callWithKey("show", key);
}
void AdPlatformUtils::showBanner(const std::string& key) {
    callWithKey("show", key);
}
void AdPlatformUtils::visibleShowBanner(const std::string& key) {
    callWithKey("showBanner", key);
}
void AdPlatformUtils::visibleHideBanner(const std::string& key) {
    callWithKey("hideBanner", key);
}
void AdPlatformUtils::nativeAdShow(const std::string& key) {
    callWithKey("nativeAdShow", key);
}
void AdPlatformUtils::nativeAdClicked(const std::string& key) {
    callWithKey("nativeAdClicked", key);
}
void AdPlatformUtils::nativeAdClosed(const std::string& key) {
    callWithKey("nativeAdClosed", key);
}
void AdPlatformUtils::nativeAdChoiceClicked(const std::string& key) {
    callWithKey("nativeAdChoiceClicked", key);
}
void AdPlatformUtils::bidQueryPrice(const std::string& adKey) {
    callWithKey("bidQueryPrice", adKey);
}
void AdPlatformUtils::bidNotifyWin(const std::string& adKey) {
    callWithKey("bidNotifyWin", adKey);
}
void AdPlatformUtils::bidNotifyLoss(const std::string& adKey) {
    callWithKey("bidNotifyLoss", adKey);
}

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId) {
    platform::JavaBridge::callStaticVoid(kClassPath, "initPlatformAdpters", "(ILjava/lang/String;)V",
                                         int32_t{platform}, appId);
}

void AdPlatformUtils::initPlatformAdpters(int platform, const std::string& appId, const std::string& extra) {
    platform::JavaBridge::callStaticVoid(kClassPath, "initPlatformAdpters",
                                         "(ILjava/lang/String;Ljava/lang/String;)V", int32_t{platform}, appId,
                                         extra);
}

void AdPlatformUtils::preInit_vungle(const std::string& first, const std::string& second) {
    platform::JavaBridge::callStaticVoid(kClassPath, "preInit_vungle",
                                         "(Ljava/lang/String;Ljava/lang/String;)V", first, second);
}

bool AdPlatformUtils::isReady(const std::string& key) {
    return platform::JavaBridge::callStatic<bool>(kClassPath, "isReady", "(Ljava/lang/String;)Z", false, key);
}

void AdPlatformUtils::showWithAlpha(const std::string& key, float alpha) {
    platform::JavaBridge::callStaticVoid(kClassPath, "showWithAlpha", "(Ljava/lang/String;F)V", key, alpha);
}

std::string AdPlatformUtils::getNativeAdContent(const std::string& key) {
    return platform::JavaBridge::callStatic<std::string>(
        kClassPath, "getNativeAdContent", "(Ljava/lang/String;)Ljava/lang/String;", std::string(), key);
}

std::string AdPlatformUtils::getFacebookAdCacheDir() {
    return platform::JavaBridge::callStatic<std::string>(kClassPath, "getFacebookAdCacheDir",
                                                         "()Ljava/lang/String;", std::string());
}

void AdPlatformUtils::setNativeMediaViewFrame(int x, int y, int width, int height) {
    platform::JavaBridge::callStaticVoid(kNativeViewClassPath, "setNativeMediaViewFrame", "(IIII)V",
                                         int32_t{x}, int32_t{y}, int32_t{width}, int32_t{height});
}

}  // namespace ad
