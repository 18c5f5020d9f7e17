#pragma once
// The free-coins video card: while the shop video's 12-hour cooldown runs it
// counts down; after it a press shows the video, whose reward gives 20 coins.
// Read from "shop_item_e"; any UI file that names the class may hold one.
#include <cstdint>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ShopItemUI_E : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_item_e";
    static constexpr int kRewardCoins = 20;

    enum AdsStatus : int {
        AdsStatus_None = 0,
        AdsStatus_Ready = 1,
        AdsStatus_CoolDown = 2,
        AdsStatus_Loading = 3,
    };

    // The card shows no catalogue row.
    void setShopItemId(int) {}
    AdsStatus getAdsStatus() const;
    AdsStatus getStoredStatus() const { return _status; }
    // Plays on "free_btn" the timeline of a change of status.
    void playStatus(AdsStatus from, AdsStatus to);
    // The timeline of a change; empty when the change plays none.
    static const char* statusTimeline(AdsStatus from, AdsStatus to);
    // The cooldown left in "lbl_hour", "lbl_min" and "lb_second".
    void refreshTimer();
    // The video's reward: the cooldown restarts and 20 coins are given and flown in.
    void getReward();
    static void resetForTest() { s_countdown = 0.f; }

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onClickPurchase(engine::Ref* sender, engine::Control::EventType event);

private:
    AdsStatus _status = AdsStatus_None;
    // One countdown of a second for every video card.
    static inline float s_countdown = 0.f;
};

QCORE_SCREEN_LOADER(ShopItemUI_ELoader, ShopItemUI_E);
