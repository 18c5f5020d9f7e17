#pragma once
// A bundle offer popup of one kind: a node holding the offer's screen, read
// from the kind's UI file, with the contents of its catalogue row and, for the
// timed kinds, a live countdown. It buys its row through the shop and closes
// when the shop has shown what the row brought; the close callback runs once.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/Shop/BuyPress.h"
#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/Control.h"

namespace engine {
class EventListenerCustom;
}

enum BundleType : int {
    BundleType_Starter = 1,
    BundleType_SpecialOffer = 2,
    BundleType_DontGiveUp = 3,
    BundleType_DontMiss = 4,
    BundleType_Level50 = 5,
    BundleType_Level100 = 6,
    BundleType_Weekend = 7,
};

class ShopBundleTips : public engine::Node {
public:
    static constexpr const char* kBuyDisplayClosedEvent = CustomEvents::kShopBuyDisplayClosed;
    static constexpr const char* kPurchasedGoldEndEvent = CustomEvents::kShopShowPurchasedGoldEnd;
    static constexpr const char* kLevel50Key = "UserData_Level50_CD_StartTime";
    static constexpr const char* kLevel100Key = "UserData_Level100_CD_StartTime";
    // Length of the level-50 and level-100 offers, in seconds.
    static constexpr int kLevelBoxSeconds = 10800;

    // None (logged) when the kind is unknown, its file does not read or lacks
    // its buy or close button.
    static ShopBundleTips* create(BundleType type);
    // The catalogue row and UI file of a kind; -1 and "" for an unknown kind.
    static int rowOf(BundleType type);
    static const char* fileOf(BundleType type);
    // Seconds left of a timed kind's offer at now (0 or more); -1 for the others.
    static int64_t remainingOf(BundleType type, int64_t now);

    // Shows the offer on the current scene's prompt layer; false without a scene.
    bool popup(std::function<void()> onClosed);
    // Runs the close callback (once), plays "out" and leaves at its end.
    void close();
    bool isClickPurchase() const { return _clickPurchase; }
    BundleType getBundleType() const { return _type; }
    int getRowId() const { return _row; }
    QCoreLayer* getOfferLayer() const { return _layer.get(); }

    void onClickPurchase(engine::Ref* sender, engine::Control::EventType event);
    void onClickClose(engine::Ref* sender, engine::Control::EventType event);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    static void resetForTest() { s_countdownAccumulator = 0.f; }

private:
    bool isTimed() const { return _type >= BundleType_Level50 && _type <= BundleType_Weekend; }
    bool setUp(BundleType type);
    void fillContents();
    void refreshCountdown();

    BundleType _type = BundleType_Starter;
    engine::WeakRef<QCoreLayer> _layer;
    std::function<void()> _onClosed;
    engine::EventListenerCustom* _displayClosedListener = nullptr;
    engine::EventListenerCustom* _goldEndListener = nullptr;
    int _row = -1;
    bool _clickPurchase = false;
    BuyPress _press;
    // One countdown step a second, shared by every offer.
    static float s_countdownAccumulator;
};
