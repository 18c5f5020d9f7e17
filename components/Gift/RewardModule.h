#pragma once
// Which items have been handed out as cards: a bit a card item in the stored
// card mark ("UserData_CardMark"), and the pool the cards are drawn from.
// Nothing in the game fills the pool, so every draw answers gold; the box
// popup draws its cards itself. Created on first use.
#include <vector>

#include "core/gamedata/GameDataTypes.h"

class RewardModule {
public:
    static constexpr const char* kCardMarkKey = "UserData_CardMark";

    static RewardModule* getInstance();
    static void resetForTest();

    // A pool item not in excluded, its booster unlocked and not yet handed out
    // (its bit set and stored when drawn, the C library's generator picking);
    // once every such item was handed out the mark starts over. Gold when no
    // pool item qualifies, at once for an empty pool.
    ItemProp getCardId(const std::vector<ItemProp>& excluded);

    void setCandidatePool(std::vector<ItemProp> pool) { _pool = std::move(pool); }
    int getCardMark() const { return _cardMark; }

private:
    RewardModule();

    int _cardMark = 0;
    std::vector<ItemProp> _pool;
};
