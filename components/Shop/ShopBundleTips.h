#pragma once
// A bundle offer popup of one kind; the callback runs when it closes.
#include "common/support/ClosablePopup.h"

enum BundleType : int {
    BundleType_Starter = 1,
    BundleType_Special = 2,
    BundleType_DontGiveUp = 3,
    BundleType_DontMiss = 4,
    BundleType_Level50 = 5,
    BundleType_Level100 = 6,
    BundleType_Weekend = 7,
};

class ShopBundleTips : public ClosablePopup {
public:
    static ShopBundleTips* create(BundleType type) {
        auto* tips = new ShopBundleTips();
        tips->_type = type;
        return engine::finishCreate(tips, tips->init());
    }
    // False when there is no running scene to show it on.
    bool popup(std::function<void()> onClose) { return openOnRunningScene(std::move(onClose)); }
    BundleType getBundleType() const { return _type; }
    // Whether the player pressed its purchase.
    bool isClickPurchase() const { return _clickPurchase; }
    void setClickPurchase(bool pressed) { _clickPurchase = pressed; }

private:
    BundleType _type = BundleType_Starter;
    bool _clickPurchase = false;
};
