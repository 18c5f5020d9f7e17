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
    // Whether the board is close to finished: its lowest bubble row is at most
    // 10 and, in a normal level, 1 target is left with 1 to 60 bubbles, 2 with
    // 1 to 45 or 3 with 1 to 30; in a no-buddy level 1 to 30 bubbles are left.
    // Never in a ghost level.
    bool isMentalflow(int) const;
};
