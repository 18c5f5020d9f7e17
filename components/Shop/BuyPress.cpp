#include "components/Shop/BuyPress.h"

#include "components/Shop/ShopModule.h"

bool BuyPress::take(int row) {
    ShopModule* shop = ShopModule::getInstance();
    // Whichever button sent it, an order of the row is with the store.
    if (shop->isAwaitingStore(row)) return false;
    if (_pressed) {
        // A coin row is paid at the press; its popup closes.
        const ShopItemInfo* sold = shop->getItemInfo(_row);
        if (!sold || sold->isCoinRow()) return false;
        if (shop->isAwaitingStore(_row) || shop->getPurchaseCnt(_row) > _boughtBefore) return false;
    }
    _pressed = true;
    _row = row;
    _boughtBefore = shop->getPurchaseCnt(row);
    return true;
}
