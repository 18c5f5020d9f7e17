#pragma once
// Fixture of the shop tests: the scene fixture on the sample data (its
// catalogue "shop_items.cfg" and texts), launched to the home scene as the
// app starts, and helpers for the player's coins and items.
#include <map>

#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "platform/NativeCallbacks.h"
#include "scenes/ScenesFixture.h"

class ShopFixture : public ScenesFixture {
protected:
    void SetUp() override {
        ScenesFixture::SetUp();
        platform::NativeCallbacks::resetForTest();
        platform::NativeCallbacks::bindToEngineThread();  // as the app's launch hook does
        ASSERT_TRUE(launchToHomeScreen());
        step(0.5f);
    }
    void TearDown() override {
        platform::NativeCallbacks::resetForTest();
        ScenesFixture::TearDown();
    }
    static MMainUsedScene* home() { return TQSceneMng::getInstance()->getUIScene(); }
    static ShopModule* shop() { return ShopModule::getInstance(); }
    static ItemModule* inventory() { return ItemModule::getInstance(); }
    static int coins() { return inventory()->getGoldCoins(); }
    // Sets the coins held to n.
    static void holdCoins(int n) { inventory()->exchangeItems(0, ItemProp_Gold, n - coins()); }
    // The row bought once for real money, as the ledger in the inventory records it.
    static void boughtOnce(int row) {
        ProtoCommon::PurchaseLedger ledger = inventory()->getPurchaseLedger();
        auto* count = ledger.add_counts();
        count->set_catalogueid(row);
        count->set_count(1);
        ledger.set_countsimported(true);
        inventory()->setPurchaseLedger(ledger);
        ShopModule::resetForTest();
    }
    // The counts of the items 1 to 10, as a map of those held.
    static std::map<ItemProp, int> held() {
        std::map<ItemProp, int> items;
        for (ItemProp item = 1; item <= 10; ++item) {
            if (const int n = inventory()->getItemCount(item)) items[item] = n;
        }
        return items;
    }
};
