#pragma once
// The coin bar of the home top bar: a counter "lbl_cnt" that may lag the
// inventory while coin effects play (callers count it up or down, never past
// the coins held), a "+" button "spAdd" that turns the home pager to the shop
// page, and the shop badge that announces a free-coin video. It stores
// nothing: the inventory is the only record of coins.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/CustomEvents.h"

namespace engine {
class EventListenerCustom;
}

class GoldCoinBarUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ui_goldcoin";
    static constexpr const char* kGoldUpdatedEvent = CustomEvents::kGoldUpdated;

    // The bar read from "ui_goldcoin"; none when the file cannot be read.
    static GoldCoinBarUI* loadFromCCBI();
    bool init() override;

    // Shows the coins held.
    void refreshUI();
    // The shown number grows or shrinks by n, at most to the coins held (and
    // never below 0).
    void addGold(int n);
    void subGold(int n);
    // Announces "CustomEvent_GoldUpdated" to every coin display.
    void updateGoldNum();
    int getShownGold() const { return _shown; }

    void redpointAddForVideoAd();
    void redpointRemoveForVideoAd();
    bool hasVideoBadge() const { return _videoBadge; }

    // Flies the coins of the level's star-reward grade from at (1, 3, 6 or 10);
    // false for any other grade. The inventory is not changed.
    bool goldReward(const engine::Vec2& at);
    // done 0.5 s later.
    void playUseCoins(int n, std::function<void()> done);
    // Fades over to target, keeping the place on screen; nothing when target is the parent.
    void fade2Node(engine::Node* target, float t);
    // The bar's own coin burst from a world position to its node "coin".
    void addGoldAnim(int n, const engine::Vec2& from);

    // The flying coins' target (the member "coin"; the bar itself without one).
    engine::Node* getCoinNode();

    // Reader hooks and the scene's.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

    void onAddConis(engine::Ref* sender, engine::Control::EventType event);
    void onCloseUI(engine::Ref*, engine::Control::EventType) {}

private:
    void showShown();
    // Shows or hides the navigation bar's shop badge; "in" plays when it
    // appears (always, with alwaysPlayIn).
    void showBadge(bool on, bool alwaysPlayIn);

    int _shown = 0;
    bool _videoBadge = false;
    int _coinsLanded = 0;
    // Held while the bar is on screen; the dispatcher owns them.
    engine::EventListenerCustom* _goldListener = nullptr;
    engine::EventListenerCustom* _switchListener = nullptr;
};

QCORE_SCREEN_LOADER(GoldCoinBarUILoader, GoldCoinBarUI);
