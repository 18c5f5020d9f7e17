#pragma once
// The close-to-finished state of the board, counted per level end.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class MentalflowStatistics {
public:
    static MentalflowStatistics* getInstance() {
        if (!SingletonSlot<MentalflowStatistics>::exists()) REGISTER_SINGLETON_RESET(MentalflowStatistics);
        return SingletonSlot<MentalflowStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<MentalflowStatistics>::reset(); }

    // type: a GameOverType.
    void statistics(int) {}
    bool isMentalflow(int) const { return false; }
};
