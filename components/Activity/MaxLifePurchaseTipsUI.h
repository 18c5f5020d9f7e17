/*
 * Declares the purchase popup, which adds a guarded buy button to the closing behaviour inherited
 * from MaxLifeTipsBase.
 */
#pragma once
// The maximum-lives purchase popup ("ac_maxlife_1").
#include "ccb/QCoreScreenLoader.h"
#include "components/Activity/MaxLifeTipsBase.h"
#include "components/Shop/BuyPress.h"

class MaxLifePurchaseTipsUI : public MaxLifeTipsBase {
public:
    static constexpr const char* kFileName = "ac_maxlife_1";
    static MaxLifePurchaseTipsUI* popup(const std::function<void()>& onClose);
    // Takes no callback, so popup stores it with setCloseCallback first.
    void show();
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickPurchase(engine::Ref*, engine::Control::EventType);

private:
    // Asked first in onClickPurchase; its refusal drops the press.
    BuyPress _press;
};

QCORE_SCREEN_LOADER(MaxLifePurchaseTipsUILoader, MaxLifePurchaseTipsUI);
