#include "QuorvidAd/layer/AdCheckChain.h"

#include <new>

#include "QuorvidAd/AdUtils.h"

namespace ad {

namespace {
// A member of another type than a number reads as 0.
int intMember(const json11::Json::object& page, const char* name) {
    const auto it = page.find(name);
    return it != page.end() && it->second.is_number() ? it->second.int_value() : 0;
}
}  // namespace

AdCheckChain* AdCheckChain::create() {
    AdCheckChain* chain = new (std::nothrow) AdCheckChain();
    if (!chain) return nullptr;
    chain->autorelease();
    return chain;
}

AdCheckChain* AdCheckChain::addChecker(AdChecker* checker) {
    _checkers.pushBack(checker);
    return this;
}

bool AdCheckChain::check() {
    // A copy: a checker cannot drop its siblings from under the walk.
    const engine::RefVector<AdChecker> checkers = _checkers;
    for (AdChecker* checker : checkers)
        if (!checker->check()) return false;
    return true;
}

void AdCheckChain::_initLevelChecker(const json11::Json::object& page) {
    if (page.count("level")) addChecker(AdLevelChecker::create(intMember(page, "level")));
}

void AdCheckChain::_initDayChecker(const json11::Json::object& page) {
    if (page.count("d")) addChecker(AdLaunchDayChecker::create(intMember(page, "d")));
}

AdCheckChain* AdCheckChain::initForBannerPage(const json11::Json::object& page) {
    _initLevelChecker(page);
    _initDayChecker(page);
    return this;
}

AdCheckChain* AdCheckChain::initForVideoPage(const json11::Json::object& page) {
    return initForBannerPage(page);
}

AdCheckChain* AdCheckChain::initForIntersitialPage(const json11::Json::object& page) {
    initForBannerPage(page);
    const int gap = page.count("msg") ? intMember(page, "msg") : AdUtils::shared()->getInterstitialGapSec();
    return addChecker(AdInterstitialShowGapChecker::create(gap));
}

}  // namespace ad
