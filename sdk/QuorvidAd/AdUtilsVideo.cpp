#include "QuorvidAd/AdUtilsVideo.h"

#include <new>

#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/AdUtilsInterstitial.h"
#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdConditionGameResume.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidDelegate.h"
#include "QuorvidFile.h"
#include "QuorvidSdk.h"
#include "QuorvidUserData.h"
#include "Tool/QuorvidTool.h"

namespace ad {

namespace {
constexpr const char* kClickStopwatch = "StatisticsAdClickedTimeSec";
constexpr int kValidClickSec = 4;

QuorvidDelegate* delegate() {
    return QuorvidSdk::getInstance()->getQuorvidDelegate();
}
}  // namespace

AdUtilsVideo* AdUtilsVideo::create() {
    AdUtilsVideo* manager = new (std::nothrow) AdUtilsVideo();
    if (!manager) return nullptr;
    manager->autorelease();
    return manager;
}

AdUtilsVideo::AdUtilsVideo() {
    QuorvidTool::AdLog("AdUtilsVideo");
}

AdUtilsVideo::~AdUtilsVideo() {
    if (AdAdapterFactory* adapters = AdAdapterFactory::getInstanceIfCreated())
        adapters->forgetListener(static_cast<AdVideoShowListener*>(this));
    if (AdBidderFactory* bidders = AdBidderFactory::getInstanceIfCreated())
        bidders->forgetListener(static_cast<AdVideoShowListener*>(this));
    QuorvidTool::AdLog("~AdUtilsVideo");
}

void AdUtilsVideo::init(const json11::Json& section) {
    _pages.clear();
    _section.read(section, AdShowType_Video);
    _pages = _section.readPages(section, false);
}

AdPage* AdUtilsVideo::getPage(const std::string& name) const {
    return AdSection::findPage(_pages, name);
}

bool AdUtilsVideo::hasVideo(const std::string& name) {
    AdPage* page = getPage(name);
    return page && page->isReady();
}

void AdUtilsVideo::preload(const std::string& name, const std::function<void()>& onLoaded) {
    if (AdPage* page = getPage(name)) page->preload(onLoaded);
}

void AdUtilsVideo::preloadAllPages() {
    std::vector<std::string> names;
    for (const AdPage* page : _pages) names.push_back(page->getName());
    for (const std::string& name : names) preload(name, nullptr);
}

void AdUtilsVideo::showVideo(const std::string& name, const std::function<void()>& onReward,
                             const std::function<void()>& onClose) {
    QuorvidTool::AdLog("AdUtilsVideo::展示奖励视频");
    if (_showing) {
        QuorvidTool::AdLog("AdUtilsVideo::目前游戏已经有插屏广告在展示");
        return;
    }
    _rewardCallback = onReward;
    _closeCallback = onClose;
    _showing = true;
    AdUtils::setAdShowingVideo(true);
    AdPage* page = getPage(name);
    _currentPage = page;
    if (!page) {
        QuorvidTool::AdLog("adpage:%s:展示视频：无广告可展示", name.c_str());
        onVideoAdClosed(nullptr);
        return;
    }
    page->retain();
    page->showVideo(this);
    page->release();
}

std::string AdUtilsVideo::getCurrentShowingPageName() const {
    const AdPage* page = _currentPage.get();
    return page ? page->getName() : std::string(AdUtilsInterstitial::kUnknownPage);
}

void AdUtilsVideo::clearShowing() {
    _showing = false;
    AdUtils::setAdShowingVideo(false);
}

void AdUtilsVideo::runClose() {
    std::function<void()> close = std::move(_closeCallback);
    _closeCallback = nullptr;
    if (close) close();
}

void AdUtilsVideo::onVideoAdShown(AdAdapter* adapter) {
    QuorvidTool::AdLog("AdUtilsVideo::ad shown: %s", adapter ? adapter->getAdapterKey().c_str() : "");
    const std::string page = getCurrentShowingPageName();
    const AdUnitReports& reports = AdUnitReports::get();
    if (reports.adPositionShow) reports.adPositionShow(page);
    QuorvidTool::getInstance()->resetStartTime(kClickStopwatch);
    QuorvidFile::getInstance()->addTotalAdShowNum();
    if (reports.displayedPlacement)
        reports.displayedPlacement(page, adapter && adapter->getAdType() == AdType_Native_Quorvid,
                                   adapter ? adapter->getAdapterKey() : std::string());
    if (QuorvidDelegate* d = delegate()) d->quorvidInterstitialAdOpen();
}

void AdUtilsVideo::onVideoAdRewardGot(AdAdapter*) {
    clearShowing();
    // One reward a show: a repeated report grants nothing more.
    std::function<void()> reward = std::move(_rewardCallback);
    _rewardCallback = nullptr;
    if (reward) reward();
}

void AdUtilsVideo::onVideoAdRewardCanceled(AdAdapter*) {
    clearShowing();
    _rewardCallback = nullptr;
    runClose();
}

void AdUtilsVideo::onVideoAdClosed(AdAdapter*) {
    clearShowing();
    runClose();
    AdConditionGameResume::shared()->houseAdShowing = false;
    if (QuorvidTool::getInstance()->getIntervalTimeForStart(kClickStopwatch) > kValidClickSec)
        QuorvidFile::getInstance()->addTotalInterstitialAdValidClickNum();
    if (QuorvidDelegate* d = delegate()) d->quorvidInterstitialAdClose();
}

void AdUtilsVideo::onVideoAdClicked(AdAdapter*) {
    QuorvidFile* file = QuorvidFile::getInstance();
    const int level = QuorvidUserData::getInstance()->getCurLevel();
    file->setLevelAdClick(level, file->getLevelAdClick(level) + 1);
    QuorvidTool::getInstance()->setStartTime(kClickStopwatch);
    if (const auto& report = AdUnitReports::get().clickPlacement) report(getCurrentShowingPageName());
    // After the click is counted, which the click report's threshold reads.
    if (const auto& report = AdUnitReports::get().sendAdVipUser) report();
}

}  // namespace ad
