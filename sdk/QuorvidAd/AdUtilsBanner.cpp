/*
 * Keeps one banner page refreshed by a repeating timer and swaps it with a bidding banner at level
 * starts. Reading the section builds the pages, starts the first preload with its timer and sends
 * the first price query. At a level start a ready winner leads to the bidding banner, which pauses
 * the timer; otherwise the close path asks for new prices and may resume it. The timer's paused
 * state is what links the two paths, so other code that pauses or resumes this target would change
 * which banner is brought back.
 */
#include "QuorvidAd/AdUtilsBanner.h"

#include "QuorvidAd/layer/AdTimeCountUtils.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

namespace ad {

namespace {
constexpr const char* kBannerPage = "banner";
constexpr int kShouldShowBanner = 1;

// Null when no director exists, so teardown does not create one. Callers test the result directly
// or through isRefreshScheduled and timersPaused, which are false without a scheduler.
engine::Scheduler* scheduler() {
    engine::Director* director = engine::Director::getInstanceIfCreated();
    return director ? director->getScheduler() : nullptr;
}
}  // namespace

AdUtilsBanner::AdUtilsBanner() {
    QuorvidTool::AdLog("AdUtilsBanner");
}

AdUtilsBanner::~AdUtilsBanner() {
    if (engine::Scheduler* s = scheduler()) s->unscheduleAllForTarget(this);
    engine::safeRelease(_page);
    engine::safeRelease(_checkChain);
}

void AdUtilsBanner::init(const json11::Json& banners, int interval) {
    _bannerInterval = interval;
    engine::safeRelease(_page);
    _section.read(banners, AdShowType_Banner);
    for (const auto& [name, pageObject] : banners["pages"].object_items()) {
        engine::RefVector<AdPool> pools;
        engine::RefVector<AdBidder> bidders;
        _section.tablesForPage(pageObject["pools"], false, pools, bidders);
        AdCheckChain* chain = AdCheckChain::create();
        if (!chain) continue;
        chain->initForBannerPage(pageObject["ctrl"].object_items());
        AdBannerPage* page = AdBannerPage::create();
        if (!page) continue;
        page->init(name, chain, pools, bidders);
        chain->retain();
        engine::safeRelease(_checkChain);
        _checkChain = chain;
        if (name == kBannerPage) {
            // The page is autoreleased, so it is retained to outlast this call; pages under other
            // names are built but not kept here.
            page->retain();
            _page = page;
        }
    }
    if (!_page) engine::log("ad configuration: the banners name no page \"banner\"; no banner shows");
    preload();
    startGetBiddingPrice(0);
}

void AdUtilsBanner::preload() {
    if (_page) _page->preload();
    _scheduleAutoRefresh(static_cast<float>(_bannerInterval));
}

void AdUtilsBanner::resetScheduleAutoRefresh(float seconds) {
    _scheduleAutoRefresh(seconds);
}

void AdUtilsBanner::_scheduleAutoRefresh(float seconds) {
    QuorvidTool::AdLog("banner::更换完成重置刷新时间==: %0.2f", seconds);
    engine::Scheduler* s = scheduler();
    if (!s) return;
    // The old timer goes first, so the key has one timer and its count starts anew: a call 20
    // seconds into a 50 second interval means 50 more seconds of waiting, not 30.
    s->unschedule(kRefreshTimerKey, this);
    s->schedule(
        [this, seconds](float) {
            // The timer is started even when there is no page; its ticks then do nothing.
            if (!_page) return;
            QuorvidTool::AdLog("banner::定时器被触发: %0.2f", seconds);
            onRefreshTick();
        },
        this, seconds, engine::Scheduler::REPEAT_FOREVER, 0.f, false, kRefreshTimerKey);
}

void AdUtilsBanner::onRefreshTick() {
    if (_page) _page->preload();
}

bool AdUtilsBanner::isRefreshScheduled() const {
    engine::Scheduler* s = scheduler();
    return s && s->isScheduled(kRefreshTimerKey, this);
}

bool AdUtilsBanner::timersPaused() const {
    engine::Scheduler* s = scheduler();
    return s && s->isTargetPaused(this);
}

bool AdUtilsBanner::checkPasses() const {
    // Without a chain there are no conditions to fail, so the check counts as passed.
    return !_checkChain || _checkChain->check();
}

void AdUtilsBanner::visibleShow() {
    if (_page) {
        QuorvidTool::AdLog("banner::set banner visible show");
        _page->visibleShow();
    }
    _visible = true;
}

void AdUtilsBanner::visibleHide() {
    if (_page) {
        QuorvidTool::AdLog("banner::set banner visible hide");
        _page->visibleHide();
    }
    _visible = false;
}

void AdUtilsBanner::startGetBiddingPrice(int levelSeconds) {
    if (_priceQuery) _priceQuery(levelSeconds);
    if (!_page) return;
    QuorvidTool::AdLog("banner::start get bidding price");
    _page->startGetBiddingPrice(levelSeconds);
}

bool AdUtilsBanner::getBiddingIsReady() const {
    return _page && _page->getHaveWinningBidder();
}

void AdUtilsBanner::onLevelStartDoFacebookBanner() {
    if (getBiddingIsReady())
        showBiddingBanner();
    else
        onCloseBiddingBanner();
}

void AdUtilsBanner::showBiddingBanner() {
    // The limit itself is still too early: a show time of 30 returns here, 31 goes on.
    if (AdTimeCountUtils::getInstance()->getFacebookShowTime() <= kBiddingBannerLeastSec) return;
    if (!_page || !_page->getisBannerVisible() || !checkPasses()) return;
    QuorvidTool::AdLog("banner::pause refresh banner");
    // Pausing instead of unscheduling keeps the timer for later, and onCloseBiddingBanner reads
    // the paused state as the sign that a normal banner is waiting to return.
    if (isRefreshScheduled()) scheduler()->pauseTarget(this);
    QuorvidTool::AdLog("banner::show Bidding Banner");
    if (const auto& shouldShow = AdUnitReports::get().analyticsAdShouldShow)
        shouldShow(kShouldShowBanner, kBannerPage, 0);
    _page->showBiddingBanner();
    _page->preloadOnly();
}

void AdUtilsBanner::onCloseBiddingBanner() {
    QuorvidTool::AdLog("banner::start get bidding price -close bidding");
    // Asked before the conditions below, so new prices are sought even when there is no bidding
    // banner to take down.
    startGetBiddingPrice(AdTimeCountUtils::getInstance()->getLastLevelTime());
    // Both must hold to go on: a paused timer and a show time above the limit. With the timer
    // paused at 30 seconds the bidding banner stays; at 31 the normal one can return.
    if (!timersPaused() || AdTimeCountUtils::getInstance()->getFacebookShowTime() <= kBiddingBannerLeastSec)
        return;
    if (!_page || !_page->getisBannerVisible() || !checkPasses()) return;
    QuorvidTool::AdLog("banner::resume refresh banner");
    scheduler()->resumeTarget(this);
    QuorvidTool::AdLog("banner::onClose Bidding Banner");
    _page->onCloseBiddingBanner();
}

std::vector<AdPoolItem*> AdUtilsBanner::getAllPoolMap() const {
    std::vector<AdPoolItem*> items;
    for (AdPoolItem* item : _section.getItemsByWeight()) {
        // The returned vector holds bare pointers, so without this extra reference a later read of
        // the section could free an item the caller still uses.
        item->retain();
        items.push_back(item);
    }
    return items;
}

}  // namespace ad
