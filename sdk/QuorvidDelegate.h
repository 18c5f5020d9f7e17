#pragma once
// The application's callbacks from the SDK (interstitials, first banner); each does nothing by default.
#include <string>

class QuorvidDelegate {
public:
    virtual ~QuorvidDelegate() = default;
    virtual void quorvidInterstitialAdCallback(std::string) {}
    virtual void quorvidInterstitialAdOpen() {}
    virtual void quorvidInterstitialAdClose() {}
    virtual void bannerFirstShowCallback() {}
};
