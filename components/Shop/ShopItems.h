#pragma once
// An item icon with its count label "lbl_cnt" and one timeline per item id;
// the prize wheel's screens hold them.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "core/gamedata/GameDataTypes.h"

class ShopItems : public QCoreLayer {
public:
    // The item that counts seconds (free lives) rather than pieces.
    static constexpr ItemProp kDurationItem = 10;

    // Shows the item with its count, or for the duration item its time
    // ("1h30min", "1h", "30min").
    void setItemInfo(ItemProp item, int value);
    // The label text of a value of the item.
    static std::string countText(ItemProp item, int value);
};

QCORE_SCREEN_LOADER(ShopItemsLoader, ShopItems);
