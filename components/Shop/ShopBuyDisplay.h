#pragma once
// The full-screen display of what a purchase brought: the row's items enter one
// after another, each with its icon and count; its button flies the pack's
// coins to the coin counter and closes it. Read once from "shop_buyok" and
// kept for the process; engine thread only.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/CustomEvents.h"
#include "core/gamedata/GameDataTypes.h"

class ShopBuyDisplay : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_buyok";
    static constexpr const char* kClosedEvent = CustomEvents::kShopBuyDisplayClosed;
    // An item of packs that the display does not show.
    static constexpr ItemProp kHiddenItem = 9;

    // None when the UI file cannot be read.
    static ShopBuyDisplay* getInstance();
    static void resetForTest();

    // One-time set-up after loading.
    void setContent();
    // Shows the row's items on the running scene.
    void display(int catalogueId);
    void close();

    int getCatalogueId() const { return _catalogueId; }
    int getShownCount() const { return _shownCount; }
    int getCoins() const { return _coins; }

    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onButtonClick(engine::Ref* sender, engine::Control::EventType event) override;

private:
    // A keyframe callback of "in_%d": the next item enters.
    void showNextItem();

    int _catalogueId = -1;
    int _shownCount = 0;
    int _coins = 0;
    // Items filled by the last display.
    int _itemCount = 0;
};

QCORE_SCREEN_LOADER(ShopBuyDisplayLoader, ShopBuyDisplay);
