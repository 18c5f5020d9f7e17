#include "components/Shop/ShopPopupUI.h"

#include "SingletonRegistry.h"
#include "engine/base/WeakRef.h"

namespace {
engine::WeakRef<ShopPopupUI>& openShop() {
    static engine::WeakRef<ShopPopupUI> shop;
    return shop;
}
}  // namespace

ShopPopupUI* ShopPopupUI::getInstance() {
    ShopPopupUI* shop = openShop().get();
    return shop && shop->getParent() ? shop : nullptr;
}

ShopPopupUI* ShopPopupUI::open(const std::function<void()>& onClose) {
    ShopPopupUI* shop = getInstance();
    if (!shop) {
        shop = new ShopPopupUI();
        shop = engine::finishCreate(shop, shop->init());
        if (!shop) return nullptr;
    }
    if (!shop->openOnRunningScene(onClose)) return nullptr;
    openShop() = shop;
    REGISTER_SINGLETON_RESET(ShopPopupUI);
    return shop;
}

void ShopPopupUI::resetForTest() {
    if (ShopPopupUI* shop = openShop().get()) shop->removeFromParent();
    openShop() = nullptr;
}
