/*
 * Keeps the item counts in _items while the game runs and carries them, with the purchase ledger,
 * the unclaimed rewards and the paid keys, in one protobuf record. The map is the working copy:
 * load fills it from the record, and takeCounts rebuilds the record's counts from it before a
 * save. Changes in play run through exchange, which saves or queues the save, then announces, then
 * reports. Claimed and owed rewards take that path too, with key and goods in one write. Loading
 * first pays what an earlier run left pending, then lets other records settle what they owe.
 */
#include "core/gamedata/ItemModule.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "ConfigUtils.h"
#include "CoreFunc.h"
#include "QuorvidUserData.h"
#include "SingletonRegistry.h"
#include "common/support/CustomEvents.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "core/kvGameCenterController/LevelEndTable.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/events/EventDispatcher.h"
#include "gtuser2/GTUser.h"

std::unique_ptr<ItemModule> ItemModule::s_instance;

namespace {

constexpr char kKeyOldStore[] = "UserData_ItemModule_ItemsCnt";
constexpr const char* kItemUpdatedEvent = CustomEvents::kItemUpdated;
// A booster charged inside the level: reported, never counted.
constexpr IAPPlacement kPlacementCharged = 10;
// Ids under which charged bombs and rocks are reported.
constexpr ItemProp kChargedBombId = 20;
constexpr ItemProp kChargedRockId = 21;
// Items from this id on are not booked as used in the level.
constexpr ItemProp kFirstUnbookedId = 1000;

// Applied for placement 10, so that the statistics and the level's booking tell a charged bomb or
// rock from one taken out of the stock. Other ids pass through unchanged.
ItemProp chargedId(ItemProp item) {
    if (item == ItemProp_Bomb) return kChargedBombId;
    if (item == ItemProp_Rock) return kChargedRockId;
    return item;
}

std::string mapText(const std::map<ItemProp, int>& items) {
    return ConfigUtils::map2str(items, ';', '-');
}

// The list is local to the function so that static initializers in other files can register in it:
// it is built at the first call, whatever order the files are initialized in.
std::vector<ItemModule::LoadSettlement>& loadSettlements() {
    static std::vector<ItemModule::LoadSettlement> settlements;
    return settlements;
}

}  // namespace

ItemModule* ItemModule::getInstance() {
    if (!s_instance) {
        s_instance.reset(new ItemModule());
        REGISTER_SINGLETON_RESET(ItemModule);
        // s_instance is already set here, so code reached from load that asks for getInstance gets
        // this object instead of starting a second load.
        s_instance->load();
    }
    return s_instance.get();
}

void ItemModule::resetForTest() {
    s_instance.reset();
}

ItemModule::ItemModule() = default;
ItemModule::~ItemModule() = default;

void ItemModule::load() {
    // A damaged file is logged and kept aside by the loader, which reads its last good copy
    // instead, or keeps the entries read before the damage when no good copy is left.
    CoreFunc::protobufLoad(kSaveFileName, _record);

    bool importedNow = false;
    // The flag is set even when the old store yields no entries, and it reaches the file with the
    // save further down, so later starts skip the import.
    if (!_record.oldstoreimported()) {
        _record.set_oldstoreimported(true);
        std::map<int, int> old;
        ConfigUtils::split2Map(engine::UserDefault::getInstance()->getStringForKey(kKeyOldStore, ""), old,
                               ';', '-');
        for (const auto& [id, count] : old) {
            auto* entry = _record.add_props();
            entry->set_itemid(id);
            entry->set_count(count);
        }
        importedNow = true;
    }
    // With a repeated id the later entry wins. Imported entries were appended last, so on the
    // importing start an old count replaces one already in the record.
    for (const auto& entry : _record.props())
        _items[entry.itemid()] = ItemInfo{entry.itemid(), entry.count()};
    if (importedNow) saveData();
    payRewardsLeftPending();
    // A settlement must not call addLoadSettlement from here: push_back may move the vector this
    // loop is walking.
    for (LoadSettlement settle : loadSettlements()) settle(*this);
}

bool ItemModule::addLoadSettlement(LoadSettlement settle) {
    loadSettlements().push_back(settle);
    return true;
}

void ItemModule::recordPaidKey(const std::string& key) {
    if (key.empty() || wasRewardPaid(key)) return;
    auto* keys = _record.mutable_paidrewardkeys();
    *keys->Add() = key;
    // The oldest keys stand at the front. With 32 kept, a 33rd makes the size 33, so 33 - 32 = 1
    // key is dropped; a dropped key reads as unpaid again in wasRewardPaid.
    if (keys->size() > kPaidKeysKept) keys->DeleteSubrange(0, keys->size() - kPaidKeysKept);
}

void ItemModule::payRewardsLeftPending() {
    if (_record.pendingrewards_size() == 0) return;
    // The counts go first: a start that ends before the save below finds the
    // rewards again with their counts already spent, and spends nothing twice.
    for (const auto& reward : _record.pendingrewards()) spendPendingCount(reward);
    engine::UserDefault::getInstance()->flush();
    // The goods go straight into _items instead of through exchange, so there is no update event
    // and no usage report, and one save covers all the rewards.
    for (const auto& reward : _record.pendingrewards()) {
        for (const auto& good : reward.goods()) {
            ItemInfo& info = _items[good.itemid()];
            info.itemId = good.itemid();
            // The sum is formed as long long: 2147483647 + 5 stays at INT_MAX instead of wrapping,
            // and a sum below zero ends at 0.
            info.count = static_cast<int>(std::clamp<long long>(static_cast<long long>(info.count) + good.count(), 0, INT_MAX));
        }
        engine::log("inventory: the reward %s left unclaimed is paid (%d items)", reward.key().c_str(),
                    reward.goods_size());
        recordPaidKey(reward.paidkey());
    }
    // Emptied before the save, so that a single write holds the new counts, the paid keys and the
    // empty list. A list still in the file would be paid again at the next start.
    _record.clear_pendingrewards();
    saveData();
}

bool ItemModule::holdPendingReward(const ProtoCommon::PendingReward& reward) {
    auto* kept = _record.mutable_pendingrewards();
    // The whole list is copied because the edit may replace an entry or append one; putting the
    // copy back undoes either when the save fails.
    const google::protobuf::RepeatedPtrField<ProtoCommon::PendingReward> before = *kept;
    int i = 0;
    while (i < kept->size() && kept->Get(i).key() != reward.key()) ++i;
    if (i < kept->size())
        *kept->Mutable(i) = reward;
    else
        *_record.add_pendingrewards() = reward;
    if (saveData()) return true;
    *kept = before;
    engine::log("inventory: the reward %s could not be kept (its save failed); it is not paid",
                reward.key().c_str());
    return false;
}

// The pointer leads into _record itself, so it must not be used after that reward has been paid or
// dropped.
const ProtoCommon::PendingReward* ItemModule::getPendingReward(const std::string& key) const {
    for (const auto& reward : _record.pendingrewards())
        if (reward.key() == key) return &reward;
    return nullptr;
}

bool ItemModule::payPendingReward(const std::string& key) {
    auto* kept = _record.mutable_pendingrewards();
    for (int i = 0; i < kept->size(); ++i) {
        if (kept->Get(i).key() != key) continue;
        // Taken as a copy, since DeleteSubrange destroys the element while its goods, placement
        // and paid key are still needed.
        const ProtoCommon::PendingReward reward = kept->Get(i);
        kept->DeleteSubrange(i, 1);
        recordPaidKey(reward.paidkey());
        std::map<ItemProp, int> goods;
        // Goods naming the same item twice are added up: entries of 1 and 2 become one change of
        // 3.
        for (const auto& good : reward.goods()) goods[good.itemid()] += good.count();
        // One save: the grant and the record's removal.
        exchange(reward.placement(), ItemProp_Gold, 0, &goods, false, 0.f, -1, true);
        return true;
    }
    return false;
}

bool ItemModule::dropPendingReward(const std::string& key) {
    auto* kept = _record.mutable_pendingrewards();
    for (int i = 0; i < kept->size(); ++i) {
        if (kept->Get(i).key() != key) continue;
        // Must come before the deletion, because the key is read from the element about to be
        // destroyed.
        recordPaidKey(kept->Get(i).paidkey());
        kept->DeleteSubrange(i, 1);
        saveData();
        return true;
    }
    return false;
}

bool ItemModule::spendPendingCount(const ProtoCommon::PendingReward& reward) {
    if (reward.spendkey().empty() || reward.spendamount() == 0) return false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // This comparison makes a repeat harmless. With spendfrom 5 and spendamount 1, the first call
    // finds 5 and stores 4; a second call finds 4, not 5, and leaves it alone.
    if (store->getIntegerForKey(reward.spendkey(), 0) != reward.spendfrom()) return false;
    const long long left = static_cast<long long>(reward.spendfrom()) - reward.spendamount();
    store->setIntegerForKey(reward.spendkey(), static_cast<int>(std::clamp<long long>(left, 0, INT_MAX)));
    store->flush();
    return true;
}

bool ItemModule::wasRewardPaid(const std::string& key) const {
    const auto& keys = _record.paidrewardkeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

ItemModule::Settlement ItemModule::settleOwedReward(const ProtoCommon::PendingReward& owed,
                                                    ItemProp reportedItem) {
    if (wasRewardPaid(owed.key())) {
        engine::log("inventory: the reward %s was paid before; nothing paid again", owed.key().c_str());
        return Settlement::PaidBefore;
    }
    // Both the counts and the paid keys are noted before either changes. The record's own count
    // list needs no copy, as takeCounts rebuilds it from _items at the next save.
    const std::map<ItemProp, ItemInfo> itemsBefore = _items;
    auto* keys = _record.mutable_paidrewardkeys();
    const google::protobuf::RepeatedPtrField<std::string> keysBefore = *keys;
    // An empty key is not recorded, so the protection against paying twice needs a reward that has
    // a key.
    recordPaidKey(owed.key());
    std::map<ItemProp, int> goods;
    for (const auto& good : owed.goods()) goods[good.itemid()] += good.count();
    // One save: the goods and the key that says they were paid.
    if (exchange(owed.placement(), reportedItem, 0, &goods, false, 0.f, -1, true)) return Settlement::PaidNow;
    _items = itemsBefore;
    *keys = keysBefore;
    // exchange has already announced the raised counts, so listeners are told again to read the
    // restored ones.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kItemUpdatedEvent);
    engine::log("inventory: the reward %s could not be saved; it is not paid and stays owed",
                owed.key().c_str());
    return Settlement::NotSaved;
}

int ItemModule::getItemCount(ItemProp item) const {
    auto found = _items.find(item);
    return found == _items.end() ? 0 : found->second.count;
}

ItemInfo ItemModule::getItemInfo(ItemProp item) const {
    auto found = _items.find(item);
    return found == _items.end() ? ItemInfo{item, 0} : found->second;
}

// Rebuilds the list from nothing, so entries removed from _items vanish from the file as well. The
// ledger, the pending rewards and the paid keys in _record are left as they are.
void ItemModule::takeCounts() {
    _record.clear_props();
    for (const auto& [id, info] : _items) {
        auto* entry = _record.add_props();
        entry->set_itemid(id);
        entry->set_count(info.count);
    }
}

bool ItemModule::saveData() {
    takeCounts();
    return CoreFunc::protobufSave(kSaveFileName, _record);
}

void ItemModule::saveDataLater() {
    takeCounts();
    CoreFunc::protobufSaveLater(kSaveFileName, _record);
}

// Clears the counts only; the ledger, the pending rewards and the paid keys remain in the record
// and are written back with it.
void ItemModule::wipe() {
    _items.clear();
    saveData();
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kItemUpdatedEvent);
}

void ItemModule::prindAllItemInfo() const {
    std::string listing;
    for (const auto& [id, info] : _items)
        listing += std::to_string(id) + "-" + std::to_string(info.count) + ",";
    if (!listing.empty()) listing.pop_back();
}

bool ItemModule::setPurchaseLedger(const ProtoCommon::PurchaseLedger& ledger) {
    // The counts travel in the same write, so a successful call also stores changes that were so
    // far only queued. On failure the swap brings the old ledger back.
    ProtoCommon::PurchaseLedger before = _record.purchaseledger();
    *_record.mutable_purchaseledger() = ledger;
    if (saveData()) return true;
    _record.mutable_purchaseledger()->Swap(&before);
    return false;
}

// The ledger is put in the record first, so the forced save inside exchange carries it, even when
// count is 0 and there are no items.
bool ItemModule::exchangeItemsWithLedger(const ProtoCommon::PurchaseLedger& ledger, IAPPlacement placement,
                                         ItemProp item, int count, const std::map<ItemProp, int>* items,
                                         bool purchase, float price, int catalogueId) {
    *_record.mutable_purchaseledger() = ledger;
    return exchange(placement, item, count, items, purchase, price, catalogueId, true);
}

void ItemModule::exchangeItems(IAPPlacement placement, ItemProp item, int count,
                               const std::map<ItemProp, int>* items, bool purchase, float price,
                               int catalogueId) {
    exchange(placement, item, count, items, purchase, price, catalogueId, false);
}

bool ItemModule::exchange(IAPPlacement placement, ItemProp item, int count,
                          const std::map<ItemProp, int>* items, bool purchase, float price, int catalogueId,
                          bool mustSave) {
    const std::map<ItemProp, int> noItems;
    const std::map<ItemProp, int>& extra = items ? *items : noItems;
    // With nothing to change there is no event and no report. A forced save still runs, because
    // the caller may have altered the ledger or the paid keys in the record.
    if (count == 0 && extra.empty()) return !mustSave || saveData();

    const int level = QuorvidUserData::getInstance()->getCurLevel();
    bool saved = true;
    ItemProp usedId = item;
    if (placement == kPlacementCharged) {
        usedId = chargedId(item);
        std::map<ItemProp, int> gets;
        for (const auto& [id, n] : extra) {
            // Only bombs and rocks have charged ids; other entries are left out of the report. No
            // count in _items is touched in this branch.
            if (id == ItemProp_Bomb || id == ItemProp_Rock) gets[chargedId(id)] = n;
        }
        if (mustSave) saved = saveData();
        gtuser2::GTUser::getInstance()->updatePropNum(placement, usedId, count, level, gets, 0, 0);
        engine::log("gt2-update-power: place:%d, cost:%d, delta:%d, level:%d, gets:%s", placement, usedId,
                    count, level, mapText(gets).c_str());
    } else {
        // Summed wide: neither a hoard near the int limit nor two large changes wrap around.
        std::map<ItemProp, long long> changes;
        // Summing per id first means the floor of 0 applies once. With 2 in stock, count -5 and an
        // extra +8 of the same item give 2 + 3 = 5; applied one after the other they would give 0,
        // then 8.
        changes[item] += count;
        for (const auto& [id, n] : extra) changes[id] += n;

        const int before = getItemCount(item);
        bool written = false;
        for (const auto& [id, change] : changes) {
            if (change == 0) continue;
            // Creates the entry when the item is new, even for a spend, which then leaves an entry
            // with count 0 that exitsItem reports as present.
            ItemInfo& info = _items[id];
            info.itemId = id;
            info.count = static_cast<int>(std::clamp<long long>(info.count + change, 0, INT_MAX));
            written = true;
        }
        if (mustSave)
            saved = saveData();
        else if (written)
            saveDataLater();
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kItemUpdatedEvent);

        // Measured from the stock, so it shows what really changed: spending 5 with 2 in stock
        // gives -2. It also includes whatever the extra items added to the same id.
        const int delta = getItemCount(item) - before;
        if (purchase) {
            gtuser2::GTUser::getInstance()->purchase(placement, catalogueId, price, level, extra, 0, 0);
        } else {
            gtuser2::GTUser::getInstance()->updatePropNum(placement, item, delta, level, extra, 0, 0);
        }
        engine::log("gt2-update-cos: place:%d, cost:%d, delta:%d, level:%d, gets:%s", placement, item, delta,
                    level, mapText(extra).c_str());

        auto gold = changes.find(ItemProp_Gold);
        if (gold != changes.end() && gold->second != 0) {
            const int change = static_cast<int>(std::clamp<long long>(gold->second, INT_MIN, INT_MAX));
            gtuser2::GTUser::getInstance()->userAlterGem(change);
            engine::log("gt2-update-gem: %d", change);
        }
    }

    // Runs for charged boosters as well: a charged bomb with count -1 is booked as one use of id
    // 20 although the stock stayed the same.
    if (item < kFirstUnbookedId && count < 0) {
        GameModelController* model = GameModelController::getInstance();
        MPlayerData::getInstance()->setPropUseDetail(model->getGameLevel(), usedId, -count);
        if (model->getGameModel()) model->getGameModel()->setPropUseDetail(usedId, -count);
    }
    return saved;
}

namespace {

// The first win of some early levels gives a booster.
void onLevelWon(LevelEnd& end) {
    // Stars from an earlier win mean the gift was already given, so replays add nothing.
    if (end.oldStars != 0) return;
    const int level = end.level;
    int gift = 0;
    if (level == 3) gift = ItemProp_Bomb;
    if (level == 10) gift = ItemProp_Rock;
    if (level == 13) gift = ItemProp_Rainbow;
    if (level == 18) gift = ItemProp_Flash;
    // The braces give a null items pointer, so the gift is the only change. Placement 5 is not the
    // charged one, so it really enters the stock.
    if (gift != 0) ItemModule::getInstance()->exchangeItems(IAPPlacement(5), gift, 1, {}, false, 0.f, 0);
}

// The constant exists for its initializer, which registers the handler during static
// initialization, before any level is played.
const bool kLevelEnd = LevelEndTable::add({{LevelEndEvent::Won, "ItemModule::exchangeItems", &onLevelWon}});

}  // namespace
