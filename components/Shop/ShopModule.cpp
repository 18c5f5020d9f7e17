#include "components/Shop/ShopModule.h"

#include "ConfigMgr.h"
#include "ConfigUtils.h"
#include "GetText.h"
#include "SingletonRegistry.h"
#include "TimeModule.h"
#include "components/Setting/SettingModule.h"
#include "core/gamedata/ItemModule.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "sdk/QuorvidAd/MAdUtils.h"

namespace {

std::unique_ptr<ShopModule>& instanceSlot() {
    static std::unique_ptr<ShopModule> instance;
    return instance;
}

const char* const kIntColumns[] = {"name", "desc", "price_gold", "ad_anim", "ad_gold", "tag", "product_type"};

}  // namespace

ShopModule* ShopModule::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot.reset(new ShopModule());
        REGISTER_SINGLETON_RESET(ShopModule);
    }
    return slot.get();
}

void ShopModule::resetForTest() {
    instanceSlot().reset();
}

ShopModule::ShopModule() {
    loadCatalogue();
    ConfigUtils::split2Map(engine::UserDefault::getInstance()->getStringForKey(kKeyPurchaseTimes, ""),
                           _purchaseCounts, ';', '-');
}

void ShopModule::loadCatalogue() {
    const ConfigData* table = ConfigMgr::getInstance()->getConfig(kCatalogueFile);
    if (table->getRowCount() == 0) {
        engine::log("shop catalogue %s: missing or empty; the shop sells nothing", kCatalogueFile);
        return;
    }
    for (const char* column : kIntColumns) {
        if (!table->existField(column)) {
            engine::log("shop catalogue %s: no column %s; the shop sells nothing", kCatalogueFile, column);
            return;
        }
    }
    for (const char* column : {"price", "items"}) {
        if (!table->existField(column)) {
            engine::log("shop catalogue %s: no column %s; the shop sells nothing", kCatalogueFile, column);
            return;
        }
    }
    const GetText* texts = GetText::shared();
    for (const int32_t id : table->getIds()) {
        ShopItemInfo row;
        row.id = id;
        row.desc = texts->getStrByID(table->getInt(id, "desc"));
        row.name = texts->getStrByID(table->getInt(id, "name"));
        row.price = table->getFloat(id, "price");
        row.price_gold = table->getInt(id, "price_gold");
        row.ad_anim = table->getInt(id, "ad_anim");
        row.ad_gold = table->getInt(id, "ad_gold");
        std::map<int, int> items;
        ConfigUtils::split2Map(table->getStr(id, "items"), items, ';', '-');
        row.items.insert(items.begin(), items.end());
        row.tag = table->getInt(id, "tag");
        row.product_type = table->getInt(id, "product_type");
        _rows[id] = std::move(row);
    }
}

const ShopItemInfo* ShopModule::getItemInfo(int id) const {
    const auto it = _rows.find(id);
    return it == _rows.end() ? nullptr : &it->second;
}

void ShopModule::purchase(int id, const IAPPlacement& placement) {
    const ShopItemInfo* row = getItemInfo(id);
    if (!row) {
        engine::log("shop: no catalogue row %d; nothing bought", id);
        return;
    }
    if (row->isCoinRow()) purchaseWithCoins(*row, placement);
}

void ShopModule::purchaseWithCoins(const ShopItemInfo& row, IAPPlacement placement) {
    ItemModule* inventory = ItemModule::getInstance();
    if (inventory->getGoldCoins() < row.price_gold) return;
    // Coins taken and items given in one change, so one save holds both.
    const std::map<ItemProp, int> items = row.items;
    inventory->exchangeItems(placement, ItemProp_Gold, -row.price_gold, &items, false, 0.f, -1);
}

int ShopModule::getPurchaseCnt(int id) const {
    const auto it = _purchaseCounts.find(id);
    return it == _purchaseCounts.end() ? 0 : it->second;
}

int ShopModule::getPurchaseCnt() const {
    int total = 0;
    for (const auto& [id, count] : _purchaseCounts) total += count;
    return total;
}

float ShopModule::getTotalPurchased() const {
    float total = 0.f;
    for (const auto& [id, count] : _purchaseCounts) {
        if (const ShopItemInfo* row = getItemInfo(id)) total += row->price * static_cast<float>(count);
    }
    return total;
}

int64_t ShopModule::getShopAdPreviousShownTime() const {
    return engine::UserDefault::getInstance()->getLongForKey(kKeyShopVideoShownTime, 0);
}

void ShopModule::setShopAdPreviousShownTime(int64_t time) {
    engine::UserDefault::getInstance()->setLongForKey(kKeyShopVideoShownTime, time);
}

bool ShopModule::isShopAdLoaded() const {
    return MAdUtils::hasVideo(AdVideo_Shop);
}

bool ShopModule::isShopAdCDFinished() const {
    const TimeModule* time = TimeModule::getInstance();
    if (!time->isServerTimeOK()) return false;
    return time->getServerTime() - getShopAdPreviousShownTime() >= getShopAdCD();
}

void ShopModule::shopAdPreload() {
    if (SettingModule::getInstance()->getVideoAdEnable()) MAdUtils::preloadVideo(AdVideo_Shop);
}
