#pragma once
// The shop window: a modal popup on the prompt layer with a coin button
// "gold_button" at the top and the list of shop cards (ShopUI) below it, in a
// compact or a full size. Read once from "shop_popup" and kept for the
// process; open adds it to the prompt layer, close takes it off. Engine thread.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Shop/GoldButton.h"
#include "components/Shop/ShopUI.h"
#include "engine/base/WeakRef.h"

class ShopPopupUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_popup";

    // The window, read on first use; none when the UI file cannot be read.
    static ShopPopupUI* getInstance();
    static void resetForTest();

    // Shows the window; onClose (replacing an earlier one) runs once when it closes.
    void open(std::function<void()> onClose);
    void close();
    bool isOpened() const { return _opened; }
    GoldButton* getGoldButton() const { return _goldButton.get(); }
    ShopUI* getList() const { return _list.get(); }

    // Reader hooks.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    // The size switch between the compact and the full list.
    void onClickMoreOrLess(engine::Ref* sender, engine::Control::EventType event);

private:
    bool _opened = false;
    std::function<void()> _onClose;
    engine::WeakRef<GoldButton> _goldButton;
    engine::WeakRef<engine::Node> _listParent;
    engine::WeakRef<ShopUI> _list;
    engine::Vec2 _compactOrigin;
    engine::Vec2 _fullOrigin;
    engine::Size _compactSize;
    engine::Size _fullSize;
};

QCORE_SCREEN_LOADER(ShopPopupUILoader, ShopPopupUI);
