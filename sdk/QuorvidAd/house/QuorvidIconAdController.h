#pragma once
// The map icon's house ads: one placement shown in turn. Holds none until
// init. Created on first use. Engine thread.
#include <memory>
#include <string>

#include "QuorvidAd/house/QuorvidAd.h"

class QuorvidIconAdController {
public:
    static QuorvidIconAdController* getInstance();
    static void resetForTest();

    void init(const std::string& placementId);
    void firstRequestAd(const std::string& deviceId);
    // The record of the current ad; null without a placement.
    json11::Json getAdResData();
    QuorvidAd* getQuorvidAd() const { return _ad.get(); }
    int getCurShowAdIndex() const { return _adIndex; }
    void showAd();
    void clickAd();
    void closeAd() {}
    // The next ad with a complete icon pack; after a full round the last, unusable, record.
    IconCcbiPathData getNextIconPath();

private:
    std::unique_ptr<QuorvidAd> _ad;
    int _adIndex = -1;
};
