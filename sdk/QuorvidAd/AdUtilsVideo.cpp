/*
 * Runs rewarded-video shows and keeps the reward apart from the close. showVideo() stores two
 * callbacks and passes this object to the page as listener; a reward report spends the first, a
 * close or a cancelled reward spends the second. Shows that never open are routed through the
 * cancel path, so the caller still hears a close. Each callback is taken out of its member before
 * it runs, which makes repeated reports harmless and lets a callback start the next show.
 */
#include "QuorvidAd/AdUtilsVideo.h"

#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidDelegate.h"
#include "QuorvidFile.h"
#include "Tool/QuorvidTool.h"

namespace ad {

AdUtilsVideo* AdUtilsVideo::create() {
    AdUtilsVideo* manager = new (std::nothrow) AdUtilsVideo();
    if (!manager) return nullptr;
    manager->autorelease();
    return manager;
}

AdUtilsVideo::AdUtilsVideo() {
    QuorvidTool::AdLog("AdUtilsVideo");
}

// Unregisters from both factories, so that no unit or bidder keeps a pointer to a destroyed
// listener. A factory that was never created is not created here.
AdUtilsVideo::~AdUtilsVideo() {
    if (AdAdapterFactory* adapters = AdAdapterFactory::getInstanceIfCreated())
        adapters->forgetListener(static_cast<AdVideoShowListener*>(this));
    if (AdBidderFactory* bidders = AdBidderFactory::getInstanceIfCreated())
        bidders->forgetListener(static_cast<AdVideoShowListener*>(this));
    QuorvidTool::AdLog("~AdUtilsVideo");
}

// Passes false to readPages(), so house ads are not passed over here, whatever the state of the
// interstitials.
void AdUtilsVideo::init(const json11::Json& section) {
    _pages.clear();
    _section.read(section, AdShowType_Video);
    _pages = _section.readPages(section, false);
}

bool AdUtilsVideo::hasVideo(const std::string& name) {
    AdPage* page = getPage(name);
    return page && page->isReady();
}

// Unlike the interstitial manager, this does not look at _showing, so a page can load its next
// video while one is on screen.
void AdUtilsVideo::preload(const std::string& name, const std::function<void()>& onLoaded) {
    if (AdPage* page = getPage(name)) page->preload(onLoaded);
}

void AdUtilsVideo::preloadAllPages() {
    for (const std::string& name : pageNames()) preload(name, nullptr);
}

void AdUtilsVideo::showVideo(const std::string& name, const std::function<void()>& onReward,
                             const std::function<void()>& onClose) {
    QuorvidTool::AdLog("AdUtilsVideo::展示奖励视频");
    if (_showing) {
        QuorvidTool::AdLog("AdUtilsVideo::目前游戏已经有插屏广告在展示");
        return;
    }
    // Everything is stored before the page is called, since a show with nothing ready ends inside
    // showVideo() and needs the close callback and the raised flag by then.
    _rewardCallback = onReward;
    _closeCallback = onClose;
    _showing = true;
    AdUtils::setAdShowingVideo(true);
    AdPage* page = getPage(name);
    _currentPage = page;
    if (!page) {
        endUnshown("no page " + name);
        return;
    }
    // Retained for the call: a callback run inside it may lead to init(), which clears _pages.
    page->retain();
    page->showVideo(this);
    page->release();
}

void AdUtilsVideo::clearShowing() {
    _showing = false;
    AdUtils::setAdShowingVideo(false);
}

// Spends the close callback. When a cancelled reward is followed by a closed event, the first runs
// the callback and the second finds it empty.
void AdUtilsVideo::runClose() {
    std::function<void()> close = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (close) close();
}

void AdUtilsVideo::onVideoAdShown(AdAdapter* adapter) {
    QuorvidTool::AdLog("AdUtilsVideo::ad shown: %s", adapter ? adapter->getAdapterKey().c_str() : "");
    reportShown(adapter);
}

void AdUtilsVideo::onVideoAdRewardGot(AdAdapter*) {
    clearShowing();
    // One reward a show: a repeated report grants nothing more.
    std::function<void()> reward = std::move(_rewardCallback);
    // Emptied before the reward runs, so a show started from within it keeps the reward callback
    // it stores.
    _rewardCallback = nullptr;
    if (reward) reward();
}

// The reward is dropped before the close callback runs: a late report pays nothing, and a show
// started by that callback does not lose its own reward.
void AdUtilsVideo::onVideoAdRewardCanceled(AdAdapter*) {
    clearShowing();
    _rewardCallback = nullptr;
    runClose();
}

void AdUtilsVideo::endUnshown(const std::string& reason) {
    QuorvidTool::AdLog("AdUtilsVideo::show failed: %s", reason.c_str());
    onVideoAdRewardCanceled(nullptr);
}

void AdUtilsVideo::onVideoAdClosed(AdAdapter* adapter) {
    // The page closes with no unit when nothing was ready: nothing opened.
    if (!adapter) {
        endUnshown("nothing ready on " + getCurrentShowingPageName());
        return;
    }
    // The reward callback is not cleared on this path, so a reward reported after the close is
    // still paid, until the next showVideo() replaces it.
    clearShowing();
    runClose();
    AdConditionGameResume::shared()->houseAdShowing = false;
    if (isValidClick()) QuorvidFile::getInstance()->addTotalInterstitialAdValidClickNum();
    if (QuorvidDelegate* d = delegate()) d->quorvidInterstitialAdClose();
}

void AdUtilsVideo::onVideoAdClicked(AdAdapter*) {
    // No click counter of the file is raised for a video.
    reportClicked([] {});
}

}  // namespace ad
