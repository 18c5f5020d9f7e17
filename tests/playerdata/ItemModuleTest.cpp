// The inventory: every change through exchangeItems (counts, the save file's
// bytes, the event, the usage report as logged, the level's item-use record),
// the charged-booster placement, the old stored text and a damaged file.
#include <climits>

#include "PlayerDataFixture.h"
#include "engine/base/Log.h"
#include "support/SummedBytes.h"

namespace {

class ItemModuleTest : public PlayerDataFixture {
protected:
    // Parses the whole file afresh on each call, so it shows what was saved and not what the
    // module holds in memory. A failed parse fails the test but still returns the record, possibly
    // partly filled.
    ProtoCommon::ItemModuleData savedRecord() const {
        ProtoCommon::ItemModuleData record;
        EXPECT_TRUE(record.ParseFromString(fileBytes(ItemModule::kSaveFileName)));
        return record;
    }
    // The level being played, with an attempt running.
    static void playLevel(int level) {
        GameModelController::getInstance()->newGameModel();
        GameModelController::getInstance()->setLevel(level);
    }
};

TEST_F(ItemModuleTest, FirstLaunchGrantWritesTheDocumentedBytes) {
    ItemModule* items = ItemModule::getInstance();
    const std::map<ItemProp, int> grant = {{ItemProp_Gold, 200}};
    engine::LogCapture capture;
    // Item 0 with a change of 0 names no main item; the whole change comes from the map, and no
    // entry for item 0 may appear.
    items->exchangeItems(1, 0, 0, &grant, false, 0.f, -1);
    EXPECT_EQ(items->getGoldCoins(), 200);
    EXPECT_FALSE(items->exitsItem(0));
    EXPECT_EQ(events("CustomEvent_ItemUpdated"), 1);
    EXPECT_TRUE(capture.contains("gt2-update-cos: place:1, cost:0, delta:0, level:0, gets:5-200"));
    EXPECT_TRUE(capture.contains("gt2-update-gem: 200"));
    // The entry of item 5 with 200 coins after the old-store flag (field 2).
    EXPECT_EQ(fileBytes(ItemModule::kSaveFileName), summed(hex("0a 05 08 05 10 c8 01 10 01")));

    restart();
    // The instance is fetched again after restart, so the 200 coins have to come from the file.
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);
}

// With 100 held and 150 asked for, the numbers part ways: the count stops at 0 and the logged
// delta is the -100 really taken, while the gem line and both item-use records keep the full 150.
TEST_F(ItemModuleTest, SpendingMoreThanHeldStopsAtZero) {
    ItemModule* items = ItemModule::getInstance();
    items->exchangeItems(0, ItemProp_Gold, 100);
    playLevel(4);
    engine::LogCapture capture;
    items->exchangeItems(0, ItemProp_Gold, -150);
    EXPECT_EQ(items->getGoldCoins(), 0);
    EXPECT_EQ(savedRecord().props(0).count(), 0);
    EXPECT_EQ(savedRecord().props(0).ByteSizeLong(), 2u);  // the id stays, the count 0 is not written
    EXPECT_TRUE(capture.contains("gt2-update-cos: place:0, cost:5, delta:-100, level:0, gets:"));
    EXPECT_TRUE(capture.contains("gt2-update-gem: -150"));
    // Keyed by item id, with the amount used as a positive number, and read for level 4, the level
    // being played.
    EXPECT_EQ(MPlayerData::getInstance()->getPropUseDetail(4), (std::map<int, int>{{5, 150}}));
    EXPECT_EQ(GameModelController::getInstance()->getGameModel()->getPropUseDetail(),
              (std::map<int, int>{{5, 150}}));
}

TEST_F(ItemModuleTest, ChangesOfOneCallAreSummedPerItem) {
    ItemModule* items = ItemModule::getInstance();
    const std::map<ItemProp, int> extra = {{ItemProp_Bomb, 2}, {ItemProp_Rainbow, 1}};
    // The bomb is named both as main item and in the map: 1 + 2 = 3, saved as one entry.
    items->exchangeItems(6, ItemProp_Bomb, 1, &extra);
    EXPECT_EQ(items->getItemCount(ItemProp_Bomb), 3);
    EXPECT_EQ(items->getItemCount(ItemProp_Rainbow), 1);
    const ProtoCommon::ItemModuleData record = savedRecord();
    ASSERT_EQ(record.props_size(), 2);
    EXPECT_EQ(record.props(0).itemid(), ItemProp_Bomb);
    EXPECT_EQ(record.props(1).itemid(), ItemProp_Rainbow);
}

TEST_F(ItemModuleTest, ChargedBoosterIsOnlyReported) {
    ItemModule* items = ItemModule::getInstance();
    items->exchangeItems(0, ItemProp_Rock, 2);
    // Taken after the two rocks are stocked, so any write by the placement below would show as a
    // difference.
    const std::string before = fileBytes(ItemModule::kSaveFileName);
    const int eventsBefore = events("CustomEvent_ItemUpdated");
    playLevel(2);
    const std::map<ItemProp, int> gets = {{ItemProp_Bomb, 1}, {ItemProp_Gold, 9}};
    engine::LogCapture capture;
    // From place 10 the call leaves count, file and event untouched, yet logs a power line and
    // books one rock as used on level 2. The gold in the map brings no gem line either.
    items->exchangeItems(10, ItemProp_Rock, -1, &gets);
    EXPECT_EQ(items->getItemCount(ItemProp_Rock), 2);
    EXPECT_EQ(fileBytes(ItemModule::kSaveFileName), before);
    EXPECT_EQ(events("CustomEvent_ItemUpdated"), eventsBefore);
    EXPECT_TRUE(capture.contains("gt2-update-power: place:10, cost:21, delta:-1, level:0, gets:20-1"));
    EXPECT_FALSE(capture.contains("gt2-update-gem"));
    EXPECT_EQ(MPlayerData::getInstance()->getPropUseDetail(2), (std::map<int, int>{{21, 1}}));
}

TEST_F(ItemModuleTest, HighIdsAreCountedButNotBookedAsUsed) {
    ItemModule* items = ItemModule::getInstance();
    // Taking 1 from an item never held leaves an entry with count 0, not -1. The use is not
    // booked, so the profile's save file is never created.
    items->exchangeItems(5, 1200, -1);
    EXPECT_TRUE(items->exitsItem(1200));
    EXPECT_EQ(items->getItemInfo(1200).count, 0);
    EXPECT_EQ(savedRecord().props_size(), 1);
    EXPECT_FALSE(fileExists(MPlayerData::kSaveFileName));
}

TEST_F(ItemModuleTest, ZeroChangeDoesNothing) {
    ItemModule* items = ItemModule::getInstance();
    // Loading can itself write the file, so it is removed after getInstance; any file found at the
    // end was written by the calls below.
    removeFile(ItemModule::kSaveFileName);
    const std::map<ItemProp, int> none;
    engine::LogCapture capture;
    // An empty map and, in the next call, no map at all must both count as no change.
    items->exchangeItems(0, ItemProp_Flash, 0, &none);
    items->exchangeItems(0, ItemProp_Flash, 0);
    EXPECT_EQ(events("CustomEvent_ItemUpdated"), 0);
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_FALSE(fileExists(ItemModule::kSaveFileName));
}

TEST_F(ItemModuleTest, OldStoredTextIsTakenOverOnce) {
    // Has to be stored before the first getInstance, because loading does the import. The text
    // holds id-count pairs split by semicolons: 2 of item 1 and 300 of item 5.
    settings()->setStringForKey("UserData_ItemModule_ItemsCnt", "1-2;5-300");
    ItemModule* items = ItemModule::getInstance();
    EXPECT_EQ(items->getItemCount(ItemProp_Flash), 2);
    EXPECT_EQ(items->getGoldCoins(), 300);
    EXPECT_TRUE(savedRecord().oldstoreimported());
    EXPECT_EQ(settings()->getStringForKey("UserData_ItemModule_ItemsCnt"), "1-2;5-300");

    items->exchangeItems(0, ItemProp_Gold, -100);
    restart();
    // 300 - 100 = 200. The old text is still in the settings, so a second import would have
    // brought back 300; the saved mark prevents it.
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 200);
}

TEST_F(ItemModuleTest, LaterEntryOfAnIdWinsAtLoad) {
    ProtoCommon::ItemModuleData record;
    record.set_oldstoreimported(true);
    // Two entries for one id, 4 and then 9: the load must give 9, neither the first count nor the
    // sum 13.
    for (const int count : {4, 9}) {
        auto* entry = record.add_props();
        entry->set_itemid(ItemProp_Flash);
        entry->set_count(count);
    }
    // Written without summed(), and the load still accepts it.
    writeFile(ItemModule::kSaveFileName, record.SerializeAsString());
    EXPECT_EQ(ItemModule::getInstance()->getItemCount(ItemProp_Flash), 9);
}

TEST_F(ItemModuleTest, CountsStopAtTheIntLimitInsteadOfWrapping) {
    // A save file with a hoard at the limit (an old bug's or an edited file's).
    ProtoCommon::ItemModuleData record;
    record.set_oldstoreimported(true);
    auto* entry = record.add_props();
    entry->set_itemid(ItemProp_Gold);
    entry->set_count(INT_MAX - 5);
    writeFile(ItemModule::kSaveFileName, record.SerializeAsString());
    ItemModule* items = ItemModule::getInstance();

    // Only 5 below the limit, so adding 100 would overflow an int; the count stops at INT_MAX.
    items->exchangeItems(0, ItemProp_Gold, 100);
    EXPECT_EQ(items->getGoldCoins(), INT_MAX);
    // Two changes of one item in one call are summed without wrapping either.
    const std::map<ItemProp, int> more = {{ItemProp_Bomb, INT_MAX}};
    items->exchangeItems(0, ItemProp_Bomb, INT_MAX, &more);
    EXPECT_EQ(items->getItemCount(ItemProp_Bomb), INT_MAX);
    // Spending starts from the capped count. The 95 coins cut off above are not remembered, which
    // gives INT_MAX - 10.
    items->exchangeItems(0, ItemProp_Gold, -10);
    EXPECT_EQ(items->getGoldCoins(), INT_MAX - 10);
    restart();
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), INT_MAX - 10);
}

TEST_F(ItemModuleTest, DamagedFileIsKeptAsideAndTheInventoryStartsEmpty) {
    // An entry whose length runs past the end of the file.
    const std::string damaged = hex("0a 05 08 05 10");
    // The file must be in place before the first getInstance, which is when it is read.
    writeFile(ItemModule::kSaveFileName, damaged);
    engine::LogCapture capture;
    ItemModule* items = ItemModule::getInstance();
    EXPECT_TRUE(capture.contains(ItemModule::kSaveFileName));
    EXPECT_EQ(items->getGoldCoins(), 0);
    // The damaged bytes are kept unchanged under a second name, because the save file itself is
    // rewritten at load.
    EXPECT_EQ(fileBytes(std::string(ItemModule::kSaveFileName) + ".damaged"), damaged);
    EXPECT_EQ(fileBytes(ItemModule::kSaveFileName), summed(hex("10 01")));
}

TEST_F(ItemModuleTest, DamagedFileKeepsTheEntriesBeforeTheCut) {
    // gold {id 5, count 100} | bomb {id 2, ...} cut after its id
    const std::string damaged = hex("0a 04 08 05 10 64 0a 04 08 02");
    writeFile(ItemModule::kSaveFileName, damaged);
    ItemModule* items = ItemModule::getInstance();
    EXPECT_EQ(items->getGoldCoins(), 100);
    // The entry that was cut is left out entirely rather than added with a count of 0.
    EXPECT_FALSE(items->exitsItem(ItemProp_Bomb));
    EXPECT_EQ(fileBytes(std::string(ItemModule::kSaveFileName) + ".damaged"), damaged);
    // The kept entry is written back at once, with the import mark.
    EXPECT_EQ(fileBytes(ItemModule::kSaveFileName), summed(hex("0a 04 08 05 10 64 10 01")));
    restart();
    EXPECT_EQ(ItemModule::getInstance()->getGoldCoins(), 100);
}

// Coins, boosters and the purchase ledger survive a damaged inventory file:
// the next start reads the last good copy and says so.
TEST_F(ItemModuleTest, ADamagedInventoryIsReadFromItsLastGoodCopy) {
    ItemModule* items = ItemModule::getInstance();
    const std::map<ItemProp, int> goods = {{ItemProp_Gold, 1234}, {ItemProp_Bomb, 3}};
    items->exchangeItems(0, 0, 0, &goods);
    ProtoCommon::PurchaseLedger ledger = items->getPurchaseLedger();
    ledger.set_lastserial(42);
    // The ledger is saved in the same file as the items, so the bytes read next hold both.
    ASSERT_TRUE(items->setPurchaseLedger(ledger));
    const std::string good = fileBytes(ItemModule::kSaveFileName);
    std::string flipped = good;
    // One changed bit can leave bytes that still parse as a record, so a successful parse alone
    // does not show that the file is intact.
    flipped[good.size() / 2] ^= 0x10;
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"one flipped bit", flipped},
        {"cut to one byte", good.substr(0, 1)},
        {"empty", std::string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Overwrites only the main file. Each round needs the last good copy to have survived the
        // recovery of the round before.
        writeFile(ItemModule::kSaveFileName, c.file);
        engine::LogCapture capture;
        restart();
        items = ItemModule::getInstance();
        EXPECT_EQ(items->getGoldCoins(), 1234);
        EXPECT_EQ(items->getItemCount(ItemProp_Bomb), 3);
        EXPECT_EQ(items->getPurchaseLedger().lastserial(), 42);
        EXPECT_TRUE(capture.contains(std::string(ItemModule::kSaveFileName) + ": "));
        EXPECT_TRUE(capture.contains("read its last good copy"));
    }
}

TEST_F(ItemModuleTest, WipeEmptiesAndAnnounces) {
    ItemModule* items = ItemModule::getInstance();
    items->exchangeItems(0, ItemProp_Gold, 50);
    items->wipe();
    EXPECT_EQ(items->getGoldCoins(), 0);
    EXPECT_FALSE(items->exitsItem(ItemProp_Gold));
    // One event from the grant and one from the wipe.
    EXPECT_EQ(events("CustomEvent_ItemUpdated"), 2);
    // The import mark outlives the wipe, so the next start does not bring old stored text back in.
    EXPECT_EQ(fileBytes(ItemModule::kSaveFileName), summed(hex("10 01")));
}

}  // namespace
