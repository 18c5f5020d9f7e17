#pragma once
// The player's inventory: a count per item id, saved whole in
// "file_for_item_module.dat" at every change. Every change goes through
// exchangeItems, which saves, announces "CustomEvent_ItemUpdated", reports to the
// usage statistics and books items spent in the level being played.
// Created on first use, never destroyed; game thread only.
#include <map>
#include <memory>
#include <string>

#include "ProtoCommon.pb.h"
#include "core/gamedata/GameDataTypes.h"

struct ItemInfo {
    ItemProp itemId = 0;
    int count = 0;
};

class ItemModule {
public:
    static ItemModule* getInstance();
    // Drops the inventory; the next getInstance() loads it afresh (tests).
    static void resetForTest();

    static constexpr const char* kSaveFileName = "file_for_item_module.dat";

    // 0 for an item without an entry.
    int getItemCount(ItemProp item) const;
    int getGoldCoins() const { return getItemCount(ItemProp_Gold); }
    // (item, 0) without an entry.
    ItemInfo getItemInfo(ItemProp item) const;
    bool exitsItem(ItemProp item) const { return _items.count(item) != 0; }

    // Changes item by count (negative spends) and each entry of items by its value;
    // counts never go below 0. Placement 10 changes nothing and is only reported.
    // Its save goes through the file write queue: the frame does not wait for
    // the disk, and a later save that must be known to land waits for it.
    // With purchase set the change is reported as a purchase of catalogueId at price.
    void exchangeItems(IAPPlacement placement, ItemProp item, int count,
                       const std::map<ItemProp, int>* items = nullptr, bool purchase = false,
                       float price = 0.f, int catalogueId = -1);
    // The shop's purchase ledger, kept in the inventory's save file.
    const ProtoCommon::PurchaseLedger& getPurchaseLedger() const { return _record.purchaseledger(); }
    // Stores the ledger and saves (one write). False when the save failed: the
    // ledger is then the one before, in memory as on disk.
    bool setPurchaseLedger(const ProtoCommon::PurchaseLedger& ledger);
    // exchangeItems whose one save also stores the ledger: a purchase's grant and
    // its entry in the ledger reach the file together or not at all. False
    // when the save failed (memory holds the change; the file does not).
    bool exchangeItemsWithLedger(const ProtoCommon::PurchaseLedger& ledger, IAPPlacement placement,
                                 ItemProp item, int count, const std::map<ItemProp, int>* items,
                                 bool purchase, float price, int catalogueId);
    // ---- rewards drawn and not yet claimed -------------------------------------------
    // Keeps the reward under its key (replacing one kept there) and saves; false
    // (logged) when the save failed, with nothing kept in memory either.
    bool holdPendingReward(const ProtoCommon::PendingReward& reward);
    // The reward kept under key, or none.
    const ProtoCommon::PendingReward* getPendingReward(const std::string& key) const;
    // Grants the reward kept under key and forgets it, in one save; false when
    // none is kept there. Its stored count is to be spent by the caller first.
    // Its paid key, when it has one, is recorded in that save.
    bool payPendingReward(const std::string& key);
    // Forgets the reward kept under key unpaid (declined); false when none.
    // Its paid key is recorded too: declined is settled.
    bool dropPendingReward(const std::string& key);
    // Spends the reward's stored count while it still reads the count before
    // the spend, written at once; true when it spent.
    static bool spendPendingCount(const ProtoCommon::PendingReward& reward);

    // ---- rewards owed by another save's record ----------------------------------------
    // The record (a tournament's, a weekly task's) writes what it owes with
    // what earned it, pays it here and forgets it. The goods and the reward's
    // key go in one save; a key paid before pays nothing. The record forgets
    // the reward unless NotSaved (logged): nothing is paid then, and it stays owed.
    // The usage report names reportedItem beside the goods.
    enum class Settlement { PaidNow, PaidBefore, NotSaved };
    Settlement settleOwedReward(const ProtoCommon::PendingReward& owed,
                                ItemProp reportedItem = ItemProp_Gold);
    // settleOwedReward for a record whose field owedReward holds what it owes:
    // the field is cleared and save() called unless NotSaved; true when paid now.
    template <class Record, class Save>
    bool settleOwedRewardOf(Record& record, Save save) {
        if (!record.has_owedreward()) return false;
        const Settlement settled = settleOwedReward(record.owedreward());
        if (settled == Settlement::NotSaved) return false;
        record.clear_owedreward();
        save();
        return settled == Settlement::PaidNow;
    }
    bool wasRewardPaid(const std::string& key) const;
    // How many paid keys the inventory remembers (the latest).
    static constexpr int kPaidKeysKept = 32;
    // A record outside the inventory that may owe a reward (stored settings):
    // settled at every load, after the kept rewards are paid. Registered once
    // from its owner's file; answers true.
    using LoadSettlement = void (*)(ItemModule& inventory);
    static bool addLoadSettlement(LoadSettlement settle);

    // Rewrites the save file from the counts; false when the write failed.
    bool saveData();
    // The same save left to the file write queue (CoreFunc::protobufSaveLater):
    // for a change whose caller does nothing with the outcome.
    void saveDataLater();
    // Removes every entry, saves and announces the change.
    void wipe();
    // Builds the listing of all entries and drops it (debug aid without output).
    void prindAllItemInfo() const;

    ~ItemModule();

private:
    ItemModule();
    void load();
    // Puts the counts into the record the save file holds.
    void takeCounts();
    // Pays the rewards a start finds kept: counts spent first, then one save.
    void payRewardsLeftPending();
    // Records key (when not empty) among the paid keys, the latest last; saved by the caller.
    void recordPaidKey(const std::string& key);
    // exchangeItems; saves even when no count changed when mustSave is set.
    // False when a save was due and failed. Without mustSave the save is left
    // to the file write queue (exchangeItems answers nothing).
    bool exchange(IAPPlacement placement, ItemProp item, int count, const std::map<ItemProp, int>* items,
                  bool purchase, float price, int catalogueId, bool mustSave);

    std::map<ItemProp, ItemInfo> _items;
    ProtoCommon::ItemModuleData _record;
    static std::unique_ptr<ItemModule> s_instance;
};
