#pragma once
// The bundle grid popup: one catalogue row with its title, price, a grid of up
// to eight content slots and its coins, bought for real money. Read from
// "ac_gift_2" for the rows 3, 4 and 12 and "ac_gift_1" for the others; closes
// on any purchase success. The ad placement manager opens it.
#include <functional>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Shop/BuyPress.h"

namespace engine {
class EventListenerCustom;
}

class ShopBundleTipsUI : public QCoreLayer {
public:
    // The UI file and the slots' timeline of a row.
    static std::string fileOf(int row);
    static std::string slotTimelineOf(int row);
    // The shown length of an item-10 duration: whole hours as "2h", else "%.1fh".
    static std::string hoursText(int seconds);

    // None (logged) when the file does not read.
    static ShopBundleTipsUI* popup(int row, const std::function<void()>& onClose);
    void open();
    void close();
    void refreshUI() { setShopInfo(_row); }
    void setShopInfo(int row);
    int getRow() const { return _row; }

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onPurchaseClick(engine::Ref* sender, engine::Control::EventType event);
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    std::function<void()> _onClose;
    int _row = -1;
    BuyPress _press;
    engine::EventListenerCustom* _purchaseListener = nullptr;
};

QCORE_SCREEN_LOADER(ShopBundleTipsUILoader, ShopBundleTipsUI);
