#pragma once
// The two 30-minute buffs a gift box completes: energy (gift 7, state bit 0)
// and absorb (gift 6, bit 1). They share one start time on the device clock,
// kept in stored settings, so they run on across restarts; at expiry both end
// and their gifts are locked again. Created on first use, never destroyed
// (tests reset it); engine thread only.
#include <cstdint>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class GiftBuffModule {
public:
    static constexpr const char* kTimeKey = "UserData_BuffTime";
    static constexpr const char* kStateKey = "UserData_BuffState";
    static constexpr int kDuration = 1800;
    static constexpr int kEnergyBit = 0;
    static constexpr int kAbsorbBit = 1;

    static GiftBuffModule* getInstance() {
        if (!SingletonSlot<GiftBuffModule>::exists()) REGISTER_SINGLETON_RESET(GiftBuffModule);
        return SingletonSlot<GiftBuffModule>::get();
    }
    static void resetForTest() { SingletonSlot<GiftBuffModule>::reset(); }
    GiftBuffModule();

    bool getIsEnergyBuff() const { return _energy; }
    bool getIsAbsorbBuff() const { return _absorb; }
    // Switching a buff on restarts the 30 minutes of both.
    void setIsEnergyBuff(bool on);
    void setIsAbsorbBuff(bool on);
    bool isUnlock(int bit) const { return bit >= 0 && bit < 31 && (_state >> bit) & 1; }
    bool isUnlock() const { return _state > 0; }
    void setIsUnlock(int bit, bool on);

    // The device clock, seconds since 1970.
    static int64_t getTime();
    void resetTime();
    int64_t getBufftime() const { return _startTime; }
    int getBuffDuration() const { return kDuration; }
    // Seconds left of the running buffs (0 or less: over).
    int64_t remaining() const { return _startTime + kDuration - getTime(); }
    bool isTimeOver() const { return remaining() <= 0; }
    // Ends both buffs and locks their gifts again.
    void closeTick();

private:
    bool _absorb = false;
    bool _energy = false;
    int64_t _startTime = 0;
    int _state = 0;
};
