#pragma once
// The product card of the shop list: a catalogue row's titles, price, four
// booster slots, coins and badges; its button "btn" buys the row. Read from
// "shop_item_a".
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopItemUI_A : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_item_a";

    // Shows the row of id.
    void setShopItemId(int id);
    int getShopItemId() const { return _id; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    // Hands the managers on to the "ads_gold" badge as well.
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    void onClickPurchase(engine::Ref* sender, engine::Control::EventType event);

private:
    int _id = -1;
};

QCORE_SCREEN_LOADER(ShopItemUI_ALoader, ShopItemUI_A);
