#pragma once
// Every bidder of the process, one per ad key, each retained. Created on
// first use; engine thread only.
#include <string>
#include <unordered_map>

#include "QuorvidAd/layer/AdBidder.h"

namespace ad {

class AdBidderFactory {
public:
    static AdBidderFactory* getInstance();
    // Releases every bidder.
    static void resetForTest();
    // Whether the factory exists, without creating it.
    static AdBidderFactory* getInstanceIfCreated();
    ~AdBidderFactory();

    // How the ad statistics classify a bidder entry: interstitial 110 for
    // "criteo" else 109, banner 402, video 309, any other kind 0.
    static AdType adTypeForPlatform(AdShowType kind, const std::string& platform);
    // The type a bidder's adapter is made with: the above, but a banner other than "criteo" is 403.
    static AdType adapterTypeForPlatform(AdShowType kind, const std::string& platform);

    AdBidder* getBidder(const std::string& adKey) const;
    // Makes a bidder despite its name: around the adapter of the key, made when there is none.
    AdBidder* getOrCreateAdapter(AdShowType kind, const std::string& platform, const std::string& adKey);

    // A listener going away: no bidder passes an event on to it again.
    void forgetListener(const void* listener);

private:
    std::unordered_map<std::string, AdBidder*> _bidders;
};

}  // namespace ad
