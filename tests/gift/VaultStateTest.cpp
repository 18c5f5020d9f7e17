// The coin vault's save file and count: the exact bytes written (a field only
// when set, unknown fields kept after the known ones), a damaged file read as
// far as it goes, the clamp of the count and its announcements.
#include <gtest/gtest.h>

#include "CoreFunc.h"
#include "components/Gift/VaultModule.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "shop/ShopFixture.h"
#include "support/SummedBytes.h"

namespace {

// Spells save files out as hex pairs, turns them into bytes and checks the vault against them in
// both directions. Loading is tested by writing bytes to the save path and dropping the module, so
// that the next getInstance() reads the file. Saving is tested by calling a setter and comparing
// the whole file with the expected fields passed through summed(). A listener held by the fixture
// counts the change events, and its total runs on when the module is reloaded.
std::string hex(const std::string& text) {
    std::string bytes;
    for (size_t i = 0; i + 1 < text.size();) {
        if (text[i] == ' ') {
            ++i;
            continue;
        }
        bytes += static_cast<char>(std::stoi(text.substr(i, 2), nullptr, 16));
        i += 2;
    }
    return bytes;
}

class VaultStateTest : public ShopFixture {
protected:
    // The module is dropped and its file removed before a test asks for the vault, so each test
    // starts from a vault with nothing saved. The listener sits on the director's dispatcher and
    // not in the module, so relaunchVault() does not lose it.
    void SetUp() override {
        ShopFixture::SetUp();
        VaultModule::resetForTest();
        engine::FileUtils::getInstance()->removeFile(path());
        _listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            VaultModule::kGoldcoinsChangedEvent, [this](engine::EventCustom*) { ++_changes; });
    }
    // The listener holds this fixture's pointer and must go before the fixture does.
    void TearDown() override {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_listener);
        ShopFixture::TearDown();
    }
    static std::string path() { return CoreFunc::getWritablePath() + VaultModule::kSaveFileName; }
    static std::string fileBytes() { return engine::FileUtils::getInstance()->getStringFromFile(path()); }
    // The bytes are written as given, without summed(), and the tests below rely on such a file
    // still loading. A failed ASSERT returns from this helper only, and the calling test goes on.
    static void writeFile(const std::string& bytes) {
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(bytes, path()));
    }
    // The next launch reads the vault from its file.
    static VaultModule* relaunchVault() {
        VaultModule::resetForTest();
        return VaultModule::getInstance();
    }
    static VaultModule* vault() { return VaultModule::getInstance(); }

    int _changes = 0;
    engine::EventListenerCustom* _listener = nullptr;
};

// Each key byte is the field number times 8 plus the wire type, so field 5 as a varint is 0x28.
// The count 300 becomes ac 02, which is 44 + 2 * 128. The fields are set in the order 5, 1, 4 but
// stand in the file by number.
TEST_F(VaultStateTest, TheFileHoldsOnlyTheFieldsSetInTheirOrder) {
    EXPECT_FALSE(vault()->isUnlock());
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(path())) << "nothing written before a change";

    vault()->setUnlockStatus(true);
    EXPECT_EQ(fileBytes(), summed(hex("28 01"))) << "only field 5";

    vault()->setCollectionGoldCoins(300);
    vault()->setDonotfulltips(true);
    EXPECT_EQ(fileBytes(), summed(hex("08 ac 02 20 01 28 01"))) << "field 1 = 300, field 4, field 5";

    VaultModule* again = relaunchVault();
    EXPECT_TRUE(again->isUnlock());
    EXPECT_EQ(again->getCollectionGoldCoins(), 300);
    EXPECT_TRUE(again->donotFullTips());
    EXPECT_EQ(again->getOpenVaultTimes(), 0);
}

TEST_F(VaultStateTest, AFileOfFieldFiveLoadsUnlockedAndEmpty) {
    writeFile(hex("28 01"));
    EXPECT_TRUE(relaunchVault()->isUnlock());
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 0);
    EXPECT_FALSE(vault()->isReadyForOpen());
}

// The bytes 8f 4e are 15 + 78 * 128 = 9999, which loads as 500. A negative number is stored as a
// 64-bit varint of ten bytes and loads as 0, for the count as well as for the openings.
TEST_F(VaultStateTest, CountsOutsideTheirRangeInTheFileAreClampedAtLoad) {
    // field 1 = 9999, field 3 = -1 (ten bytes)
    writeFile(hex("08 8f 4e 18 ff ff ff ff ff ff ff ff ff 01"));
    EXPECT_EQ(relaunchVault()->getCollectionGoldCoins(), 500);
    EXPECT_EQ(vault()->getOpenVaultTimes(), 0);
    // field 1 = -3
    writeFile(hex("08 fd ff ff ff ff ff ff ff ff 01"));
    EXPECT_EQ(relaunchVault()->getCollectionGoldCoins(), 0);
}

TEST_F(VaultStateTest, UnknownFieldsAreWrittenBackAfterTheKnownOnes) {
    // field 9 varint 7, field 1 = 20, field 12 bytes "ab"
    writeFile(hex("48 07 08 14 62 02 61 62"));
    // Field 9 comes before field 1 in the file read, yet after the save it follows fields 1 and 5.
    // The unknown fields 9 and 12 keep their order between themselves.
    VaultModule* loaded = relaunchVault();
    EXPECT_EQ(loaded->getCollectionGoldCoins(), 20);
    loaded->setUnlockStatus(true);
    EXPECT_EQ(fileBytes(), summed(hex("08 14 28 01 48 07 62 02 61 62")));
}

// Field 6 claims 9 bytes and only one follows, so reading stops there. The two fields before it
// still count, and the copy aside holds the damaged bytes unchanged.
TEST_F(VaultStateTest, ADamagedFileKeepsWhatWasReadAndACopyAside) {
    // field 1 = 120, field 5 = true, then a length-delimited field 6 that runs past the end
    const std::string damaged = hex("08 78 28 01 32 09 01");
    writeFile(damaged);
    VaultModule* loaded = relaunchVault();
    EXPECT_EQ(loaded->getCollectionGoldCoins(), 120);
    EXPECT_TRUE(loaded->isUnlock());
    EXPECT_EQ(engine::FileUtils::getInstance()->getStringFromFile(path() + ".damaged"), damaged);
    loaded->setCollectionGoldCoins(121);
    EXPECT_EQ(fileBytes(), summed(hex("08 79 28 01"))) << "written whole again, the damage left behind";
    // SetUp here removes only the save file itself, so the copy is cleaned up by the test that
    // made it.
    engine::FileUtils::getInstance()->removeFile(path() + ".damaged");
}

// The changes column is a running total, not a count for each case. Setting 800 twice stores 500
// both times but announces it once, because the clamped value is what gets compared.
TEST_F(VaultStateTest, TheCountIsClampedAndEachChangeAnnouncedOnce) {
    const struct {
        const char* what;
        int set;
        int stored;
        int changes;
    } cases[] = {
        {"above capacity stores 500", 800, 500, 1},
        {"the same clamped count again does nothing", 800, 500, 1},
        {"one below full", 499, 499, 2},
        {"below zero stores 0", -5, 0, 3},
        {"0 again does nothing", 0, 0, 3},
        {"full", 500, 500, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vault()->setCollectionGoldCoins(c.set);
        EXPECT_EQ(vault()->getCollectionGoldCoins(), c.stored);
        EXPECT_EQ(_changes, c.changes);
        EXPECT_EQ(vault()->isReadyForOpen(), c.stored >= 500);
        // This also leaves a freshly loaded vault for the next case, so the cases that do nothing
        // are compared with a count read from the file. Loading announces nothing, or the totals
        // would run ahead.
        EXPECT_EQ(relaunchVault()->getCollectionGoldCoins(), c.stored) << "saved";
    }
    vault()->setDonotfulltips(true);
    EXPECT_EQ(_changes, 4) << "the do-not-show-full flag is saved without the event";
}

// The clock is fixed so that the stamp, and with it the whole file, can be compared exactly. The
// two changes are the filling to 500 and the emptying to 0. The emptied count is left out of the
// file, which then starts with field 2.
TEST_F(VaultStateTest, OpeningEmptiesStampsAndCounts) {
    engine::Clock::getInstance().setUnixTimeForTest(1798452000);
    vault()->setCollectionGoldCoins(500);
    vault()->onVaultOpen();
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 0);
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);
    EXPECT_EQ(vault()->getLastOpenTime(), 1798452000);
    EXPECT_EQ(_changes, 2);
    // field 2 = 1798452000, field 3 = 1
    EXPECT_EQ(fileBytes(), summed(hex("10 a0 e6 c8 d9 06 18 01")));
}

}  // namespace
