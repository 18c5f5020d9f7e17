#pragma once
// The house interstitial of one ad position: its placement with a show index
// that skips ads whose packs are not ready and moves on at every close.
#include "QuorvidAd/house/QuorvidAd.h"

class QuorvidInterstitialAd : public QuorvidAd {
public:
    QuorvidInterstitialAd() = default;
    explicit QuorvidInterstitialAd(std::string placementId) : QuorvidAd(std::move(placementId)) {}

    // The first ready ad from the show index on (the index stays there); null after a full round.
    json11::Json getValidAdResData();
    int getCurShowAdIndex() const { return _adIndex; }
    void showAd() { QuorvidAd::showAd(_adIndex); }
    void clickAd() { QuorvidAd::clickAd(_adIndex); }
    void closeAd() override;

private:
    int _adIndex = 0;
};
