// The open-vault purchase (shop row 20) empties the vault once per paid
// order: answered again, killed in the grant's save or in the vault's, the
// next launch finds the vault full with the order unpaid, or empty with one
// opening counted, never emptied twice nor paid without its opening.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "VaultPopupFixture.h"
#include "engine/base/UserDefault.h"
#include "platform/HostStore.h"
#include "support/WriteKill.h"

namespace {

using Stage = write_kill::Stage;
using write_kill::KillPoint;

constexpr char kInventory[] = "file_for_item_module.dat";
constexpr char kVault[] = "ff513072-efaf-4c62-84d0-1e3e3cd4b5e7.dat";

class VaultOpenPurchaseTest : public VaultPopupFixture {
protected:
    static bool killedDuring(const KillPoint& at, const std::function<void()>& step) {
        return write_kill::killedDuring(at, step);
    }
    static void relaunch() {
        resetAppSingletons();
        engine::UserDefault::resetForTest();
        engine::FileUtils::getInstance()->removeStaleTemporaryFiles();
    }
    // A full, unlocked vault and an order for the vault's row open at the
    // store, no opening bought before: its serial.
    static std::string fullVaultAndOpenOrder() {
        inventory()->wipe();
        vault()->wipe();
        vault()->setUnlockStatus(true);
        vault()->setCollectionGoldCoins(500);
        return openVaultOrder(true);
    }
};

TEST_F(VaultOpenPurchaseTest, APaidOpeningEmptiesTheVaultOnceWhateverTheStoreRepeats) {
    const std::string order = fullVaultAndOpenOrder();
    storePays(order);
    EXPECT_EQ(coins(), 500);
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 0);
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);

    vault()->setCollectionGoldCoins(500);
    storePays(order);
    relaunch();
    storePays(order);
    EXPECT_EQ(coins(), 500) << "granted once";
    EXPECT_EQ(vault()->getCollectionGoldCoins(), 500) << "a repeated answer is no new opening";
    EXPECT_EQ(vault()->getOpenVaultTimes(), 1);
}

TEST_F(VaultOpenPurchaseTest, AnOpeningKilledInItsSavesIsDoneOnceOrNotAtAll) {
    const struct {
        const char* what;
        KillPoint at;
        bool paid;
    } cases[] = {
        {"the grant's temporary file half written", {kInventory, Stage::TemporaryHalfWritten}, false},
        {"the grant written, not yet renamed", {kInventory, Stage::BeforeRename}, false},
        {"the grant on disk, the vault not yet written", {kInventory, Stage::Renamed}, true},
        {"the vault's temporary file half written", {kVault, Stage::TemporaryHalfWritten}, true},
        {"the vault written, not yet renamed", {kVault, Stage::BeforeRename}, true},
        {"the vault on disk", {kVault, Stage::Renamed}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        relaunch();
        const std::string order = fullVaultAndOpenOrder();
        ASSERT_TRUE(killedDuring(c.at, [order] { storePays(order); })) << "the child reached the kill point";
        relaunch();
        EXPECT_EQ(coins(), c.paid ? 500 : 0);
        EXPECT_EQ(vault()->getCollectionGoldCoins(), c.paid ? 0 : 500);
        EXPECT_EQ(vault()->getOpenVaultTimes(), c.paid ? 1 : 0);

        // The store delivers the purchase again at the launch.
        storePays(order);
        EXPECT_EQ(coins(), 500);
        EXPECT_EQ(vault()->getCollectionGoldCoins(), 0);
        EXPECT_EQ(vault()->getOpenVaultTimes(), 1) << "one purchase, one opening";
        EXPECT_EQ(shop()->getPurchaseCnt(VaultModule::kOpenVaultRow), 1);
    }
}

}  // namespace
