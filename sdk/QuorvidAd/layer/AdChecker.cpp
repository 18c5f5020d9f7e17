#include "QuorvidAd/layer/AdChecker.h"

#include "QuorvidAd/layer/AdGlobalData.h"
#include "QuorvidFile.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Clock.h"

namespace ad {

namespace {
template <class T>
T* createChecker(int value) {
    T* checker = new (std::nothrow) T();
    if (!checker) return nullptr;
    checker->init(value);
    checker->autorelease();
    return checker;
}
}  // namespace

AdLevelChecker* AdLevelChecker::create(int minLevel) {
    return createChecker<AdLevelChecker>(minLevel);
}

bool AdLevelChecker::check() {
    return QuorvidFile::getInstance()->getMaxLevel() >= _minLevel;
}

AdLaunchDayChecker* AdLaunchDayChecker::create(int minLaunchDay) {
    return createChecker<AdLaunchDayChecker>(minLaunchDay);
}

bool AdLaunchDayChecker::check() {
    return QuorvidTool::getInstance()->getIntervalDayForFirstLaunch() >= _minLaunchDay;
}

AdInterstitialShowGapChecker* AdInterstitialShowGapChecker::create(int seconds) {
    return createChecker<AdInterstitialShowGapChecker>(seconds);
}

bool AdInterstitialShowGapChecker::check() {
    const int64_t now = engine::Clock::getInstance().unixTimeMillis();
    return now - AdGlobalData::getInstance()->getLastInterstitialShowMs() >= _gapMs;
}

}  // namespace ad
