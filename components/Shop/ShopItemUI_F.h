#pragma once
// The weekend-box card: counts down to the end of the weekend ("%d Days" /
// "%d Day" in "lbl_cd") and opens the weekend bundle on a press. Read from
// "shop_item_f".
#include <cstdint>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopItemUI_F : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_item_f";

    // The card always shows the weekend box, row 24.
    void setShopItemId(int) {}
    int getShopItemId() const;
    // The label text with seconds left until the weekend's end.
    static std::string daysText(int64_t secondsLeft);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void update(float dt) override;
    void onClickPurchase(engine::Ref* sender, engine::Control::EventType event);

private:
    int64_t _end = 0;
    float _countdown = 0.f;
};

QCORE_SCREEN_LOADER(ShopItemUI_FLoader, ShopItemUI_F);
