#pragma once
// The show conditions of one ad page, asked in order; every one must hold.
// Built by the banner, interstitial and video managers from a page object of
// the ad configuration; created autoreleased and kept by its page.
#include "QuorvidAd/layer/AdChecker.h"
#include "engine/base/RefVector.h"
#include "json11/json11.h"

namespace ad {

class AdCheckChain : public engine::Ref {
public:
    static AdCheckChain* create();

    // Appends and retains the checker; a null checker is passed over.
    AdCheckChain* addChecker(AdChecker* checker);
    // False at the first checker that answers false (the rest are not asked); true when empty.
    bool check();

    // "level" adds a level checker, "d" a launch-day checker.
    AdCheckChain* initForBannerPage(const json11::Json::object& page);
    AdCheckChain* initForVideoPage(const json11::Json::object& page);
    // The same, then always a gap checker: "msg" seconds, else the ad manager's global gap.
    AdCheckChain* initForIntersitialPage(const json11::Json::object& page);

    const engine::RefVector<AdChecker>& getCheckers() const { return _checkers; }

private:
    void _initLevelChecker(const json11::Json::object& page);
    void _initDayChecker(const json11::Json::object& page);

    engine::RefVector<AdChecker> _checkers;
};

}  // namespace ad
