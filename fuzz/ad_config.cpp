// The ad configuration from arbitrary bytes: a document the check refuses
// changes nothing; one it takes is read into units, bidders and pages, every
// page is asked and preloaded, and a show of each ends idle.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "json11/json11.h"
#include "sdk/QuorvidAd/AdUtils.h"
#include "sdk/QuorvidAd/layer/AdAdapterFactory.h"
#include "sdk/QuorvidAd/layer/AdBidderFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const json11::Json document =
        json11::Json::parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!error.empty()) return 0;
    ad::AdUtils* root = ad::AdUtils::shared();
    std::string reason;
    const bool checked = ad::AdConfigDocument::check(document, &reason);
    if (root->applyAdConfig(document, &reason) != checked) __builtin_trap();
    if (!checked && reason.empty()) __builtin_trap();
    if (root->getBannerInterval() < ad::AdConfigDocument::kMinBannerInterval) __builtin_trap();
    for (ad::AdPage* page : root->getInterstitial()->getPages()) {
        (void)root->getInterstitial()->isReady(page->getName());
        root->getInterstitial()->show(page->getName(), nullptr, nullptr);
    }
    for (ad::AdPage* page : root->getVideo()->getPages()) {
        root->getVideo()->preload(page->getName(), nullptr);
        root->getVideo()->showVideo(page->getName(), nullptr, nullptr);
    }
    if (ad::AdUtils::getAdShowing() || ad::AdUtils::getAdShowingVideo()) __builtin_trap();
    ad::AdUtils::resetForTest();
    ad::AdBidderFactory::resetForTest();
    ad::AdAdapterFactory::resetForTest();
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
