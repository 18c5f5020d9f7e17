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

}  // namespace ad
