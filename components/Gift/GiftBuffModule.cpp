/*
 * Keeps the buffs' shared start time and state bits in memory and writes their changes through to
 * UserDefault. The constructor restores them, or closes the buffs if their time has run out. After
 * that expiry is not watched here: a caller has to test isTimeOver or remaining and call
 * closeTick.
 */
#include "components/Gift/GiftBuffModule.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "components/Gift/GiftBoxModule.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {

std::string timeText(int64_t t) {
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, t);
    return text;
}

// Start times beyond this are no device clock (and would overflow the sums).
constexpr long long kLatestTime = 1LL << 40;

// The stored start time; false for a text that is no decimal number from 0 to kLatestTime.
bool parseTime(const std::string& text, int64_t& out) {
    // strtoll reports overflow through errno and does not clear it on success, so an older error
    // would otherwise reject a good text. The end pointer catches a text without digits and
    // trailing characters such as "12x".
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || end == text.c_str() || *end != '\0' || value < 0 || value > kLatestTime) return false;
    out = value;
    return true;
}

}  // namespace

GiftBuffModule::GiftBuffModule() {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string stored = store->getStringForKey(kTimeKey, "");
    if (stored.empty()) {
        resetTime();
    } else if (!parseTime(stored, _startTime)) {
        // A damaged time ends the buffs rather than running them for ever.
        engine::log("buffs: stored start time \"%s\" is no number; the buffs end", stored.c_str());
        // With a start of 0, remaining is 1800 minus the present time, far below zero, so the test
        // below takes the closing path.
        _startTime = 0;
    }
    if (isTimeOver()) {
        closeTick();
        return;
    }
    _state = store->getIntegerForKey(kStateKey, 0);
    // The flags are copies of the state bits, so _state has to be read first.
    _energy = isUnlock(kEnergyBit);
    _absorb = isUnlock(kAbsorbBit);
}

int64_t GiftBuffModule::getTime() { return engine::Clock::getInstance().unixTimeSeconds(); }

void GiftBuffModule::resetTime() {
    _startTime = getTime();
    engine::UserDefault::getInstance()->setStringForKey(kTimeKey, timeText(_startTime));
}

void GiftBuffModule::setIsUnlock(int bit, bool on) {
    // Bits 0 to 30 keep _state from going negative, which isUnlock() relies on when it tests for
    // more than 0.
    if (bit < 0 || bit >= 31) return;
    if (on)
        _state |= 1 << bit;
    else
        _state &= ~(1 << bit);
    engine::UserDefault::getInstance()->setIntegerForKey(kStateKey, _state);
}

void GiftBuffModule::setIsEnergyBuff(bool on) {
    _energy = on;
    setIsUnlock(kEnergyBit, on);
    // Energy on at 1000 and absorb on at 1600 both end at 3400. Switching a buff off leaves the
    // start time alone.
    if (on) resetTime();
}

void GiftBuffModule::setIsAbsorbBuff(bool on) {
    setIsUnlock(kAbsorbBit, on);
    _absorb = on;
    if (on) resetTime();
}

void GiftBuffModule::closeTick() {
    _state = 0;
    _energy = false;
    _absorb = false;
    GiftBoxModule* gifts = GiftBoxModule::getInstance();
    gifts->setIsUnlock(GiftBoxModule::kEnergyGift, false);
    gifts->setIsUnlock(GiftBoxModule::kAbsorbGift, false);
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(kTimeKey, "");
    store->setIntegerForKey(kStateKey, 0);
}
