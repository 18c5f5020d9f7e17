/*
 * Keeps the lives count and its refill in step with the device clock, in memory and in
 * UserDefault. Count changes from play, launch and refill go through setLife, which also refreshes
 * the top bar and the life-full notification. Refill is worked out from the stored period start in
 * updateLife, not counted tick by tick. Unlimited lives are a countdown saved with the time it was
 * saved, so restore can subtract the time spent away.
 */
#include "core/gamedata/LivesClock.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <limits>
#include <string>

#include "GameBridge.h"
#include "common/support/CustomEvents.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"

namespace {

constexpr char kKeyLife[] = "UserData_PlayerLife";
constexpr char kKeyLifeTime[] = "UserData_PlayerLifeTime";
constexpr char kKeyInfinitLifeCD[] = "InitLifeExpiredTimeCD";
constexpr char kKeyInfinitLifeCDSet[] = "InitLifeExpiredTimeCDSet";
constexpr char kLifeNotificationKey[] = "Notification_Life";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

long parseDecimal(const std::string& text) {
    return text.empty() ? 0 : std::strtol(text.c_str(), nullptr, 10);
}

}  // namespace

void LivesClock::readStored() {
    _lives = std::clamp(store()->getIntegerForKey(kKeyLife, 0), 0, kFullLives);
    _lifeTime = store()->getIntegerForKey(kKeyLifeTime, 0);
}

void LivesClock::restore() {
    // The unlimited-lives catch-up first, then the refill since the last run.
    initInfinityLifeTime();
    // The default of -1 tells a new player from one who has run down to 0 lives.
    int lives = store()->getIntegerForKey(kKeyLife, -1);
    if (lives == -1) {
        lives = kFullLives;  // a new player
    } else if (lives < 0) {
        engine::log("lives: stored count %d is negative; taken as 0", lives);
        lives = 0;
    }
    setLife(lives);
    updateLife();
}

long LivesClock::turn2Second() const {
    return static_cast<long>(engine::Clock::getInstance().unixTimeSeconds());
}

// With 3 lives and a period begun 600 seconds ago: 2 * 1800 - 600 = 3000 seconds. The start is
// read from the store, so setLifeTime must run first when a new period begins.
int LivesClock::secondsUntilFull() const {
    const long long stored = store()->getIntegerForKey(kKeyLifeTime, 0);
    // Wide: a count far above the maximum must not wrap the product.
    const long long seconds =
        (static_cast<long long>(kFullLives) - _lives) * kPeriodSeconds + stored - turn2Second();
    return static_cast<int>(std::clamp<long long>(seconds, INT_MIN, INT_MAX));
}

void LivesClock::setLife(int lives) {
    // Only a loss is refused; setting the same count still goes through and redraws the bar.
    if (!isInfinitLifeExpired() && lives < _lives) return;
    const int old = _lives;
    _lives = lives;
    // A refill period starts when the count leaves full; further losses keep its start.
    if (old == kFullLives && lives < kFullLives) setLifeTime(turn2Second());
    // The top bar redraws on it.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        CustomEvents::kTopbarInfoUpdate);
    store()->setIntegerForKey(kKeyLife, _lives);

    if (_lives < kFullLives) {
        const int delay = secondsUntilFull();
        if (delay >= 1) {
            PushNotificationInfo info;
            info.delay = delay;
            info.title = "\xE2\x9D\xA4\xEF\xB8\x8F Life is Full";
            info.body = "All lives refilled! Let's play!";
            info.key = kLifeNotificationKey;
            pushTimeInterval(info);
        }
    } else {
        cancelPendingNotificationWithKey(kLifeNotificationKey);
    }
}

void LivesClock::subLife(int n) {
    if (isInfinitLifeExpired()) setLife(_lives - n);
}

void LivesClock::setLifeTime(long seconds) {
    _lifeTime = static_cast<int>(seconds);
    store()->setIntegerForKey(kKeyLifeTime, _lifeTime);
}

void LivesClock::updateLife() {
    const long lifeTime = store()->getIntegerForKey(kKeyLifeTime, 0);
    const long now = turn2Second();
    // No period start stored yet: the clock begins now and no lives are given for the time before.
    if (lifeTime == 0) {
        setLifeTime(now);
        return;
    }
    // Truncating division: a clock set back by whole periods takes lives away.
    const long elapsed = now - lifeTime;
    if (_lives < kFullLives) {
        setLife(static_cast<int>(std::clamp<long>(_lives + elapsed / kPeriodSeconds, 0, kFullLives)));
    }
    // With 2 lives and 4000 seconds elapsed, 2 lives are added and 400 seconds remain, so the new
    // start lies 400 seconds back and the part-period is not lost.
    setLifeTime(now - elapsed % kPeriodSeconds);
}

void LivesClock::setInfinitLifeCD(int seconds) {
    _infinitLifeCD = std::max(seconds, 0);
    store()->setIntegerForKey(kKeyInfinitLifeCD, _infinitLifeCD);
    // Countdown and stamp belong together: the time left is later computed as stamp + countdown -
    // now, so a new countdown with an old stamp would come out too short.
    setInfinitLifeTimeCdSet(turn2Second());
    // The lives fill up while the countdown runs.
    if (_lives < kFullLives && _infinitLifeCD >= secondsUntilFull()) {
        cancelPendingNotificationWithKey(kLifeNotificationKey);
    }
}

void LivesClock::setInfinitLifeTimeCdSet(long seconds) {
    _infinitLifeTimeCdSet = seconds;
    store()->setStringForKey(kKeyInfinitLifeCDSet, std::to_string(seconds));
}

void LivesClock::initInfinityLifeTime() {
    const int countdown = store()->getIntegerForKey(kKeyInfinitLifeCD, 0);
    const long stamp = parseDecimal(store()->getStringForKey(kKeyInfinitLifeCDSet, ""));
    _infinitLifeCD = countdown;
    _infinitLifeTimeCdSet = stamp;
    const long now = turn2Second();
    // A countdown of 900 saved 300 seconds ago leaves 600. When the stamp is the current second or
    // lies in the future, the stored countdown is kept as it is.
    if (now - stamp >= 1) {
        const long left = std::clamp<long>(stamp + countdown - now, 0, std::numeric_limits<int>::max());
        setInfinitLifeCD(static_cast<int>(left));
    }
}

void LivesClock::onTimerIntervalPerSeconds() {
    _infinitLifeCD = std::max(_infinitLifeCD - 1, 0);
    // The countdown drops in memory on each call but is saved on the first call and then every
    // 61st, as the counter takes 60 calls to return to 0. A run that ends between saves loses
    // nothing, because the stamp accounts for the time since.
    if (_tickCounter == 0) {
        _tickCounter = 60;
        setInfinitLifeCD(_infinitLifeCD);
    } else {
        --_tickCounter;
    }
}
