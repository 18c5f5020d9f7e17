#pragma once
// Per-level counters of the special bubbles met and used, reported at the
// level's end as pseudo-item gains and uses; the careless-shot checks the
// board runs after a shot that popped and dropped nothing; the missed combos
// of the booster bar. A singleton, zeroed at every level reset.
#include <array>
#include <string>

#include "SingletonRegistry.h"
#include "common/support/SingletonSlot.h"
#include "engine/base/Types.h"

class MBubble;

// The per-level counters of kinds set up and used, in their report order.
enum ElementCounter : int {
    ElementCounter_BombGet,
    ElementCounter_BombUse,
    ElementCounter_LightningMarkGet,
    ElementCounter_LightningMarkUse,
    ElementCounter_FlashGet,
    ElementCounter_FlashUse,
    ElementCounter_ArrowGet,
    ElementCounter_ArrowUse,
    ElementCounter_MeteorGet,
    ElementCounter_MeteorUse,
    ElementCounter_ArtistGet,
    ElementCounter_ArtistUse,
    ElementCounter_StepSwitchGet,
    ElementCounter_AddOneStepUse,
    ElementCounter_SubOneStepUse,
    ElementCounter_Count,
};

class ElementStatistics {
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

    // Zeroes the counters (the level flow's reset).
    void reset() { _counters = {}; }
    // At game over: gains and uses of ids 1004 to 1007, 1015, 1016, then the
    // switches' set-up count as gains of 1017 and 1018 and their uses.
    void sendToServer() const;
    int getCount(ElementCounter counter) const { return _counters[counter]; }
    void alterGetBombNum(int n) { add(ElementCounter_BombGet, n); }
    void alterUseBombNum(int n) { add(ElementCounter_BombUse, n); }
    void alterGetLightningMarkNum(int n) { add(ElementCounter_LightningMarkGet, n); }
    void alterUseLightningMarkNum(int n) { add(ElementCounter_LightningMarkUse, n); }
    void alterGetFlashNum(int n) { add(ElementCounter_FlashGet, n); }
    void alterUseFlashNum(int n) { add(ElementCounter_FlashUse, n); }
    void alterGetArrowNum(int n) { add(ElementCounter_ArrowGet, n); }
    void alterUseArrowNum(int n) { add(ElementCounter_ArrowUse, n); }
    void alterGetMeteorNum(int n) { add(ElementCounter_MeteorGet, n); }
    void alterUseMeteorNum(int n) { add(ElementCounter_MeteorUse, n); }
    int getMeteorNum() const { return getCount(ElementCounter_MeteorGet); }
    int getUseMeteorNum() const { return getCount(ElementCounter_MeteorUse); }
    void alterGetArtistNum(int n) { add(ElementCounter_ArtistGet, n); }
    void alterUseArtistNum(int n) { add(ElementCounter_ArtistUse, n); }
    void alterGetStepSwitchNum(int n) { add(ElementCounter_StepSwitchGet, n); }
    void alterUseAddOneStepNum(int n) { add(ElementCounter_AddOneStepUse, n); }
    void alterUseSubOneStepNum(int n) { add(ElementCounter_SubOneStepUse, n); }
    // A painter's first strike: on level 141 after exactly one shot, pushed.
    void painterStatistics();
    // A bog swallowed a bubble (levels 81, 82), and a switching bog did (181, 182).
    void bogStatistics();
    void bogSwitchStatistics();
    // After a miss while the rock booster's combo streak stood at 5 or 6: a
    // reachable bomb (level 20) or wooden frame (levels 17, 18) in view was
    // passed by; at most one count a call.
    void bombMissCombo();
    void woodMissCombo();
    // Whether a shot from the shooter reaches a cell beside the bubble.
    bool isHavePath(MBubble* bubble) const;

    // The text of each careless event; kept only as the last one.
    void message(const std::string& text) { _lastMessage = text; }
    const std::string& getLastMessage() const { return _lastMessage; }

private:
    void add(ElementCounter counter, int n) { _counters[counter] += n; }

    std::array<int, ElementCounter_Count> _counters{};
    std::string _lastMessage;
};
