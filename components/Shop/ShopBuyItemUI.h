#pragma once
// The popup that sells one booster or one level power for coins and puts it
// to use at once: opened by the booster buttons, the level-start power buttons
// and the developer console with a catalogue id. With too few coins it opens
// the shop window and completes the purchase when the shop closes. One popup
// for the process (getInstance), read from "shop_buy_item"; engine thread only.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "core/gamedata/GameDataTypes.h"

namespace engine {
class EventListenerCustom;
}

class ShopBuyItemUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_buy_item";
    // The placement of the coin purchases made here.
    static constexpr IAPPlacement kPlacement = 11;

    // Reads the popup on first use and keeps it; none when the UI file cannot be read.
    static ShopBuyItemUI* getInstance();
    static void resetForTest();

    // Offers the row of catalogueId; onClose replaces any earlier callback and
    // runs once when the popup closes.
    void open(int catalogueId, bool highlight, std::function<void()> onClose);
    void close();
    void refreshUI();
    // Puts the item on offer to use when it has been bought (or buys it now when
    // the coins cover the row's price); otherwise the popup stays open.
    void use(IAPPlacement placement);
    // Whether row lastId gives every item that row id gives (counts not compared).
    bool check(int lastId, int id) const;
    // Uses the item in the level being played, or hands it to the level-start popup.
    void apply(ItemProp item);
    // True when the coins were taken.
    bool buyItemWithGold(IAPPlacement placement, int catalogueId);

    // The fixed tables: the item a catalogue row sells, the coin price of an item
    // (0 for others). The popup charges and decides by the row's own coin price,
    // which the catalogue keeps equal to this table.
    static ItemProp shopId2item(int catalogueId);
    static int item2goldPrice(ItemProp item);

    int getCatalogueId() const { return _catalogueId; }
    int getLastBoughtId() const { return _lastBoughtId; }
    bool isWaiting() const { return _waiting; }
    bool isHighlight() const { return _highlight; }
    bool isOpen() const { return getParent() != nullptr; }

    // Reader hooks.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }
    void onEnter() override;
    void onExit() override;

    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickPurchase(engine::Ref* sender, engine::Control::EventType event);

private:
    void showCoins();

    int _catalogueId = -1;
    int _lastBoughtId = -1;
    bool _waiting = false;
    // The first press wins: a press that opened the shop holds the button
    // until the shop closes, and none is taken once the popup is closing.
    bool _shopOpen = false;
    bool _closing = false;
    bool _highlight = false;
    std::function<void()> _onClose;
    // Held while the popup is on screen; the dispatcher owns them.
    engine::EventListenerCustom* _purchaseListener = nullptr;
    engine::EventListenerCustom* _goldListener = nullptr;
};

QCORE_SCREEN_LOADER(ShopBuyItemUILoader, ShopBuyItemUI);
