#pragma once
// The coin-pack card of the shop list: a catalogue row's price and coins; its
// button "btn" buys the row. Read from "shop_item_b".
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopItemUI_B : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_item_b";

    void setShopItemId(int id);
    int getShopItemId() const { return _id; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickPurchase(engine::Ref* sender, engine::Control::EventType event);

private:
    int _id = -1;
};

QCORE_SCREEN_LOADER(ShopItemUI_BLoader, ShopItemUI_B);
