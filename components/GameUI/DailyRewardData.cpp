/*
 * Keeps a drawn day as a stored debt until the inventory has settled it. recordDraw writes the
 * streak step, the week's cards and the debt together and takes all of it back if the flush fails;
 * settleOwedDraw later turns the debt into a pending reward and clears it. The won list is held in
 * memory beside its stored text, so a change has to reach both. Day changes are found on demand:
 * isReady runs checkReset before it looks at the taken flag.
 */
#include "DailyRewardData.h"

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ConfigUtils.h"
#include "SingletonRegistry.h"
#include "TimeModule.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"

namespace {
// The static lives inside the function, so the slot is built at its first use, whatever order the
// files' initializers run in.
std::unique_ptr<DailyRewardData>& instanceSlot() {
    static std::unique_ptr<DailyRewardData> instance;
    return instance;
}
engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
constexpr int kUnlimitedLifeItem = 10;
// What a day's draw can hold: three cards of items 1 to 10, at most 30
// minutes of unlimited lives (in seconds) on one.
constexpr size_t kMostCards = 3;
// The bound applies to every card whatever its item: 10-1800 passes, and 10-1801 is refused.
constexpr int kMostOfACard = 30 * 60;

// Expects counts in inventory units, as the owed text holds them. An empty list fails too, so a
// key without cards pays nothing.
bool isSoundDraw(const DailyRewardData::PairList& goods) {
    if (goods.empty() || goods.size() > kMostCards) return false;
    for (const auto& [id, count] : goods)
        if (id < 1 || id > kUnlimitedLifeItem || count < 1 || count > kMostOfACard) return false;
    return true;
}
constexpr int64_t kDay = 86400;

// The longest 64-bit value has 20 characters with its sign, so 32 bytes hold it and the
// terminator.
std::string timeText(int64_t seconds) {
    char text[32];
    std::snprintf(text, sizeof(text), "%" PRId64, seconds);
    return text;
}

void settleAtLoad(ItemModule& inventory) {
    if (DailyRewardData::settleOwedDraw(inventory))
        engine::log("daily draw: the cards owed since an earlier run are paid");
}

// The constant exists for its initializer, which registers the settlement during static
// initialization.
const bool kLoadSettlement = ItemModule::addLoadSettlement(&settleAtLoad);
}  // namespace

DailyRewardData* DailyRewardData::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<DailyRewardData>();
        REGISTER_SINGLETON_RESET(DailyRewardData);
        slot->init();
    }
    return slot.get();
}

// The next getInstance builds a new object from the stored text; pointers taken before this call
// dangle.
void DailyRewardData::resetForTest() { instanceSlot().reset(); }

bool DailyRewardData::init() {
    _items.clear();
    const std::string text = store()->getStringForKey(kItemsKey, "");
    if (!text.empty()) ConfigUtils::split2pairList(text, _items, ';', '-');
    return true;
}

void DailyRewardData::saveData(int id, int count) {
    _items.emplace_back(id, count);
    store()->setStringForKey(kItemsKey, ConfigUtils::pairList2str(_items, ';', '-'));
}

// Works as a small transaction: remember the old values, change memory and settings, flush once,
// and put everything back if the flush fails. The caller may count on the cards being owed only
// after true.
bool DailyRewardData::recordDraw(const PairList& cards, std::string* key) {
    engine::UserDefault* s = store();
    MPlayerData* player = MPlayerData::getInstance();
    const int daysBefore = player->getConLoginDays();
    const PairList itemsBefore = _items;
    const int serialBefore = s->getIntegerForKey(kDrawSerialKey, 0);
    const std::string owedBefore = s->getStringForKey(kOwedKey, "");
    const std::string cardsBefore = s->getStringForKey(kOwedCardsKey, "");

    // The serial goes back to 1 after INT_MAX instead of overflowing; the time in the key still
    // tells such a draw from the early ones. Serial 4 at time 1700000000 gives
    // "daily-5-1700000000".
    const int serial = serialBefore < INT_MAX ? serialBefore + 1 : 1;
    *key = "daily-" + std::to_string(serial) + "-" + timeText(TimeModule::getInstance()->getServerTime());
    // Two units are in play: the week's list keeps the count as drawn, the debt the count to pay.
    // A card of 30 unlimited-life minutes is stored as 10-30 in the first and 10-1800 in the
    // second.
    PairList goods;
    for (const auto& [id, count] : cards) {
        _items.emplace_back(id, count);
        goods.emplace_back(id, inventoryCount(id, count));
    }
    player->addConLoginDays();
    s->setStringForKey(kItemsKey, ConfigUtils::pairList2str(_items, ';', '-'));
    s->setIntegerForKey(kDrawSerialKey, serial);
    s->setStringForKey(kOwedKey, *key);
    s->setStringForKey(kOwedCardsKey, ConfigUtils::pairList2str(goods, ';', '-'));
    if (s->flush()) return true;

    // The memory copies need undoing as well as the settings, or a later save would write the
    // failed draw after all.
    player->setConLoginDays(daysBefore);
    _items = itemsBefore;
    s->setStringForKey(kItemsKey, ConfigUtils::pairList2str(_items, ';', '-'));
    s->setIntegerForKey(kDrawSerialKey, serialBefore);
    s->setStringForKey(kOwedKey, owedBefore);
    s->setStringForKey(kOwedCardsKey, cardsBefore);
    engine::log("daily draw: the day's draw could not be saved; its %zu cards are not paid", cards.size());
    key->clear();
    return false;
}

// False covers several outcomes: nothing owed, settled before, dropped as unsound, or not saved.
// Only the last keeps the record.
bool DailyRewardData::settleOwedDraw(ItemModule& inventory) {
    engine::UserDefault* s = store();
    const std::string key = s->getStringForKey(kOwedKey, "");
    if (key.empty()) return false;
    bool paid = false;
    PairList goods;
    ConfigUtils::split2pairList(s->getStringForKey(kOwedCardsKey, ""), goods, ';', '-');
    const bool settled = inventory.wasRewardPaid(key);
    if (!settled && !isSoundDraw(goods)) {
        engine::log("daily draw: the draw %s owes cards no draw holds; dropped", key.c_str());
    } else if (!settled) {
        ProtoCommon::PendingReward owed;
        owed.set_key(key);
        owed.set_placement(IAPPlacement_DailyReward);
        for (const auto& [id, count] : goods) {
            ProtoCommon::ItemModuleProps* good = owed.add_goods();
            good->set_itemid(id);
            good->set_count(count);
        }
        // Key and cards stay stored, so a later call tries again under the same key.
        if (inventory.settleOwedReward(owed) == ItemModule::Settlement::NotSaved) return false;
        paid = true;
    }
    // Cleared only after the settlement. If the run ends between the two, the record is still
    // there, and wasRewardPaid keeps it from being paid again.
    s->setStringForKey(kOwedKey, "");
    s->setStringForKey(kOwedCardsKey, "");
    return paid;
}

int DailyRewardData::inventoryCount(int id, int count) {
    return id == kUnlimitedLifeItem ? count * 60 : count;
}

void DailyRewardData::reset() {
    store()->setStringForKey(kItemsKey, "");
    _items.clear();
}

void DailyRewardData::setItemCount(int id, int count, bool) {
    const int amount = inventoryCount(id, count);
    ItemModule::getInstance()->exchangeItems(IAPPlacement_DailyReward, id, amount, nullptr, false, 0.f, -1);
    if (id != kUnlimitedLifeItem) return;
    if (MTopbar* topbar = MTopbar::getInstance())
        if (LifeValueNode* lives = topbar->getLifeValueNode()) lives->refresh();
}

bool DailyRewardData::isUnlock() const {
    return MPlayerData::getInstance()->getLastLevel() >= kUnlockLevel && store()->getBoolForKey(kShownKey, false);
}

// Answers true at most in the one call that sets the flag; if the server time is not yet good
// then, that call answers false and later ones do too. The flag is set before isReady because
// isReady and checkReset both read it.
bool DailyRewardData::checkIsUnlock() {
    if (store()->getBoolForKey(kShownKey, false) || MPlayerData::getInstance()->getLastLevel() < kUnlockLevel)
        return false;
    store()->setBoolForKey(kShownKey, true);
    return isReady();
}

bool DailyRewardData::isReady() {
    // Without a good server time the day cannot be judged, so the reward waits.
    if (!TimeModule::getInstance()->isServerTimeOK()) return false;
    checkReset();
    return store()->getBoolForKey(kShownKey, false) && !store()->getBoolForKey(kTakenKey, false);
}

// The stored time is that of the first check in a reward day and moves on only when a new day
// starts.
void DailyRewardData::checkReset() {
    if (!store()->getBoolForKey(kShownKey, false)) return;
    TimeModule* time = TimeModule::getInstance();
    if (!time->isServerTimeOK()) return;
    const int64_t now = time->getServerTime();
    const std::string stored = store()->getStringForKey(kLastLoginKey, "");
    // On the very first check last stays equal to now, so the comparison below finds no new day.
    int64_t last = now;
    if (stored.empty())
        store()->setStringForKey(kLastLoginKey, timeText(now));
    else
        last = std::strtoll(stored.c_str(), nullptr, 10);
    TimeModule::Date date;
    TimeModule::getTimeDate(last, &date);
    // Going back by the time of day gives midnight: a last time of 15:30:00 loses 55800 seconds.
    // The next midnight itself still counts as the old day.
    const int64_t dayStart = last - date.hour * 3600 - date.minute * 60 - date.second;
    if (now <= dayStart + kDay) return;
    store()->setStringForKey(kLastLoginKey, timeText(now));
    store()->setBoolForKey(kTakenKey, false);
    // After a last time on Monday, any moment of Tuesday keeps the streak; past the midnight that
    // begins Wednesday, the streak and the week's items start over.
    if (now > dayStart + 2 * kDay) {
        MPlayerData::getInstance()->setConLoginDays(0);
        reset();
    }
}
