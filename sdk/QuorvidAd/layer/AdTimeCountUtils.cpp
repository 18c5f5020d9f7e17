/*
 * In-game time has two parts: a stored total, and the seconds since _sessionStart on the device
 * clock. A pause moves the second part into the first, and a resume restarts the second. Level and
 * banner durations are differences between two readings of the sum, so they inherit its handling
 * of pauses.
 */
#include "QuorvidAd/layer/AdTimeCountUtils.h"

#include <memory>

#include "QuorvidAd/layer/AdUnitReports.h"
#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Clock.h"
#include "engine/base/UserDefault.h"

namespace ad {

namespace {
std::unique_ptr<AdTimeCountUtils>& instanceSlot() {
    static std::unique_ptr<AdTimeCountUtils> instance;
    return instance;
}

int64_t deviceClock() {
    return engine::Clock::getInstance().unixTimeSeconds();
}
}  // namespace

AdTimeCountUtils* AdTimeCountUtils::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<AdTimeCountUtils>();
        REGISTER_SINGLETON_RESET(AdTimeCountUtils);
    }
    return slot.get();
}

void AdTimeCountUtils::destroyInstance() {
    instanceSlot().reset();
}

// With a start of 1000, a clock of 1060 gives 60 and a clock of 990 gives 0. A start of -1 means
// no session has begun.
int64_t AdTimeCountUtils::sessionSeconds(int64_t now) const {
    if (_sessionStart < 0 || now < _sessionStart) return 0;
    return now - _sessionStart;
}

void AdTimeCountUtils::setInGameTimeStart() {
    _sessionStart = deviceClock();
}

void AdTimeCountUtils::onAppPause() {
    const int64_t now = deviceClock();
    const int64_t seconds = sessionSeconds(now);
    if (_sessionStart >= 0 && now < _sessionStart)
        QuorvidTool::AdLog("AdTimeCountUtils: the clock went back %lld s in the session, nothing counted",
                           static_cast<long long>(_sessionStart - now));
    addInGameTimeTotal(seconds);
    // The banked seconds now sit in the total; leaving the old start would count them a second
    // time in getInGameTimeTotalNow.
    _sessionStart = now;
    _paused = true;
}

void AdTimeCountUtils::onAppResume() {
    // Without this check, a resume with no pause before it would move the start and lose seconds
    // not yet banked.
    if (!_paused) return;
    setInGameTimeStart();
    _paused = false;
}

int64_t AdTimeCountUtils::getInGameTimeTotal() {
    if (_inGameTotal >= 0) return _inGameTotal;
    // A missing key leaves the cached value at -1, so the caller gets 0 and the store is asked
    // again next time.
    _inGameTotal = engine::UserDefault::getInstance()->getIntegerForKey(kInGameTotalKey, -1);
    return _inGameTotal < 0 ? 0 : _inGameTotal;
}

void AdTimeCountUtils::addInGameTimeTotal(int64_t seconds) {
    // Added in 64 bits and then clamped, because the setting is stored as a 32-bit integer.
    _inGameTotal = engine::clampedCast<int32_t>(getInGameTimeTotal() + seconds);
    engine::UserDefault::getInstance()->setIntegerForKey(kInGameTotalKey, static_cast<int32_t>(_inGameTotal));
}

int64_t AdTimeCountUtils::getInGameTimeTotalNow() {
    return getInGameTimeTotal() + sessionSeconds(deviceClock());
}

void AdTimeCountUtils::setLevelStartTime() {
    _levelStartInGame = engine::clampedCast<int32_t>(getInGameTimeTotalNow());
}

void AdTimeCountUtils::countLevelStartTime() {
    // Started at 100 and ended at 142, a level stores 42; ended at 105, it keeps the previous
    // time. The result is negative when the clock is set back past the session start: with 100
    // banked and 40 s played, the level starts at 140, the later reading is 100, and -40 goes to
    // the report.
    const int32_t elapsed = engine::clampedCast<int32_t>(getInGameTimeTotalNow() - _levelStartInGame);
    if (elapsed > 5) {
        _lastLevelTime = elapsed;
    } else if (elapsed < 0) {
        if (const auto& report = AdUnitReports::get().onFacebookBannerBid) report(_levelStartInGame, elapsed);
    }
}

void AdTimeCountUtils::setFacebookShowTime(bool shown) {
    // A separate flag is needed because 0 is also a valid in-game time for a banner to start at.
    _facebookShown = shown;
    _facebookShowInGame = shown ? getInGameTimeTotalNow() : 0;
}

int32_t AdTimeCountUtils::getFacebookShowTime() {
    if (!_facebookShown) return kNoFacebookBanner;
    return engine::clampedCast<int32_t>(getInGameTimeTotalNow() - _facebookShowInGame);
}

}  // namespace ad
