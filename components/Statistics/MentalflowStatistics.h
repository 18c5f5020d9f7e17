#pragma once
// How tense a finished level was: relaxed, primary, middle, high or despair,
// from the moves left on a win or the board left on a failure, reported at
// game over as a gain of the band's pseudo-item. Keeps no state.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"

class MentalflowStatistics {
public:
    static MentalflowStatistics* getInstance() {
        if (!SingletonSlot<MentalflowStatistics>::exists()) REGISTER_SINGLETON_RESET(MentalflowStatistics);
        return SingletonSlot<MentalflowStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<MentalflowStatistics>::reset(); }

    // The band pseudo-items.
    static constexpr int kRelaxItem = 1019;
    static constexpr int kPrimaryItem = 1020;
    static constexpr int kMiddleItem = 1021;
    static constexpr int kHighItem = 1022;
    static constexpr int kDespairItem = 1023;

    // type: a GameOverType. Gains the first band that holds; none for a
    // restart or leaving, or when none holds. Answers the item gained, 0 for none.
    int statistics(int type) const;
    // Primary, middle or high: a failed board still within reach.
    bool isMentalflow(int type) const;
    bool relax(int type) const;
    bool mentalflowPrimary(int type) const;
    bool mentalflowMiddle(int type) const;
    bool mentalflowHigh(int type) const;
    bool despair(int type) const;
    // The level consumed an extra-moves item (6, 12 to 15, 17) or a booster (1 to 4).
    static bool isUseAddStep();
    static bool isUseSkills();
    void writeToLocal(int, int, int, int, int) const {}
};
