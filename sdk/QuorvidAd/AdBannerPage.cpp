/*
 * Decides which banner is on screen, choosing between pool adapters and bidders. Preloading ends
 * in showBanner, which puts up the best-priced candidate, and then in an auction that may leave a
 * winning bidder. showBiddingBanner later shows that winner and sets the ordinary banner aside;
 * onCloseBiddingBanner brings back that one or a better one. The page holds its own references to
 * the current adapter, the set-aside adapter and the winner, and the current one must be replaced
 * only after the old banner has been hidden and logged.
 */
#include "QuorvidAd/AdBannerPage.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterBanner.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidAppConfig.h"
#include "QuorvidDelegate.h"
#include "QuorvidSdk.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/WeakRef.h"

namespace ad {

namespace {
constexpr int kShouldShowBanner = 1;
constexpr const char* kBannerAdId = "banner";

// One reference for a scope: a Java answer inside the call may drop the factory's.
template <class T>
class Held {
public:
    explicit Held(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    ~Held() {
        if (_object) _object->release();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    // The new object is retained before the old one is released, so resetting to the same object
    // cannot drop its last reference.
    void reset(T* object) {
        if (object) object->retain();
        if (_object) _object->release();
        _object = object;
    }
    T* get() const { return _object; }
    T* operator->() const { return _object; }

private:
    T* _object;
};

// The type test guards the static_cast; null and adapters of other kinds give null, which callers
// treat as nothing to show or hide.
AdAdapterBanner* asBanner(AdAdapter* adapter) {
    return adapter && adapter->isBannerAdapter() ? static_cast<AdAdapterBanner*>(adapter) : nullptr;
}

float refreshTimeOf(const std::string& key) {
    const float seconds = QuorvidAppConfig::getInstance()->getBannerRefreshTime(key);
    // The result also serves as a divisor in the auction, so a setting of zero or less becomes 50
    // seconds.
    return seconds > 0.f ? seconds : 50.f;
}

int lastLevelTime() {
    return AdTimeCountUtils::getInstance()->getLastLevelTime();
}

void reportShown() {
    if (const auto& shown = AdUnitReports::get().analyticsAdShown) shown(kBannerAdId);
}
}  // namespace

AdBannerPage* AdBannerPage::create() {
    AdBannerPage* page = new (std::nothrow) AdBannerPage();
    if (!page) return nullptr;
    // The page is autoreleased: a caller that wants to keep it must retain it.
    page->autorelease();
    return page;
}

AdBannerPage::~AdBannerPage() {
    if (engine::Director* director = engine::Director::getInstanceIfCreated())
        director->getScheduler()->unscheduleAllForTarget(this);
    setCurrent(nullptr);
    setSetAside(nullptr);
    if (_winningBidder) _winningBidder->release();
    if (_checkChain) _checkChain->release();
}

AdBannerPage* AdBannerPage::init(std::string name, AdCheckChain* chain,
                                 const engine::RefVector<AdPool>& pools,
                                 const engine::RefVector<AdBidder>& bidders) {
    // The shorter init leaves _bidders alone, so calling that one directly keeps the bidders of an
    // earlier init.
    _bidders = bidders;
    return init(std::move(name), chain, pools);
}

AdBannerPage* AdBannerPage::init(std::string name, AdCheckChain* chain,
                                 const engine::RefVector<AdPool>& pools) {
    _name = std::move(name);
    _pools = pools;
    // Retain comes before release because the same chain may be passed in again.
    if (chain) chain->retain();
    if (_checkChain) _checkChain->release();
    _checkChain = chain;
    // The keys are kept in pool order and serve the auction, which matches its winner against
    // them.
    _poolItemKeys.clear();
    for (const AdPool* pool : _pools)
        for (const AdPoolItem* item : pool->getItems()) _poolItemKeys.push_back(item->getAdapterKey());
    setCurrent(nullptr);
    setSetAside(nullptr);
    if (_winningBidder) _winningBidder->release();
    _winningBidder = nullptr;
    _lastRefreshLogTime = 0;
    _firstShow = true;
    _visible = true;
    _winnerReady = false;
    return this;
}

bool AdBannerPage::checkPasses() const {
    // A page without a chain has no conditions and passes.
    return !_checkChain || _checkChain->check();
}

void AdBannerPage::setCurrent(AdAdapter* adapter) {
    // Setting the adapter that is already current must not destroy it, hence retain first.
    if (adapter) adapter->retain();
    if (_currentAdapter) _currentAdapter->release();
    _currentAdapter = adapter;
}

void AdBannerPage::setSetAside(AdAdapter* adapter) {
    if (adapter) adapter->retain();
    if (_setAsideAdapter) _setAsideAdapter->release();
    _setAsideAdapter = adapter;
}

void AdBannerPage::preload() {
    QuorvidTool::AdLog("banner::preload");
    if (!_visible || !checkPasses()) return;
    // The preloaders outlive the page when a new configuration replaces it.
    const engine::WeakRef<AdBannerPage> self(this);
    // The walk uses a copy, so a new init during a start call cannot change the vector under the
    // loop.
    const engine::RefVector<AdPool> pools = _pools;
    for (AdPool* pool : pools) {
        AdPreloader* preloader = pool->getPreloader();
        if (!preloader) continue;
        const std::string poolName = pool->getName();
        preloader->start(
            [self, poolName](engine::RefVector<AdAdapter>&) {
                AdBannerPage* page = self.get();
                if (!page) return;
                // Pool name and time in milliseconds give each finished pool a timer key of its
                // own. The timer looks the page up again, since it may go during the delay.
                char key[256];
                std::snprintf(key, sizeof key, "on_pool_preload_finished_%s_%lld", poolName.c_str(),
                              static_cast<long long>(engine::Clock::getInstance().unixTimeMillis()));
                engine::Director::getInstance()->getScheduler()->schedule(
                    [self, poolName](float) {
                        if (AdBannerPage* p = self.get()) p->_onOnePoolPreloadFinished(poolName);
                    },
                    page, 0.f, 0u, kPoolFinishedDelaySec, false, key);
            },
            nullptr);
    }
    const AdUnitReports& reports = AdUnitReports::get();
    // These reports go out on each preload that passes the checks, whatever the preloaders find
    // later.
    if (reports.adShouldShowBanner) reports.adShouldShowBanner();
    if (reports.analyticsAdShouldShow) reports.analyticsAdShouldShow(kShouldShowBanner, kBannerAdId, 0);
}

// Unlike preload, this looks at neither visibility nor the check chain and shows nothing: a
// finished pool only leads to an auction.
void AdBannerPage::preloadOnly() {
    const engine::WeakRef<AdBannerPage> self(this);
    const engine::RefVector<AdPool> pools = _pools;
    for (AdPool* pool : pools) {
        AdPreloader* preloader = pool->getPreloader();
        if (!preloader) continue;
        preloader->start(
            [self](engine::RefVector<AdAdapter>&) {
                if (AdBannerPage* page = self.get()) page->onBidPriceGetOver(lastLevelTime());
            },
            nullptr);
    }
}

void AdBannerPage::_onOnePoolPreloadFinished(const std::string& poolName) {
    QuorvidTool::Log("banner pool preload finished: %s", poolName.c_str());
    // Each pool's finish arrives here, but nothing happens while another pool's preloader is still
    // busy.
    for (const AdPool* pool : _pools)
        if (pool->getPreloader() && pool->getPreloader()->isBusy()) return;
    QuorvidTool::Log("all banner pool preload finished");
    // Showing calls out to the delegate and report hooks, which may drop the page; the reference
    // keeps it alive for the auction that follows.
    const Held<AdBannerPage> hold(this);
    // Showing comes first, so the auction weighs the bids against the banner now on screen.
    showBanner();
    onBidPriceGetOver(lastLevelTime());
}

std::vector<AdBiddable> AdBannerPage::_sortBiddableByPriceOnlyPool() const {
    std::vector<AdBiddable> candidates;
    const AdAdapterFactory* adapters = AdAdapterFactory::getInstance();
    const AdUnitReports& reports = AdUnitReports::get();
    for (const AdPool* pool : _pools)
        for (const AdPoolItem* item : pool->getItems()) {
            AdAdapter* adapter = adapters->getAdapter(item->getAdapterKey());
            // Readiness is tested here for pool adapters only; bidders are added on their price
            // and adapter alone.
            if (!adapter || !adapter->isReady()) continue;
            candidates.push_back({reports.getEcpmForAdKey(item->getAdapterKey()), adapter, false, nullptr});
        }
    appendBidders(false, &candidates);
    return sortedByPrice(std::move(candidates));
}

std::vector<AdBiddable> AdBannerPage::_sortBiddableByPriceOnlyBid() const {
    std::vector<AdBiddable> candidates;
    appendBidders(true, &candidates);
    return sortedByPrice(std::move(candidates));
}

void AdBannerPage::appendBidders(bool facebookBid, std::vector<AdBiddable>* candidates) const {
    for (AdBidder* bidder : _bidders) {
        if (!hasBidPrice(*bidder) || !bidder->adapter) continue;
        // The flag splits the bidders into two separate lists: Facebook bidders meet only in the
        // auction, the others compete with the pools for the ordinary banner.
        if ((bidder->adapter->getAdType() == AdType_Banner_Facebook_Bid) != facebookBid) continue;
        candidates->push_back({bidder->price, bidder->adapter, true, bidder});
    }
}

AdBiddable AdBannerPage::_getMaxPriceBiddable() const {
    return firstReady(_sortBiddableByPriceOnlyPool());
}

void AdBannerPage::firstShown() {
    if (!_firstShow) return;
    // Cleared before the delegate is called, so a show made from inside the callback does not
    // report a first show again. Only init sets it back.
    _firstShow = false;
    if (QuorvidDelegate* delegate = QuorvidSdk::getInstance()->getQuorvidDelegate())
        delegate->bannerFirstShowCallback();
}

AdAdapter* AdBannerPage::showBanner() {
    // A hidden page or a failed check leaves the screen as it is and answers the current adapter.
    // When no candidate is found the answer is null, although the current adapter stays in place.
    if (!_visible || !checkPasses()) return _currentAdapter;
    const AdBiddable best = _getMaxPriceBiddable();
    if (!best.adapter) return nullptr;
    const Held<AdAdapter> chosen(best.adapter);
    QuorvidTool::AdLog("banner::show_adapter: %s", chosen->getAdapterKey().c_str());
    std::string description;
    // replaceShown reads the current adapter as the one to hide and to log, so setCurrent must
    // wait until it is done.
    if (replaceShown(chosen.get(),
                     best.fromBidder ? static_cast<AdBannerShowListener*>(best.bidder) : nullptr,
                     &description))
        firstShown();
    setCurrent(chosen.get());
    QuorvidTool::AdLog("banner::showAdapter: %s", description.c_str());
    AdUtils::shared()->getBanner()->resetScheduleAutoRefresh(refreshTimeOf(chosen->getAdapterKey()));
    _visible = true;
    reportShown();
    return _currentAdapter;
}

void AdBannerPage::startGetBiddingPrice(int levelSeconds) {
    if (!checkPasses()) {
        QuorvidTool::AdLog("banner::加载Banner Bidding，条件不满足");
        return;
    }
    const engine::WeakRef<AdBannerPage> self(this);
    const engine::RefVector<AdBidder> bidders = _bidders;
    // Each answer starts an auction attempt. One that comes while another bidder is still loading
    // its price finds no winner, so the attempt after the last answer is the one that counts.
    for (AdBidder* bidder : bidders)
        bidder->requestPrice([self, levelSeconds] {
            if (AdBannerPage* page = self.get()) page->onBidPriceGetOver(levelSeconds);
        });
}

void AdBannerPage::onBidPriceGetOver(int levelSeconds) {
    AdBidder* winner = _doAuctionFacebook(levelSeconds);
    // The winner is retained before the old one is released, as both may be the same bidder. An
    // auction without a result also clears an earlier winner.
    if (winner) winner->retain();
    if (_winningBidder) _winningBidder->release();
    _winningBidder = winner;
    _winnerReady = winner != nullptr;
}

bool AdBannerPage::getHaveWinningBidder() const {
    // _winnerReady drops once the winner has been shown, so one auction win is good for one
    // showing even if the adapter still reports ready.
    return _winningBidder && _winnerReady && _winningBidder->bidState == AdBidState_Loaded &&
           _winningBidder->adapter && _winningBidder->adapter->isReady();
}

bool AdBannerPage::_isAuctionPrepareReady() const {
    for (const AdPool* pool : _pools)
        if (pool->getPreloader() && pool->getPreloader()->isBusy()) return false;
    for (const AdBidder* bidder : _bidders)
        if (bidder->bidState == AdBidState_Loading) return false;
    return true;
}

AdBidder* AdBannerPage::_doAuctionFacebook(int levelSeconds) {
    // A level time of zero or less is replaced by the default before it is used as a divisor.
    const float levelTime =
        static_cast<float>(levelSeconds > 0 ? levelSeconds : AdTimeCountUtils::kDefaultLevelTime);
    if (!_isAuctionPrepareReady()) return nullptr;
    // Held through the walk: a bidder's Java calls may answer at once.
    const engine::RefVector<AdBidder> held = _bidders;
    const std::vector<AdBiddable> bids = _sortBiddableByPriceOnlyBid();
    if (bids.empty()) return nullptr;
    // Prices are compared per second on screen. A bid of 12 over a 60-second level is worth 0.2; a
    // banner at 5 with a 50-second refresh is worth 0.1, so the bid wins. Over 120 seconds the bid
    // is also worth 0.1 and does not.
    const float bidValue = bids.front().price / levelTime;
    const AdUnitReports& reports = AdUnitReports::get();
    float bannerValue = 0.f;
    const std::vector<AdBiddable> pool = _sortBiddableByPriceOnlyPool();
    if (!pool.empty())
        bannerValue = pool.front().price / refreshTimeOf(pool.front().adapter->getAdapterKey());
    // The banner on screen counts too, even when it is not among the ready pool candidates. A
    // Facebook banner is left out, so a bid is not measured against an earlier bid.
    if (_currentAdapter && _currentAdapter->getAdType() != AdType_Banner_Facebook_Bid) {
        const float current = reports.getEcpmForAdKey(_currentAdapter->getAdKey()) /
                              refreshTimeOf(_currentAdapter->getAdapterKey());
        bannerValue = std::max(bannerValue, current);
    }
    // The comparison is strict, so a tie stays with the ordinary banner. With no banner to
    // compare, any price above zero wins.
    AdBidder* winner = bannerValue < bidValue ? bids.front().bidder : nullptr;
    for (const AdBiddable& bid : bids) {
        AdBidder* bidder = bid.bidder;
        // Only bidders whose price is fresh are told the result. A winner in another state is
        // still returned, but without notifyWin or preloadAd. With no winner, all fresh ones hear
        // a loss.
        if (bidder->bidState != AdBidState_PriceReady) continue;
        if (bidder == winner) {
            bidder->notifyWin();
            bidder->preloadAd();
        } else {
            bidder->notifyLoss();
        }
    }
    if (winner) winner->matchedAdKey = valuationKeyFor(*winner, _poolItemKeys);
    return winner;
}

void AdBannerPage::showBiddingBanner() {
    // Only the winner's existence is tested here; whether its ad is loaded and ready is what
    // getHaveWinningBidder answers.
    if (!_winningBidder) return;
    const Held<AdBidder> winner(_winningBidder);
    AdAdapter* adapter = winner->adapter;
    QuorvidTool::AdLog("banner::show_adapter: %s", adapter ? adapter->getAdapterKey().c_str() : "");
    std::string description;
    if (_currentAdapter) {
        // A Facebook banner is never set aside, so when one bidding banner follows another, the
        // ordinary banner kept earlier remains the one to return to.
        if (_currentAdapter->getAdType() != AdType_Banner_Facebook_Bid) setSetAside(_currentAdapter);
        if (_currentAdapter != adapter)
            if (AdAdapterBanner* shown = asBanner(_currentAdapter)) {
                description += "隐藏当前:" + shown->getAdapterKey() + ", ";
                shown->pauseBanner();
            }
    } else {
        // With nothing on screen there is nothing to return to, and closing will start a preload
        // instead.
        setSetAside(nullptr);
    }
    if (AdAdapterBanner* banner = asBanner(adapter)) {
        description += "展示banner广告:" + banner->getAdapterKey();
        // This must run before setCurrent, because it reports the time of the banner that is
        // leaving.
        setBannerRefreshLog();
        banner->showBanner(static_cast<AdBannerShowListener*>(winner.get()));
        _winnerReady = false;
        AdTimeCountUtils::getInstance()->setFacebookShowTime(true);
        firstShown();
    }
    setCurrent(adapter);
    QuorvidTool::AdLog("banner::showAdapter: %s", description.c_str());
    _visible = true;
    reportShown();
}

void AdBannerPage::onCloseBiddingBanner() {
    AdTimeCountUtils::getInstance()->setFacebookShowTime(false);
    if (!_setAsideAdapter) {
        preload();
        return;
    }
    // The local reference keeps the adapter alive through the calls below, in which the page's own
    // reference may be replaced.
    const Held<AdAdapter> setAside(_setAsideAdapter);
    const AdBiddable best = _getMaxPriceBiddable();
    Held<AdAdapter> chosen(setAside.get());
    // The refresh timer is restarted only when a different adapter takes over; the returning
    // banner leaves the schedule as it stands.
    if (best.adapter && best.adapter != setAside.get()) {
        chosen.reset(best.adapter);
        AdUtils::shared()->getBanner()->resetScheduleAutoRefresh(refreshTimeOf(chosen->getAdapterKey()));
    }
    QuorvidTool::AdLog("banner::show_adapter: %s", chosen->getAdapterKey().c_str());
    AdBannerShowListener* listener = nullptr;
    // An adapter that belongs to a bidder reports its showing to that bidder; one found only in a
    // pool gets no listener.
    for (AdBidder* bidder : _bidders)
        if (bidder->adapter == chosen.get()) listener = bidder;
    std::string description;
    replaceShown(chosen.get(), listener, &description);
    setCurrent(chosen.get());
    QuorvidTool::AdLog("banner::showAdapter: %s", description.c_str());
    setSetAside(nullptr);
    _visible = true;
}

// Hides the old banner unless it is the chosen one, then shows the chosen one. It does not change
// _currentAdapter; callers do that afterwards.
bool AdBannerPage::replaceShown(AdAdapter* chosen, AdBannerShowListener* listener, std::string* description) {
    if (_currentAdapter && _currentAdapter != chosen)
        if (AdAdapterBanner* shown = asBanner(_currentAdapter)) {
            *description += "隐藏当前:" + shown->getAdapterKey() + ", ";
            shown->visibleHide();
        }
    AdAdapterBanner* banner = asBanner(chosen);
    // By now the old banner is already hidden; false tells showBanner not to count a first show.
    if (!banner) return false;
    *description += "展示banner广告:" + banner->getAdapterKey();
    setBannerRefreshLog();
    banner->showBanner(listener);
    return true;
}

void AdBannerPage::visibleShow() {
    QuorvidTool::AdLog("banner::visibleShow");
    if (AdAdapterBanner* banner = asBanner(_currentAdapter)) banner->visibleShow();
    _visible = true;
}

void AdBannerPage::visibleHide() {
    if (AdAdapterBanner* banner = asBanner(_currentAdapter)) banner->visibleHide();
    // While this is false, preload and showBanner do nothing. visibleShow lifts it, and so does
    // showing or closing a bidding banner.
    _visible = false;
}

void AdBannerPage::setBannerRefreshLog() {
    const int32_t now =
        engine::clampedCast<int32_t>(AdTimeCountUtils::getInstance()->getInGameTimeTotalNow());
    // The first call only sets the starting point. If it comes at 100 with no banner up, nothing
    // is reported; a call at 150 with a banner current then reports a duration of 50, from 100 to
    // 150.
    if (_lastRefreshLogTime <= 0) _lastRefreshLogTime = now;
    if (!_currentAdapter) return;
    const AdUnitReports& reports = AdUnitReports::get();
    if (reports.bannerShowOrRefresh)
        reports.bannerShowOrRefresh(_currentAdapter->getAdKey(),
                                    reports.getEcpmForAdKey(_currentAdapter->getAdKey()),
                                    now - _lastRefreshLogTime, _lastRefreshLogTime, now);
    _lastRefreshLogTime = now;
}

}  // namespace ad
