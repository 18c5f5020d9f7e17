#pragma once
// Per-level counters of the special bubbles met and used, reported at the
// level's end. Until the statistics are built it counts its resets and reports.
#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "components/Statistics/PerLevelReport.h"

class ElementStatistics : public PerLevelReport {
public:
    static ElementStatistics* getInstance() {
        if (!SingletonSlot<ElementStatistics>::exists()) REGISTER_SINGLETON_RESET(ElementStatistics);
        return SingletonSlot<ElementStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<ElementStatistics>::reset(); }
};
