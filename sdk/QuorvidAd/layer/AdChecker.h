#pragma once
// One show condition of an ad page, and its three kinds: the highest level
// reached, the day since the first launch, and the gap since the last
// interstitial closed. Created autoreleased; owned by the check chain.
#include <cstdint>

#include "engine/base/Ref.h"

namespace ad {

class AdChecker : public engine::Ref {
public:
    virtual bool check() = 0;
};

class AdLevelChecker : public AdChecker {
public:
    static AdLevelChecker* create(int minLevel);
    void init(int minLevel) { _minLevel = minLevel; }
    // QuorvidFile's highest level reached is at least the minimum.
    bool check() override;
    int getMinLevel() const { return _minLevel; }

private:
    int32_t _minLevel = 0;
};

class AdLaunchDayChecker : public AdChecker {
public:
    static AdLaunchDayChecker* create(int minLaunchDay);
    void init(int minLaunchDay) { _minLaunchDay = minLaunchDay; }
    // The 24-hour period since the first launch (day 1 first) is at least the minimum.
    bool check() override;
    int getMinLaunchDay() const { return _minLaunchDay; }

private:
    int32_t _minLaunchDay = 0;
};

class AdInterstitialShowGapChecker : public AdChecker {
public:
    static AdInterstitialShowGapChecker* create(int seconds);
    void init(int seconds) { _gapMs = int64_t{seconds} * 1000; }
    // The engine's wall clock is at least the gap past the last interstitial's close.
    bool check() override;
    int64_t getGapMs() const { return _gapMs; }

private:
    int64_t _gapMs = 0;
};

}  // namespace ad
