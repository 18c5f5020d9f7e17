/*
 * Draws card items without repeats until the unlocked part of the pool is used up. getCardId
 * filters the pool by range, exclusion and unlocked skill, then picks among the items whose bit in
 * the card mark is clear. The mark is loaded at construction and stored with each pick.
 */
#include "components/Gift/RewardModule.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "SingletonRegistry.h"
#include "components/SkillsModule/SkillsModule.h"
#include "engine/base/UserDefault.h"

namespace {

std::unique_ptr<RewardModule>& instanceSlot() {
    static std::unique_ptr<RewardModule> instance;
    return instance;
}

// Items whose bit fits the stored int.
constexpr int kMarkBits = 31;

bool isMarked(int mark, ItemProp item) {
    // A mark of 5 has the bits of items 0 and 2 set.
    return (mark >> item) & 1;
}

}  // namespace

RewardModule* RewardModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new RewardModule());
        REGISTER_SINGLETON_RESET(RewardModule);
    }
    return slot.get();
}

void RewardModule::resetForTest() {
    instanceSlot().reset();
}

RewardModule::RewardModule()
    : _cardMark(engine::UserDefault::getInstance()->getIntegerForKey(kCardMarkKey, 0)) {}

ItemProp RewardModule::getCardId(const std::vector<ItemProp>& excluded) {
    if (_pool.empty()) return ItemProp_Gold;
    SkillsModule* skills = SkillsModule::getInstance();
    std::vector<ItemProp> available;
    for (ItemProp item : _pool) {
        // Keeps the shifts by item, here and in isMarked, within the int's 31 value bits.
        if (item < 0 || item >= kMarkBits) continue;
        if (std::find(excluded.begin(), excluded.end(), item) != excluded.end()) continue;
        if (skills->isSkillsUnlock(skills->itemProp2SkillType(item))) available.push_back(item);
    }
    if (available.empty()) return ItemProp_Gold;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A second pass runs on the mark just reset, where every available item but 0 is a candidate.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<ItemProp> candidates;
        for (ItemProp item : available)
            if (!isMarked(_cardMark, item)) candidates.push_back(item);
        // With items 1 and 2 available and a mark of 6, both are used up. The mark becomes 1, and
        // drawing 2 next stores 5.
        if (candidates.empty()) {
            store->setIntegerForKey(kCardMarkKey, 0);
            _cardMark = 1;
            continue;
        }
        const ItemProp picked = candidates[static_cast<size_t>(rand()) % candidates.size()];
        _cardMark |= 1 << picked;
        store->setIntegerForKey(kCardMarkKey, _cardMark);
        return picked;
    }
    // Reached when item 0 is the sole available one and already marked, since the reset mark has
    // its bit set too.
    return ItemProp_Gold;
}
