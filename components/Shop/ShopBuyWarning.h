#pragma once
// A small modal message with a title: the result of a purchase, or the star
// rank of the tournament shortcut. One UI file "shop_buy_warn" holds a panel
// per style; a new message is made for every popup, and lives until its
// "out" timeline ends. Engine thread only.
#include <functional>
#include <map>
#include <string>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

enum ShopBuyWarnStyle : int {
    ShopBuyWarnStyle_PurchaseSucceed = 0,
    ShopBuyWarnStyle_StarRank = 5,
};

class ShopBuyWarning : public QCoreLayer {
public:
    static constexpr const char* kFileName = "shop_buy_warn";

    // Opens a message of the style on the prompt layer; onClose runs once, when
    // it starts to close. None when the UI file cannot be read.
    static ShopBuyWarning* popup(ShopBuyWarnStyle style, bool highlight,
                                 const std::function<void()>& onClose);
    // The style's title or content label; nothing for a style without one.
    void setTitle(const std::string& text);
    void setContent(const std::string& text);
    void close();

    ShopBuyWarnStyle getStyle() const { return _style; }
    bool isHighlight() const { return _highlight; }
    bool isClosing() const { return _closing; }

    // Reader hooks.
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    bool onTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);

private:
    void open(ShopBuyWarnStyle style, bool highlight, const std::function<void()>& onClose);

    ShopBuyWarnStyle _style = ShopBuyWarnStyle_PurchaseSucceed;
    bool _highlight = false;
    bool _closing = false;
    std::function<void()> _onClose;
    // Filled when the message opens, by style.
    std::map<ShopBuyWarnStyle, engine::WeakRef<engine::Node>> _panels;
    std::map<ShopBuyWarnStyle, engine::WeakRef<engine::Node>> _titles;
    std::map<ShopBuyWarnStyle, engine::WeakRef<engine::Node>> _contents;
};

QCORE_SCREEN_LOADER(ShopBuyWarningLoader, ShopBuyWarning);
