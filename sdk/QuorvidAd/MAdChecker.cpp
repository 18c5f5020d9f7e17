/*
 * Holds back interstitial placements 0 and 1 by keeping, for each, the device-clock second from
 * which it may show again. check() compares the current second with that deadline, and reset()
 * moves the deadline on from now. Neither calls the other, so a caller asks check() first and
 * calls reset() when it goes ahead. Construction arms both deadlines, so both placements start out
 * waiting.
 */
#include "QuorvidAd/MAdChecker.h"

#include "QuorvidFile.h"
#include "SingletonRegistry.h"
#include "TimeModule.h"
#include "Tool/QuorvidTool.h"

namespace {
std::unique_ptr<MAdChecker>& instanceSlot() {
    static std::unique_ptr<MAdChecker> instance;
    return instance;
}

// The placements the checker paces, by their interstitial codes.
constexpr int kLevelFinishPlacement = 0;
constexpr int kOnResumePlacement = 1;
}  // namespace

MAdChecker* MAdChecker::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<MAdChecker>();
        REGISTER_SINGLETON_RESET(MAdChecker);
    }
    return slot.get();
}

void MAdChecker::resetForTest() {
    instanceSlot().reset();
}

MAdChecker::MAdChecker() {
    const int64_t now = TimeModule::getLocalTime();
    int gap = kLevelFinishGapSec;
    if (QuorvidFile::getInstance()->isFirstLaunchGame()) {
        gap = kFirstLaunchLevelFinishGapSec;
        QuorvidTool::AdLog("MAdChecker 首次启动");
    }
    // Created at second 1000, the checker opens level finish at 1120, or at 1180 on the first
    // launch; on-resume opens at 1060 either way.
    _levelFinishTime = now + gap;
    _onResumeTime = now + kResumeGapSec;
    QuorvidTool::AdLog("levelFinishGap:%d", gap);
    QuorvidTool::AdLog("ResumeGap:%d", kResumeGapSec);
}

bool MAdChecker::check(CheckerType type, int placement) {
    if (type != CheckerType_Interstitial) return true;
    if (placement == kLevelFinishPlacement) return checkForLevelFinish();
    if (placement == kOnResumePlacement) return checkForOnResume();
    return true;
}

bool MAdChecker::checkForLevelFinish() {
    const int64_t now = TimeModule::getLocalTime();
    // The deadline second itself passes: with a deadline of 1120, second 1119 is refused with 1
    // logged, and 1120 is allowed.
    if (now >= _levelFinishTime) return true;
    QuorvidTool::AdLog("levelFinishGap:%ld", static_cast<long>(_levelFinishTime - now));
    return false;
}

bool MAdChecker::checkForOnResume() {
    const int64_t now = TimeModule::getLocalTime();
    if (now >= _onResumeTime) return true;
    QuorvidTool::AdLog("ResumeGap:%ld", static_cast<long>(_onResumeTime - now));
    return false;
}

void MAdChecker::reset(CheckerType type, int placement) {
    if (type != CheckerType_Interstitial) return;
    const int64_t now = TimeModule::getLocalTime();
    if (placement == kLevelFinishPlacement) {
        _levelFinishTime = now + kLevelFinishGapSec;
        QuorvidTool::AdLog("levelFinishGap:%d", kLevelFinishGapSec);
    } else if (placement == kOnResumePlacement) {
        _onResumeTime = now + kResumeGapSec;
        QuorvidTool::AdLog("ResumeGap:%d", kResumeGapSec);
    }
}
