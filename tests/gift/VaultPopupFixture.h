#pragma once
// Fixture of the coin vault's popup tests: the app launched to its home page,
// a fresh vault, and helpers to find a popup on the scene and to pay an
// open-vault order the way the store answers one.
#include <string>

#include "GameBridge.h"
#include "components/Gift/VaultModule.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "platform/NativeCallbacks.h"
#include "shop/ShopFixture.h"

class VaultPopupFixture : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        java().addMethod("org/utils/lib/NativeUtils", "purchaseProduct");
        vault()->wipe();
        frame();
    }
    static VaultModule* vault() { return VaultModule::getInstance(); }
    // The last popup of that class on the running scene, or none.
    template <class Popup>
    static Popup* shown() {
        Popup* found = nullptr;
        for (engine::Node* child : director()->getRunningScene()->getChildren())
            if (auto* popup = dynamic_cast<Popup*>(child)) found = popup;
        return found;
    }
    static void sendPurchaseSuccess(int row) {
        director()->getEventDispatcher()->dispatchCustomEvent(ShopModule::kPurchaseSuccessEvent, &row);
    }
    // An open-vault order waiting for the store, recorded as the real-money
    // route leaves it (the sample catalogue sells the row for coins): its
    // serial. firstOpening drops the counts of rows bought before.
    static std::string openVaultOrder(bool firstOpening = false) {
        ProtoCommon::PurchaseLedger ledger = inventory()->getPurchaseLedger();
        if (firstOpening) ledger.clear_counts();
        const int64_t serial = ledger.lastserial() + 1;
        ledger.set_lastserial(serial);
        ledger.set_countsimported(true);
        ProtoCommon::PurchaseOrder* order = ledger.add_orders();
        order->set_serial(serial);
        order->set_catalogueid(VaultModule::kOpenVaultRow);
        order->set_price(4.99f);
        order->set_goodskept(true);
        ProtoCommon::ItemModuleProps* coins = order->add_goods();
        coins->set_itemid(ItemProp_Gold);
        coins->set_count(500);
        EXPECT_TRUE(inventory()->setPurchaseLedger(ledger));
        ShopModule::resetForTest();
        return std::to_string(serial);
    }
    // The store answers the order as paid.
    static void storePays(const std::string& order) {
        platform::NativeCallbacks::dispatch(
            kPurchaseResultNative,
            {platform::JavaValue(order), platform::JavaValue(int32_t{PurchaseResult_Success})});
        frame();
    }
};
