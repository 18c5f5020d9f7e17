/*
 * Drives one interstitial show at a time, from the request to the close. show() stores the
 * caller's callbacks, raises the flags and hands this object to the page as listener; the page's
 * events then come back through the onIntersitialAd... methods. Both endings, a failed show and a
 * closed ad, meet in endShow(), which lowers the flags, runs the close callback and preloads the
 * current page again. Since a callback may call back into the manager, its state is put in order
 * before the callback runs.
 */
#include "QuorvidAd/AdUtilsInterstitial.h"

#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidAd/layer/AdGlobalData.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidDelegate.h"
#include "QuorvidFile.h"
#include "Tool/QuorvidTool.h"

namespace ad {

namespace {
// Both Admob types, plain and open, feed the one Admob counter. A null adapter counts for no
// network.
bool isAdmobCounted(const AdAdapter* adapter) {
    return adapter && (adapter->getAdType() == AdType_Interstitial_Admob ||
                       adapter->getAdType() == AdType_Interstitial_AdmobOpen);
}

bool isFacebookCounted(const AdAdapter* adapter) {
    return adapter && adapter->getAdType() == AdType_Interstitial_Facebook;
}
}  // namespace

// Null when the allocation fails, so the caller has to test the result.
AdUtilsInterstitial* AdUtilsInterstitial::create() {
    AdUtilsInterstitial* manager = new (std::nothrow) AdUtilsInterstitial();
    if (!manager) return nullptr;
    manager->autorelease();
    return manager;
}

AdUtilsInterstitial::AdUtilsInterstitial() {
    QuorvidTool::AdLog("AdUtilsInterstitial");
}

// getInstanceIfCreated() keeps teardown from building a factory just to unregister from it. The
// cast hands over the listener base of this object, the type under which pages receive it in
// show().
AdUtilsInterstitial::~AdUtilsInterstitial() {
    // The units and bidders outlive the manager: none calls it again.
    if (AdAdapterFactory* adapters = AdAdapterFactory::getInstanceIfCreated())
        adapters->forgetListener(static_cast<AdIntersitialShowListener*>(this));
    if (AdBidderFactory* bidders = AdBidderFactory::getInstanceIfCreated())
        bidders->forgetListener(static_cast<AdIntersitialShowListener*>(this));
    QuorvidTool::AdLog("~AdUtilsInterstitial");
}

// _section is read before readPages() is called on it, and the preload comes last because it walks
// the new pages. _disabledPages is left alone, so a page disabled earlier stays disabled under a
// new configuration and is skipped by the preload.
void AdUtilsInterstitial::init(const json11::Json& section) {
    _pages.clear();
    _section.read(section, AdShowType_Interstitial);
    // House ads are passed over while the ad manager reports interstitials as not active; the
    // answer is taken once per init().
    const bool passOverHouse = !AdUtils::shared()->isInterstitialAdActivate();
    _pages = _section.readPages(section, passOverHouse);
    preloadAllPages();
}

// Uses find() rather than operator[], which would insert an entry for each name asked about and
// could not be called in a const method.
bool AdUtilsInterstitial::_isAdPageDisabled(const std::string& page) const {
    const auto it = _disabledPages.find(page);
    return it != _disabledPages.end() && it->second;
}

void AdUtilsInterstitial::disableAdPage(const std::string& page) {
    _disabledPages[page] = true;
}

// The disabled mark is tested first, so it wins even when the page has an ad loaded.
bool AdUtilsInterstitial::isReady(const std::string& name) {
    if (_isAdPageDisabled(name)) {
        QuorvidTool::AdLog("AdUtilsInterstitial::AdPage %s is disabled", name.c_str());
        return false;
    }
    AdPage* page = getPage(name);
    return page && page->isReady();
}

void AdUtilsInterstitial::preload(const std::string& name) {
    if (_isAdPageDisabled(name)) {
        QuorvidTool::AdLog("AdUtilsInterstitial::AdPage %s is disabled", name.c_str());
        return;
    }
    if (_showing) {
        QuorvidTool::AdLog("AdUtilsInterstitial::目前游戏已经有插屏广告在展示");
        return;
    }
    if (AdPage* page = getPage(name)) page->preload(nullptr);
}

void AdUtilsInterstitial::preloadAllPages() {
    for (const std::string& name : pageNames()) preload(name);
}

// The refusals come before any member is written, so a refused call leaves the callbacks of the
// running show intact.
void AdUtilsInterstitial::show(const std::string& name, const std::function<void()>& onClose,
                               const std::function<void(std::string)>& onShown) {
    if (_isAdPageDisabled(name)) {
        QuorvidTool::AdLog("AdUtilsInterstitial::AdPage %s is disabled", name.c_str());
        return;
    }
    if (_showing || AdUtils::getAdShowing()) {
        QuorvidTool::AdLog("AdUtilsInterstitial::目前游戏已经有插屏广告在展示");
        return;
    }
    QuorvidTool::AdLog("AdUtilsInterstitial::show");
    // Callbacks, flags and _currentPage are all set before the page is asked to show, because the
    // show may fail inside that call. endShow() then needs the close callback in place and must be
    // the last to write the flags; raising them afterwards would leave the manager showing
    // forever.
    _closeCallback = onClose;
    _shownCallback = onShown;
    _showing = true;
    AdUtils::setAdShowing(true);
    AdPage* page = getPage(name);
    _currentPage = page;
    if (!page) {
        // No page bears the name: the show ends at once, as one with nothing ready.
        onIntersitialAdShowFailed("no page " + name);
        return;
    }
    // Held for the call: a close callback may start the next configuration.
    page->retain();
    page->showInterstitial(this);
    page->release();
}

// The flags drop first so that the close callback can start another show at once. The callback is
// moved to a local and both members are emptied before it runs; clearing them afterwards would
// wipe the callbacks that such a nested show had just stored.
void AdUtilsInterstitial::endShow() {
    _showing = false;
    AdUtils::setAdShowing(false);
    std::function<void()> close = std::move(_closeCallback);
    _closeCallback = nullptr;
    _shownCallback = nullptr;
    if (close) close();
    // Read after the close callback, which may have changed the pages; with no current page
    // nothing is preloaded. The page is retained across the preload for the same reason as in
    // show().
    if (AdPage* page = _currentPage.get()) {
        page->retain();
        page->preload(nullptr);
        page->release();
    }
}

void AdUtilsInterstitial::onIntersitialAdShown(AdAdapter* adapter) {
    const std::string key = adapter ? adapter->getAdapterKey() : std::string();
    QuorvidTool::AdLog("AdUtilsInterstitial::ad shown: %s", key.c_str());
    reportShown(adapter);
    // Emptied before the call, so a second shown event in the same show finds nothing to run. The
    // callback gets getAdKey(), while the log line carries getAdapterKey().
    std::function<void(std::string)> shown = std::move(_shownCallback);
    _shownCallback = nullptr;
    if (shown) shown(adapter ? adapter->getAdKey() : std::string());
}

// Ends the show without the steps of a closed ad: no click counters, no delegate call and no new
// last-show time.
void AdUtilsInterstitial::onIntersitialAdShowFailed(std::string error) {
    QuorvidTool::AdLog("AdUtilsInterstitial::load error: %s", error.c_str());
    endShow();
}

// endShow() comes first, so the caller's close callback runs before the counters, the delegate and
// the last-show time are touched.
void AdUtilsInterstitial::onIntersitialAdClosed(AdAdapter* adapter) {
    QuorvidTool::AdLog("AdUtilsInterstitial::ad closed: %s", adapter ? adapter->getAdapterKey().c_str() : "");
    endShow();
    AdConditionGameResume::shared()->houseAdShowing = false;
    if (isValidClick()) {
        QuorvidFile* file = QuorvidFile::getInstance();
        // The total rises for every valid click and the network's own counter rises beside it: a
        // valid click on an Admob ad adds one to the total and one to the Admob count.
        file->addTotalInterstitialAdValidClickNum();
        if (isAdmobCounted(adapter)) file->addTotalInterstitialAdValidClickNum_admob();
        if (isFacebookCounted(adapter)) file->addTotalInterstitialAdValidClickNum_facebook();
    }
    if (QuorvidDelegate* d = delegate()) d->quorvidInterstitialAdClose();
    AdGlobalData::getInstance()->updateLastInstersitialAdShowTime();
}

void AdUtilsInterstitial::onIntersitialAdClicked(AdAdapter* adapter) {
    reportClicked([adapter] {
        QuorvidFile* file = QuorvidFile::getInstance();
        file->addTotalInterstitialAdClickNum();
        if (isAdmobCounted(adapter)) file->addTotalInterstitialAdClickNum_admob();
        if (isFacebookCounted(adapter)) file->addTotalInterstitialAdClickNum_facebook();
    });
}

}  // namespace ad
