// The shop from arbitrary bytes: the first byte picks the catalogue table
// "shop_items.cfg" or the inventory's save file (with its purchase ledger);
// the rest is its content. The shop must read it, answer its queries, and buy
// and answer orders without crashing.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "ConfigMgr.h"
#include "FuzzScratch.h"
#include "GameBridge.h"
#include "components/Shop/ShopModule.h"
#include "core/gamedata/ItemModule.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    auto* files = engine::FileUtils::getInstance();
    static const std::string folder = fuzz_scratch::folder("shop_catalogue");
    static bool prepared = false;
    if (!prepared) {
        prepared = true;
        files->setWritablePath(folder);
        engine::UserDefault::setFilePath(folder + "UserDefault.xml");
    }
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    ShopModule::resetForTest();
    ItemModule::resetForTest();
    if ((data[0] & 1) == 0) {
        ConfigMgr::getInstance()->getConfig(ShopModule::kCatalogueFile)->loadText(content);
        files->removeFile(folder + ItemModule::kSaveFileName);
    } else {
        ConfigMgr::getInstance()
            ->getConfig(ShopModule::kCatalogueFile)
            ->loadText(
                "id-int32,name-int32,desc-int32,price-float,items-string,price_gold-int32,ad_anim-int32,"
                "ad_gold-int32,tag-int32,product_type-int32\n"
                "1,1,1,4.99,5-100;2-1,0,0,0,0,0\n2,1,1,0,2-1,10,0,0,0,0\n");
        files->writeStringToFile(content, folder + ItemModule::kSaveFileName);
    }
    ShopModule* shop = ShopModule::getInstance();
    size_t total = 0;
    for (const auto& [id, row] : shop->getItems()) {
        total +=
            row.items.size() + row.name.size() + static_cast<size_t>(ShopModule::priceInCents(row.price));
        total += static_cast<size_t>(shop->getPurchaseCnt(id));
    }
    total += static_cast<size_t>(shop->getPurchaseCnt()) + (shop->getTotalPurchased() > 0.f);
    ItemModule::getInstance()->exchangeItems(0, ItemProp_Gold, 50);
    for (const auto& [id, row] : shop->getItems()) {
        shop->purchase(id, 0);
        if (total++ > 64) break;
    }
    shop->onPurchaseResult("1", PurchaseResult_Success);
    shop->onPurchaseResult("1", PurchaseResult_Success);
    // The store's unfinished list: closed, pending, unknown and granted orders.
    shop->onUnfinishedPurchase("2", 1, PurchaseResult_Success);
    shop->onUnfinishedPurchase("3", 7, PurchaseResult_Pending);
    shop->onUnfinishedPurchase("3", 7, PurchaseResult_Success);
    shop->onUnfinishedPurchase("9", 1, PurchaseResult_Success);
    shop->onUnfinishedPurchase("9", 1, PurchaseResult_Failed);
    if (ItemModule::getInstance()->getGoldCoins() < 0) __builtin_trap();
    // The purchase messages were made for no scene: let them go with this input.
    engine::AutoreleasePool::getInstance()->clear();
    return total == 0xFFFFFFFF;
}
