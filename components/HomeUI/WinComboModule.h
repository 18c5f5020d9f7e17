#pragma once
// The win streak: the count of levels won in a row, stored under
// "UserData_ContinuousSuccessCnt". Only the developer console writes it (and
// only once the bonus is unlocked); every display clamps it to 3. Created on
// first use, never destroyed; engine thread.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class WinComboModule {
public:
    static constexpr const char* kKeyCount = "UserData_ContinuousSuccessCnt";
    // The most steps any display shows.
    static constexpr int kMaxShown = 3;

    static WinComboModule* getInstance() {
        if (!SingletonSlot<WinComboModule>::exists()) REGISTER_SINGLETON_RESET(WinComboModule);
        return SingletonSlot<WinComboModule>::get();
    }
    static void resetForTest() { SingletonSlot<WinComboModule>::reset(); }
    bool init() { return true; }

    int getContinuousSuccessCntSaveData() const { return _saved; }
    // Makes sure the bonus layer exists, then stores count only while the
    // bonus is unlocked (newest level above 10 and being played).
    void setContinuousSuccessCntSaveData(int count);

    // The copy the out-of-moves offer reads; nothing in the game writes it.
    int getTempContinuousSuccessCnt() const { return _temp; }
    void setTempContinuousSuccessCnt(int count) { _temp = count; }

private:
    friend class SingletonSlot<WinComboModule>;
    WinComboModule();

    int _saved = 0;
    int _temp = 0;
};
