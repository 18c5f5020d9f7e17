/*
 * Turns a game placement into the page name the ad manager knows and asks the manager's
 * interstitial or video side by that name. An interstitial request first passes the checker and
 * restarts the gap, then updates the stored window counters if an ad is ready, and only then
 * reaches the manager. When the manager reports an ad shown, the lifetime count and eCPM sum grow.
 * Those counters are kept in UserDefault, while the request and preload counts and the remove-ads
 * flag live in memory only.
 */
#include "QuorvidAd/MAdUtils.h"

#include <cstdint>
#include <map>

#include "GameBridge.h"
#include "QuorvidAd/AdUtils.h"
#include "QuorvidAd/MAdChecker.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "SingletonRegistry.h"
#include "TimeModule.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

bool MAdUtils::showRemoveAds = false;
int MAdUtils::s_showRequests = 0;
// Constant-initialised, so a registration from any static initialiser holds.
MAdUtils::EcpmSumReceiver MAdUtils::s_ecpmSumReceiver = nullptr;
REGISTER_STATIC_STATE_RESET(MAdUtils);

namespace {
std::map<int, int>& interstitialPreloads() {
    static std::map<int, int> counts;
    return counts;
}

std::map<int, int>& videoPreloads() {
    static std::map<int, int> counts;
    return counts;
}

// Looks up with find, so asking about a placement never preloaded answers 0 without adding an
// entry.
int countOf(const std::map<int, int>& counts, int placement) {
    const auto it = counts.find(placement);
    return it == counts.end() ? 0 : it->second;
}

// The remove-ads offer comes after the second and the sixth ready interstitial of a window.
bool raisesRemoveAds(int countBefore) {
    // The argument is the count before the current ad is added: 1 means this ad is the second, 5
    // that it is the sixth.
    return countBefore == 1 || countBefore == 5;
}
}  // namespace

std::string MAdUtils::getAdInterstitialName(const AdInterstitial& placement) {
    switch (placement) {
        case AdInterstitial_LevelFinish:
            return "I-LevelFinish";
        case AdInterstitial_OnResume:
            return "I-OnResume";
        default:
            return std::string();
    }
}

std::string MAdUtils::getAdVideoName(const AdVideo& placement) {
    static const char* const kNames[] = {"V-LevelStartReward", "AddLife",      "Shop", "V-LevelInAddBalls",
                                         "V-LevelFailRevival", "V-MapAddCoins"};
    // The enum value is the index, so the order of kNames must follow AdVideo. The range check
    // keeps a value such as -1 or 6 from reading outside the table.
    if (placement < 0 || placement >= static_cast<int>(sizeof(kNames) / sizeof(kNames[0])))
        return std::string();
    return kNames[placement];
}

bool MAdUtils::isHasInterstitial(const AdInterstitial& placement) {
    ad::AdUtilsInterstitial* interstitials = ad::AdUtils::shared()->getInterstitial();
    return interstitials && interstitials->isReady(getAdInterstitialName(placement));
}

void MAdUtils::preloadInterstitial(const AdInterstitial& placement) {
    // Counted before the manager is looked up, so the count rises even when there is no manager to
    // preload.
    ++interstitialPreloads()[placement];
    if (ad::AdUtilsInterstitial* interstitials = ad::AdUtils::shared()->getInterstitial())
        interstitials->preload(getAdInterstitialName(placement));
}

int MAdUtils::getInterstitialPreloadCount(const AdInterstitial& placement) {
    return countOf(interstitialPreloads(), placement);
}

void MAdUtils::countReadyInterstitial() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // Only a 0 becomes 1; any other stored status is left as it is.
    if (settings->getIntegerForKey(kFreeGoldPopStatusKey, 0) == 0)
        settings->setIntegerForKey(kFreeGoldPopStatusKey, 1);
    const int64_t now = TimeModule::getLocalTime();
    // A window runs from its stored start, not from midnight: with a start of 1000, second 87399
    // still belongs to it and 87400 opens a new one. The new window starts at the ad that opened
    // it.
    if (now - settings->getIntegerForKey(kInterstitialWindowKey, 0) > kWindowSec) {
        settings->setIntegerForKey(kInterstitialTimesKey, 0);
        // Kept as an int of seconds: a clock outside its range is held at the edge.
        settings->setIntegerForKey(kInterstitialWindowKey, engine::clampedCast<int>(now));
    }
    // Read after the possible reset above, so the ad that opens a window sees 0 and stores 1.
    const int before = settings->getIntegerForKey(kInterstitialTimesKey, 0);
    settings->setIntegerForKey(kInterstitialTimesKey, before + 1);
    if (raisesRemoveAds(before)) showRemoveAds = true;
}

void MAdUtils::showInterstitial(const AdInterstitial& placement, const std::function<void()>& done) {
    // Counted ahead of the pacing check, so requests turned away by the gap are included.
    ++s_showRequests;
    const std::string name = getAdInterstitialName(placement);
    MAdChecker* checker = MAdChecker::getInstance();
    if (!checker->check(MAdChecker::CheckerType_Interstitial, placement)) {
        engine::log("interstitial %s: within its gap, not asked", name.c_str());
        return;
    }
    // The gap restarts whether or not an ad then shows.
    checker->reset(MAdChecker::CheckerType_Interstitial, placement);
    ad::AdUtilsInterstitial* interstitials = ad::AdUtils::shared()->getInterstitial();
    if (!interstitials) return;
    const bool ready = interstitials->isReady(name);
    engine::log("interstitial %s: asked for, %s", name.c_str(), ready ? "ready" : "none ready");
    // Counted before the show is asked for, so this is a tally of ready ads; ads that really
    // opened are counted in onInterstitialShown.
    if (ready) countReadyInterstitial();
    // Asked even when not ready: the manager answers the close callback itself.
    interstitials->show(name, done, [](std::string adKey) { onInterstitialShown(adKey); });
    buglyLog("showInterstitial:" + name);
}

void MAdUtils::onInterstitialShown(const std::string& adKey) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    const int times = settings->getIntegerForKey(kShownTimesKey, 0) + 1;
    settings->setIntegerForKey(kShownTimesKey, times);
    const float sum =
        settings->getFloatForKey(kShownEcpmSumKey, 0.f) + ad::AdUnitReports::get().getEcpmForAdKey(adKey);
    settings->setFloatForKey(kShownEcpmSumKey, sum);
    engine::log("interstitial shown: %s, %d shown, eCPM sum %f", adKey.c_str(), times, sum);
    // Tested for equality so that the sum is reported once: the count is stored and grows by one a
    // show, so later shows and later runs go past 5 without reporting again.
    if (times != kEcpmSumShow) return;
    // Truncated toward zero; a sum too large for an int is held at its edge, one not a number reads 0.
    const int value = engine::clampedCast<int>(sum * 1000.f);
    // A sum of 0.0123 becomes 12.3 and is reported as 12.
    engine::log("first %d interstitials' eCPM sum x1000: %d", kEcpmSumShow, value);
    if (s_ecpmSumReceiver) s_ecpmSumReceiver(value);
}

bool MAdUtils::setFirstEcpmSumReceiver(EcpmSumReceiver receiver) {
    s_ecpmSumReceiver = receiver;
    // The constant answer lets a registration be written as the initialiser of a static bool,
    // which runs it before main.
    return true;
}

bool MAdUtils::hasVideo(const AdVideo& placement) {
    const std::string name = getAdVideoName(placement);
    if (!MAdChecker::getInstance()->check(MAdChecker::CheckerType_Video, placement)) {
        QuorvidTool::AdLog("MAdChecker:%s 不满足条件", name.c_str());
        return false;
    }
    ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo();
    return videos && videos->hasVideo(name);
}

void MAdUtils::preloadVideo(const AdVideo& placement) {
    ++videoPreloads()[placement];
    if (ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo())
        videos->preload(getAdVideoName(placement), nullptr);
}

int MAdUtils::getVideoPreloadCount(const AdVideo& placement) {
    return countOf(videoPreloads(), placement);
}

void MAdUtils::showVideo(const AdVideo& placement, const std::function<void()>& onReward,
                         const std::function<void()>& onClose) {
    const std::string name = getAdVideoName(placement);
    QuorvidTool::AdLog("showVideo :%s", name.c_str());
    MAdChecker* checker = MAdChecker::getInstance();
    if (!checker->check(MAdChecker::CheckerType_Video, placement)) {
        QuorvidTool::AdLog("showVideo MAdChecker:%s 不满足条件", name.c_str());
        return;
    }
    checker->reset(MAdChecker::CheckerType_Video, placement);
    ad::AdUtilsVideo* videos = ad::AdUtils::shared()->getVideo();
    if (!videos) return;
    // The reward reaches the caller only through the manager's reward callback, once a show.
    videos->showVideo(name, onReward, onClose);
    buglyLog("showVideo:" + name);
}

// Clears what lives in memory. The stored settings stay, and so does the eCPM receiver, since a
// static initialiser that set it would not run a second time.
void MAdUtils::resetForTest() {
    showRemoveAds = false;
    s_showRequests = 0;
    interstitialPreloads().clear();
    videoPreloads().clear();
}
