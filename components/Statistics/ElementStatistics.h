#pragma once
// Per-level counters of the special bubbles met and used, reported at the
// level's end, and the careless-shot checks the board runs after a shot that
// popped and dropped nothing. Until the per-level counters are built it counts
// its resets and reports.
#include <string>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "components/Statistics/PerLevelReport.h"

class MBubble;

class ElementStatistics : public PerLevelReport {
public:
    static ElementStatistics* getInstance() {
        if (!SingletonSlot<ElementStatistics>::exists()) REGISTER_SINGLETON_RESET(ElementStatistics);
        return SingletonSlot<ElementStatistics>::get();
    }
    static void resetForTest() { SingletonSlot<ElementStatistics>::reset(); }

    // Careless checks on the bubble the last shot placed: on their own levels,
    // a shot landed beside the element without a neighbour of its colour adds
    // to the element's counter of the analytics dictionary.
    void iceBubbleStatistics(MBubble* placed);
    void stoneBubbleStatistics(MBubble* placed);
    void hang7Statistics(MBubble* placed);
    void caneStatistics(MBubble* placed);
    void bogSwitchStatistics(MBubble* placed);
    void attachSwitchStatistics(MBubble* placed);

    // Meteors met (built) and used (gone off) in the level.
    void alterGetMeteorNum(int n) { _meteorsMet += n; }
    void alterUseMeteorNum(int n) { _meteorsUsed += n; }
    int getMeteorNum() const { return _meteorsMet; }
    int getUseMeteorNum() const { return _meteorsUsed; }

    // The text of each careless event; kept only as the last one.
    void message(const std::string& text) { _lastMessage = text; }
    const std::string& getLastMessage() const { return _lastMessage; }

private:
    std::string _lastMessage;
    int _meteorsMet = 0;
    int _meteorsUsed = 0;
};
