#pragma once
// Every ad adapter of the process, one per adapter key, each retained; the
// Java side's callbacks and every page, pool and preloader that names a key
// reach the same adapter. Created on first use; engine thread only.
#include <string>
#include <unordered_map>

#include "QuorvidAd/layer/AdAdapter.h"

namespace ad {

class PreloadStrategy;

class AdAdapterFactory {
public:
    static AdAdapterFactory* getInstance();
    // Releases every adapter.
    static void resetForTest();
    // Whether the factory exists, without creating it.
    static AdAdapterFactory* getInstanceIfCreated();
    ~AdAdapterFactory();

    // A network's platform name in the configuration, for the kind asked; 999 when it has no unit of that
    // kind.
    static AdType adTypeForPlatform(AdShowType kind, const std::string& platform);

    AdAdapter* getAdapter(const std::string& adapterKey) const;
    // An existing adapter of the key is answered as it is (its type and ad key stay).
    AdAdapter* getOrCreateAdapter(AdType type, const std::string& adapterKey, const std::string& adKey);
    // One adapter for every entry whose key has none yet, in entry-name order.
    void createAllAdaptersFromStrategy(PreloadStrategy* strategy, AdShowType kind);
    // A listener going away: no adapter calls it again.
    void forgetListener(const void* listener);

private:
    void store(const std::string& adapterKey, AdAdapter* adapter);

    std::unordered_map<std::string, AdAdapter*> _adapters;
};

}  // namespace ad
