/*
 * Maps adapter keys to adapters and holds one reference to each. Both ways of creating an adapter
 * look the key up first and put new ones in through store, so a key keeps its first adapter. The
 * references taken in store are given back when an entry is replaced or the factory is destroyed.
 */
#include "QuorvidAd/layer/AdAdapterFactory.h"

#include <memory>

#include "QuorvidAd/layer/PreloadStrategy.h"
#include "SingletonRegistry.h"
#include "engine/base/Log.h"

namespace ad {

namespace {
// The static local is built on first use, whatever the order of other static objects. Emptying the
// slot destroys the factory, and the next getInstance builds a new one.
std::unique_ptr<AdAdapterFactory>& instanceSlot() {
    static std::unique_ptr<AdAdapterFactory> instance;
    return instance;
}

struct PlatformTypes {
    const char* platform;
    AdType banner;
    AdType interstitial;
    AdType video;
};
// AdType_Unknown marks a kind the network has no unit for: asking for a video of "vungle" gives
// it, just as an unlisted name does. Names must match in full, so "admob_open" never falls into
// the "admob" row.
constexpr PlatformTypes kPlatforms[] = {
    {"quorvid", AdType_Native_Quorvid, AdType_Native_Quorvid, AdType_Native_Quorvid},
    {"facebook", AdType_Banner_Facebook, AdType_Interstitial_Facebook, AdType_Video_Facebook},
    {"admob", AdType_Banner_Admob, AdType_Interstitial_Admob, AdType_Video_Admob},
    {"admob_open", AdType_Unknown, AdType_Interstitial_AdmobOpen, AdType_Unknown},
    {"unity", AdType_Unknown, AdType_Interstitial_Unity, AdType_Video_Unity},
    {"ironsource", AdType_Unknown, AdType_Interstitial_IronSource, AdType_Video_IronSource},
    {"vungle", AdType_Unknown, AdType_Interstitial_Vungle, AdType_Unknown},
    {"smaato", AdType_Banner_Smaato, AdType_Unknown, AdType_Unknown},
    {"applovin", AdType_Banner_Applovin, AdType_Unknown, AdType_Unknown},
};
}  // namespace

AdAdapterFactory* AdAdapterFactory::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdAdapterFactory>();
        REGISTER_SINGLETON_RESET(AdAdapterFactory);
    }
    return slot.get();
}

AdAdapterFactory* AdAdapterFactory::getInstanceIfCreated() {
    return instanceSlot().get();
}

void AdAdapterFactory::resetForTest() {
    instanceSlot().reset();
}

AdAdapterFactory::~AdAdapterFactory() {
    // This gives back only the factory's own reference; an adapter retained elsewhere lives on.
    for (auto& entry : _adapters) entry.second->release();
}

AdType AdAdapterFactory::adTypeForPlatform(AdShowType kind, const std::string& platform) {
    for (const PlatformTypes& row : kPlatforms) {
        if (platform != row.platform) continue;
        switch (kind) {
            case AdShowType_Banner:
                return row.banner;
            case AdShowType_Interstitial:
                return row.interstitial;
            case AdShowType_Video:
                return row.video;
            default:
                return AdType_Unknown;
        }
    }
    return AdType_Unknown;
}

// The pointer is borrowed, so a caller that keeps it beyond the factory's life must retain it.
AdAdapter* AdAdapterFactory::getAdapter(const std::string& adapterKey) const {
    const auto it = _adapters.find(adapterKey);
    return it == _adapters.end() ? nullptr : it->second;
}

void AdAdapterFactory::store(const std::string& adapterKey, AdAdapter* adapter) {
    // A failed creation leaves the key free, so a later request for it tries again.
    if (!adapter) {
        engine::log("ad adapter factory: the adapter \"%s\" could not be made", adapterKey.c_str());
        return;
    }
    // The retain comes before the release below, so storing the adapter a key already has cannot
    // destroy it in between.
    adapter->retain();
    const auto it = _adapters.find(adapterKey);
    if (it != _adapters.end()) {
        it->second->release();
        it->second = adapter;
        return;
    }
    _adapters.emplace(adapterKey, adapter);
}

AdAdapter* AdAdapterFactory::getOrCreateAdapter(AdType type, const std::string& adapterKey,
                                                const std::string& adKey) {
    if (AdAdapter* existing = getAdapter(adapterKey)) return existing;
    AdAdapter* adapter = AdAdapter::create(type, adapterKey, adKey);
    store(adapterKey, adapter);
    return adapter;
}

void AdAdapterFactory::createAllAdaptersFromStrategy(PreloadStrategy* strategy, AdShowType kind) {
    if (!strategy) return;
    for (const auto& [name, entry] : strategy->getEntries()) {
        // This also covers two entries of one strategy that share an adapter key: the first one
        // makes the adapter and the second is skipped. A platform without a type for this kind
        // still gets a plain adapter, of AdType_Unknown.
        if (getAdapter(entry.adapterKey)) continue;
        store(entry.adapterKey,
              AdAdapter::create(adTypeForPlatform(kind, entry.platform), entry.adapterKey, entry.adKey));
    }
}

void AdAdapterFactory::forgetListener(const void* listener) {
    // The call is virtual, so banner adapters drop their banner listener as well.
    for (auto& entry : _adapters) entry.second->forgetListener(listener);
}

}  // namespace ad
