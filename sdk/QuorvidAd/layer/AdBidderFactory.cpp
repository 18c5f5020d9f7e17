#include "QuorvidAd/layer/AdBidderFactory.h"

#include <memory>

#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"

namespace ad {

namespace {
std::unique_ptr<AdBidderFactory>& instanceSlot() {
    static std::unique_ptr<AdBidderFactory> instance;
    return instance;
}
}  // namespace

AdBidderFactory* AdBidderFactory::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdBidderFactory>();
        REGISTER_SINGLETON_RESET(AdBidderFactory);
    }
    return slot.get();
}

AdBidderFactory* AdBidderFactory::getInstanceIfCreated() {
    return instanceSlot().get();
}

void AdBidderFactory::forgetListener(const void* listener) {
    for (auto& entry : _bidders) entry.second->forgetListener(listener);
}

void AdBidderFactory::resetForTest() {
    instanceSlot().reset();
}

AdBidderFactory::~AdBidderFactory() {
    for (auto& entry : _bidders) entry.second->release();
}

AdType AdBidderFactory::adTypeForPlatform(AdShowType kind, const std::string& platform) {
    switch (kind) {
        case AdShowType_Interstitial:
            return platform == "criteo" ? AdType_Interstitial_Criteo_Bid : AdType_Interstitial_Facebook_Bid;
        case AdShowType_Banner:
            return AdType_Banner_Criteo_Bid;
        case AdShowType_Video:
            return AdType_Video_Facebook_Bid;
        default:
            return static_cast<AdType>(0);
    }
}

AdType AdBidderFactory::adapterTypeForPlatform(AdShowType kind, const std::string& platform) {
    if (kind == AdShowType_Banner && platform != "criteo") return AdType_Banner_Facebook_Bid;
    return adTypeForPlatform(kind, platform);
}

AdBidder* AdBidderFactory::getBidder(const std::string& adKey) const {
    const auto it = _bidders.find(adKey);
    return it == _bidders.end() ? nullptr : it->second;
}

AdBidder* AdBidderFactory::getOrCreateAdapter(AdShowType kind, const std::string& platform,
                                              const std::string& adKey) {
    if (AdBidder* existing = getBidder(adKey)) return existing;
    AdAdapter* adapter = AdAdapterFactory::getInstance()->getOrCreateAdapter(
        adapterTypeForPlatform(kind, platform), adKey, adKey);
    AdBidder* bidder = AdBidder::create(adapter);
    if (!bidder) {
        engine::log("bidder factory: no bidder for \"%s\" (%s)", adKey.c_str(), platform.c_str());
        return nullptr;
    }
    bidder->retain();
    _bidders[adKey] = bidder;
    return bidder;
}

}  // namespace ad
