#pragma once
// A house interstitial as an ad unit of the pages: ready when its
// position's house ads have a ready pack, answering preload at once, and
// shown through the house-ad layer, which reports show, click, close and a
// failed show back here. Made by the adapter factory for "quorvid" units.
#include "QuorvidAd/layer/AdAdapter.h"

namespace ad {

class AdAdapterQuorvid : public AdAdapter {
public:
    bool isHasAd();
    bool isReady() override { return _ready; }
    void preload(AdPreloadListener* listener) override;
    void show(AdIntersitialShowListener* listener) override;
    // The house layer could not put the ad up: no close will follow.
    void sdkCallbackOnAdShowFailed(const std::string& error);

protected:
    friend class AdAdapter;
    AdAdapterQuorvid() = default;

private:
    bool _ready = false;
};

}  // namespace ad
