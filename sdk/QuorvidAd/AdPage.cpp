/*
 * Loads and shows one placement's ads by letting pool units and bidders compete on price.
 * preload() starts the pools' preloaders and then asks the bidders for prices; their answers call
 * _doAuction(), which does nothing while one is pending and otherwise tells bidders of a win or
 * loss. A show runs the check chain, reports the opportunity and takes the highest-priced
 * candidate whose unit is ready. Auction and show both rank through _sortBiddableByPrice(), built
 * anew each time, so a show does not depend on the auction's winner.
 */
#include "QuorvidAd/AdPage.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"

namespace ad {

namespace {
constexpr const char* kAppOpenPool = "admob_open";
constexpr int kShouldShowInterstitial = 2;
constexpr int kShouldShowVideo = 3;

// The ad statistics' type of a key; without them, the type of the unit the key names.
void reportShouldShow(int kind, const std::string& page) {
    // Called before a candidate is looked for, so a show that finds nothing ready is counted as
    // well.
    const AdUnitReports& reports = AdUnitReports::get();
    if (reports.shouldDisplayPlacement) reports.shouldDisplayPlacement(page);
    if (kind == kShouldShowInterstitial && reports.adShouldShowInterstitial)
        reports.adShouldShowInterstitial();
    if (reports.analyticsAdShouldShow) reports.analyticsAdShouldShow(kind, page, 0);
}
}  // namespace

AdPage* AdPage::create() {
    AdPage* page = new (std::nothrow) AdPage();
    if (!page) return nullptr;
    page->autorelease();
    return page;
}

AdPage::~AdPage() {
    if (_checkChain) _checkChain->release();
}

AdPage* AdPage::init(std::string name, AdCheckChain* chain, const engine::RefVector<AdPool>& pools,
                     const engine::RefVector<AdBidder>& bidders) {
    _bidders = bidders;
    return init(std::move(name), chain, pools);
}

AdPage* AdPage::init(std::string name, AdCheckChain* chain, const engine::RefVector<AdPool>& pools) {
    _name = std::move(name);
    _pools = pools;
    // Retained before the old chain is released, so passing the chain already held cannot free it.
    if (chain) chain->retain();
    if (_checkChain) _checkChain->release();
    _checkChain = chain;
    // Pool order, then item order: ready units of equal price are later ranked in this order.
    for (const AdPool* pool : _pools)
        for (const AdPoolItem* item : pool->getItems()) _poolItemKeys.push_back(item->getAdapterKey());
    return this;
}

void AdPage::preload(const std::function<void()>& onLoaded) {
    if (_checkChain && !_checkChain->check()) {
        QuorvidTool::AdLog("AdPgae::加载插屏，条件不满足");
        return;
    }
    const bool resumePage = _name == AdUtils::shared()->getOnResumePage();
    // The preloaders and bidders outlive a page that a new configuration replaces.
    const engine::WeakRef<AdPage> self(this);
    const engine::RefVector<AdPool> pools = _pools;
    for (AdPool* pool : pools) {
        // A mismatch is only logged; the pool is still preloaded.
        if (!resumePage && pool->getName() == kAppOpenPool)
            engine::log("Assert failed: admob openads page (%s) error", _name.c_str());
        AdPreloader* preloader = pool->getPreloader();
        if (!preloader) continue;
        const std::string poolName = pool->getName();
        // Both callbacks go to each pool's preloader, so with three such pools onLoaded is handed
        // over three times.
        preloader->start(
            [self, poolName](engine::RefVector<AdAdapter>& loaded) {
                AdPage* page = self.get();
                if (!page) return;
                page->_doAuction();
                QuorvidTool::AdLog("AdPage[%s]::pool[%s]请求全部结束，共成功%d个", page->_name.c_str(),
                                   poolName.c_str(), static_cast<int>(loaded.size()));
                for (const AdAdapter* adapter : loaded)
                    QuorvidTool::AdLog("AdPage::%s请求成功", adapter->getAdapterKey().c_str());
            },
            onLoaded);
    }
    const engine::RefVector<AdBidder> bidders = _bidders;
    for (AdBidder* bidder : bidders)
        bidder->requestPrice([self] {
            if (AdPage* page = self.get()) page->_doAuction();
        });
}

std::vector<AdBiddable> AdPage::_sortBiddableByPrice() const {
    std::vector<AdBiddable> candidates;
    candidates.reserve(_poolItemKeys.size() + _bidders.size());
    const AdAdapterFactory* adapters = AdAdapterFactory::getInstance();
    const AdUnitReports& reports = AdUnitReports::get();
    for (const std::string& key : _poolItemKeys) {
        AdAdapter* adapter = adapters->getAdapter(key);
        if (!adapter || !adapter->isReady()) continue;
        candidates.push_back({reports.getEcpmForAdKey(key), adapter, false, nullptr});
    }
    // A bidder takes part on its price alone, its unit perhaps not loaded yet: the auction needs
    // it ranked, and firstReady() passes over it for a show. Added after the pool units, it comes
    // behind one of equal price.
    for (AdBidder* bidder : _bidders)
        if (hasBidPrice(*bidder)) candidates.push_back({bidder->price, bidder->adapter, true, bidder});
    return sortedByPrice(std::move(candidates));
}

AdBiddable AdPage::_getMaxPriceBiddable() const {
    // With a bidder at 3.0 whose unit is not ready and a ready pool unit at 2.5, the pool unit is
    // returned.
    return firstReady(_sortBiddableByPrice());
}

bool AdPage::isReady() {
    const AdBiddable best = _getMaxPriceBiddable();
    return best.adapter && best.adapter->isReady();
}

bool AdPage::_isAuctionPrepareReady() const {
    for (const AdPool* pool : _pools)
        if (pool->getPreloader() && pool->getPreloader()->isBusy()) return false;
    for (const AdBidder* bidder : _bidders)
        if (bidder->bidState == AdBidState_Loading) return false;
    return true;
}

void AdPage::_doAuction() {
    // Reached from each pool's end and each bidder's answer; a call that comes too early stops
    // here and leaves the work to a later one.
    if (!_isAuctionPrepareReady()) return;
    // Held through the walk: a bidder's Java calls may answer at once.
    const engine::RefVector<AdBidder> held = _bidders;
    const std::vector<AdBiddable> candidates = _sortBiddableByPrice();
    bool searching = true;
    AdBidder* winner = nullptr;
    // A bidder wins only when no pool unit ranks ahead of it. With A bidding 5.0, a unit at 4.0
    // and B bidding 3.0, A wins and preloads while B is told it lost; with the unit at 6.0 both
    // lose.
    for (const AdBiddable& candidate : candidates) {
        if (!candidate.fromBidder) {
            searching = false;
            continue;
        }
        AdBidder* bidder = candidate.bidder;
        // A Loaded bidder is ranked too but gets no notice here, and it leaves the search as it
        // was.
        if (bidder->bidState != AdBidState_PriceReady) continue;
        if (searching) {
            searching = false;
            winner = bidder;
            bidder->notifyWin();
            bidder->preloadAd();
        } else {
            bidder->notifyLoss();
        }
    }
    if (winner) winner->matchedAdKey = valuationKeyFor(*winner, _poolItemKeys);
}

void AdPage::showInterstitial(AdIntersitialShowListener* listener) {
    if (_checkChain && !_checkChain->check()) {
        QuorvidTool::AdLog("AdPgae::展示插屏，条件不满足");
        if (listener) listener->onIntersitialAdShowFailed("不满足展示条件");
        return;
    }
    reportShouldShow(kShouldShowInterstitial, _name);
    const AdBiddable best = _getMaxPriceBiddable();
    if (!best.adapter) {
        QuorvidTool::AdLog("AdPage:展示插屏：无广告可展示");
        if (listener) listener->onIntersitialAdShowFailed("no ready adapter");
        return;
    }
    if (best.fromBidder) {
        best.bidder->showAd(listener);
        return;
    }
    // The banner is hidden before an app open unit goes up.
    if (best.adapter->getAdType() == AdType_Interstitial_AdmobOpen)
        AdUtils::shared()->getBanner()->visibleHide();
    best.adapter->show(listener);
}

void AdPage::showVideo(AdVideoShowListener* listener) {
    if (_checkChain && !_checkChain->check()) {
        QuorvidTool::AdLog("adpage:%s:展示视频，条件不满足", _name.c_str());
        // A refusal by the chain ends in onVideoAdRewardCanceled and a lack of ready units in
        // onVideoAdClosed, both with a null argument, so listeners must accept null.
        if (listener) listener->onVideoAdRewardCanceled(nullptr);
        return;
    }
    reportShouldShow(kShouldShowVideo, _name);
    const AdBiddable best = _getMaxPriceBiddable();
    if (!best.adapter) {
        QuorvidTool::AdLog("adpage:%s:展示视频：无广告可展示", _name.c_str());
        if (listener) listener->onVideoAdClosed(nullptr);
        return;
    }
    QuorvidTool::AdLog("adpage:%s:展示视频：%s", _name.c_str(), best.adapter->getAdapterKey().c_str());
    if (best.fromBidder)
        best.bidder->showVideo(listener);
    else
        best.adapter->showVideo(listener);
}

}  // namespace ad
