/*
 * Does the bookkeeping around a full-screen ad: reports, counters and the delegate call for an
 * open, counters and a validity test for a click. Reports carry the current page's name, so
 * _currentPage has to be set before an open or a click is reported. An open resets the stopwatch,
 * a click starts it and isValidClick() reads it, in that order.
 */
#include "QuorvidAd/AdFullScreenPages.h"

#include "QuorvidAd/layer/AdAdapter.h"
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
}  // namespace

AdPage* AdFullScreenPages::getPage(const std::string& name) const {
    return AdSection::findPage(_pages, name);
}

std::string AdFullScreenPages::getCurrentShowingPageName() const {
    // The page is held weakly, so kUnknownPage also comes back once that page is gone.
    const AdPage* page = _currentPage.get();
    return page ? page->getName() : std::string(kUnknownPage);
}

std::vector<std::string> AdFullScreenPages::pageNames() const {
    std::vector<std::string> names;
    for (const AdPage* page : _pages) names.push_back(page->getName());
    return names;
}

QuorvidDelegate* AdFullScreenPages::delegate() {
    return QuorvidSdk::getInstance()->getQuorvidDelegate();
}

void AdFullScreenPages::reportShown(const AdAdapter* adapter) const {
    const std::string page = getCurrentShowingPageName();
    const AdUnitReports& reports = AdUnitReports::get();
    if (reports.adPositionShow) reports.adPositionShow(page);
    QuorvidTool::getInstance()->resetStartTime(kClickStopwatch);
    QuorvidFile::getInstance()->addTotalAdShowNum();
    // With no adapter the report gets false and an empty key.
    if (reports.displayedPlacement)
        reports.displayedPlacement(page, adapter && adapter->getAdType() == AdType_Native_Quorvid,
                                   adapter ? adapter->getAdapterKey() : std::string());
    if (QuorvidDelegate* d = delegate()) d->quorvidInterstitialAdOpen();
}

void AdFullScreenPages::sendClickReport() {
    if (const auto& report = AdUnitReports::get().sendAdVipUser) report();
}

void AdFullScreenPages::countClick() const {
    QuorvidFile* file = QuorvidFile::getInstance();
    // The click counts for the level the user is on when it is reported.
    const int level = QuorvidUserData::getInstance()->getCurLevel();
    file->setLevelAdClick(level, file->getLevelAdClick(level) + 1);
    QuorvidTool::getInstance()->setStartTime(kClickStopwatch);
    if (const auto& report = AdUnitReports::get().clickPlacement) report(getCurrentShowingPageName());
}

bool AdFullScreenPages::isValidClick() {
    // Strictly more: an interval of exactly 4 does not count as valid.
    return QuorvidTool::getInstance()->getIntervalTimeForStart(kClickStopwatch) > kValidClickSec;
}

}  // namespace ad
