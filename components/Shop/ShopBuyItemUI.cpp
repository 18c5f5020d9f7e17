/*
 * Sells the item of one catalogue row for coins and uses it straight away. open() resets the
 * shared popup and shows the row; a press buys it when the coins suffice, else opens the shop on
 * top. While the popup is on screen, a listener notes purchase successes in _lastBoughtId and
 * _waiting, and the shop's close callback acts on them through use(). use() chooses between
 * applying what was bought, buying now and leaving the popup open. Coin purchases made here go
 * through buyItemWithGold(), which refuses rows without a coin price.
 */
#include "components/Shop/ShopBuyItemUI.h"

#include <string>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/MLevelLayer.h"
#include "components/Shop/ShopModule.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

constexpr const char* kGoldUpdatedEvent = CustomEvents::kGoldUpdated;

struct ItemOnSale {
    int catalogueId;
    ItemProp item;
    int goldPrice;
};

// The fixed table of the popup: what each catalogue row sells and the coin
// price the popup checks after a shop visit.
constexpr ItemOnSale kItemsOnSale[] = {
    {ShopItemId_Flash, ItemProp_Flash, 250},   {ShopItemId_Bomb, ItemProp_Bomb, 150},
    {ShopItemId_Rock, ItemProp_Rock, 400},     {ShopItemId_Rainbow, ItemProp_Rainbow, 300},
    {ShopItemId_Power1, ItemProp_Power1, 250}, {ShopItemId_Power2, ItemProp_Power2, 200},
    {ShopItemId_Power3, ItemProp_Power3, 200},
};

ShopBuyItemUI*& sharedSlot() {
    static ShopBuyItemUI* popup = nullptr;
    return popup;
}

// A name that yields no label is skipped, so the UI file may leave labels out.
void setLabel(QCoreLayer* screen, const char* name, const std::string& text) {
    if (auto* label = screen->getCcbVarByName<engine::Label>(name)) label->setString(text);
}

void setShown(QCoreLayer* screen, const char* name, bool shown) {
    if (auto* node = screen->getCcbVarByName<engine::Node>(name)) node->setVisible(shown);
}

engine::EventDispatcher* events() {
    return engine::Director::getInstance()->getEventDispatcher();
}

}  // namespace

ShopBuyItemUI* ShopBuyItemUI::getInstance() {
    ShopBuyItemUI*& slot = sharedSlot();
    if (!slot) {
        slot = dynamic_cast<ShopBuyItemUI*>(
            readScreenWith(kFileName, {{"ShopBuyItemUI", ShopBuyItemUILoader::create()}}));
        if (!slot) {
            engine::log("ShopBuyItemUI: %s could not be read; nothing can be bought one by one", kFileName);
            return nullptr;
        }
        // Its own reference keeps the popup alive between openings, when no parent holds it.
        slot->retain();
        ModalScreen::fitPanel(slot, "controlNode");
        REGISTER_SINGLETON_RESET(ShopBuyItemUI);
    }
    return slot;
}

void ShopBuyItemUI::resetForTest() {
    ShopBuyItemUI*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

void ShopBuyItemUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    ModalScreen::swallowEveryTouch(this);
}

// The target test ties both names to this popup, the object on which the cast member pointers can
// be called. Other names go to the base class.
zuvream::ControlHandler ShopBuyItemUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                     const std::string& name) {
    if (target == this && name == "onCloseClick")
        return static_cast<zuvream::ControlHandler>(&ShopBuyItemUI::onCloseClick);
    if (target == this && name == "onClickPurchase")
        return static_cast<zuvream::ControlHandler>(&ShopBuyItemUI::onClickPurchase);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void ShopBuyItemUI::open(int catalogueId, bool highlight, std::function<void()> onClose) {
    _highlight = highlight;
    Sound::shared()->playSoundEffect("window_open.mp3");
    _onClose = std::move(onClose);
    _catalogueId = catalogueId;
    // The popup is reused, so the flags of the last opening must go: a _closing left true would
    // make onClickPurchase() ignore each press.
    _waiting = false;
    _shopOpen = false;
    _closing = false;
    TQSceneMng::getInstance()->addUI2PromptLayer(this);
    refreshUI();
    playAnim("in");
}

void ShopBuyItemUI::close() {
    _closing = true;
    // The callback is moved out and cleared before it runs, so closing again from inside it cannot
    // run it a second time.
    std::function<void()> onClose = std::move(_onClose);
    _onClose = nullptr;
    if (onClose) onClose();
    playAnim("out", nullptr, true);
}

// Both title labels get the row's name, and _highlight only decides which one is visible. With no
// row for the id the old texts stay, but the coins are still brought up to date.
void ShopBuyItemUI::refreshUI() {
    setShown(this, "title_style_normal", !_highlight);
    setShown(this, "bg_style_nomal", !_highlight);
    setShown(this, "title_style_red", _highlight);
    setShown(this, "bg_style_red", _highlight);
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(_catalogueId);
    if (row) {
        setLabel(this, "title_style_normal", row->name);
        setLabel(this, "title_style_red", row->name);
        setLabel(this, "lbl_item_desc", row->desc);
        setLabel(this, "lbl_cnt", std::to_string(row->price_gold));
        if (!row->items.empty()) {
            // The map is ordered by item id, so a row with several items shows the count and icon
            // of the lowest id.
            const auto& [item, count] = *row->items.begin();
            setLabel(this, "lbl_purchase_cnt", "x" + std::to_string(count));
            if (auto* icon = getCcbVarByName<QCoreLayer>("ccb_icon"))
                icon->playAnim("item_" + std::to_string(item));
        }
    }
    showCoins();
}

void ShopBuyItemUI::showCoins() {
    setLabel(this, "lbl_golds", std::to_string(ItemModule::getInstance()->getGoldCoins()));
}

void ShopBuyItemUI::onCloseClick(engine::Ref*, engine::Control::EventType) {
    close();
}

// At a price of 250, a press with 100 coins opens the shop and ends there. With 300 coins the row
// is bought, and use() then finds its id in _lastBoughtId, closes the popup and applies the item.
void ShopBuyItemUI::onClickPurchase(engine::Ref*, engine::Control::EventType) {
    if (_shopOpen || _closing) return;
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(_catalogueId);
    if (!row) {
        engine::log("ShopBuyItemUI: no catalogue row %d on offer", _catalogueId);
        return;
    }
    if (ItemModule::getInstance()->getGoldCoins() < row->price_gold) {
        // The popup stays under the shop; a purchase there finishes the job.
        engine::WeakRef<ShopBuyItemUI> self(this);
        ShopPopupUI* shop = ShopPopupUI::getInstance();
        if (!shop) return;
        // Set after the null check: without a shop window no callback would come to clear it, and
        // the button would stay held.
        _shopOpen = true;
        shop->open([self] {
            // The popup may be gone by the time the shop closes.
            ShopBuyItemUI* popup = self.get();
            if (!popup) return;
            // Cleared before use(), which may leave the popup open for another press.
            popup->_shopOpen = false;
            if (popup->_waiting) popup->use(kPlacement);
        });
        return;
    }
    if (buyItemWithGold(kPlacement, _catalogueId)) _lastBoughtId = _catalogueId;
    use(kPlacement);
}

void ShopBuyItemUI::use(IAPPlacement placement) {
    // The noted purchase is used up here, so a later closing of the shop does not act on it again.
    _waiting = false;
    const ItemProp item = shopId2item(_catalogueId);
    // Either the offered row was bought, or a pack that holds its items; this branch takes no
    // coins. For an offer of Flash, a pack with Flash and Bomb passes, while a pack of coins alone
    // goes on to the price check below.
    if (_lastBoughtId == _catalogueId || check(_lastBoughtId, _catalogueId)) {
        close();
        apply(item);
        return;
    }
    // One price source, the row's: the item is used only once its coins were taken.
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(_catalogueId);
    // With too few coins even now, nothing is charged and the popup stays open. Exactly 250 coins
    // are enough for a price of 250.
    if (!row || ItemModule::getInstance()->getGoldCoins() < row->price_gold) return;
    close();
    // close() has already run onClose by the time the coins are taken, and a refused purchase
    // still leaves the popup closed.
    if (buyItemWithGold(placement, _catalogueId)) apply(item);
}

bool ShopBuyItemUI::check(int lastId, int id) const {
    const ShopModule* shop = ShopModule::getInstance();
    const ShopItemInfo* row = shop->getItemInfo(id);
    if (!row || row->items.empty()) return true;
    const ShopItemInfo* last = shop->getItemInfo(lastId);
    // For an offer with items, a last id without a row covers nothing, so use() falls back to the
    // coins.
    if (!last) return false;
    for (const auto& [item, count] : row->items) {
        if (last->items.count(item) == 0) return false;
    }
    return true;
}

// A skill type together with a game scene sends the item to the skills bar, and the return keeps
// it from also reaching the level-start popup. Otherwise that popup gets the type, if there is
// one.
void ShopBuyItemUI::apply(ItemProp item) {
    const SkillType type = SkillsModule::getInstance()->itemProp2SkillType(item);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (type != SkillType_None && scene) {
        MGameLayer* layer = scene->getMGameLayer();
        if (SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr) bar->useSkills(type, SkillsTag_Item);
        return;
    }
    if (MLevelLayer* popup = MLevelLayer::getInstance()) popup->apply(type);
}

bool ShopBuyItemUI::buyItemWithGold(IAPPlacement placement, int catalogueId) {
    // A button that pays with coins never starts a real-money purchase.
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(catalogueId);
    if (!row || !row->isCoinRow()) {
        engine::log("ShopBuyItemUI: row %d is no coin row; nothing bought", catalogueId);
        return false;
    }
    return ShopModule::getInstance()->purchase(catalogueId, placement);
}

// An id outside the table gives 0, so a further row sold here needs an entry of its own or use()
// would apply item 0.
ItemProp ShopBuyItemUI::shopId2item(int catalogueId) {
    for (const ItemOnSale& sale : kItemsOnSale) {
        if (sale.catalogueId == catalogueId) return sale.item;
    }
    return 0;
}

int ShopBuyItemUI::item2goldPrice(ItemProp item) {
    for (const ItemOnSale& sale : kItemsOnSale) {
        if (sale.item == item) return sale.goldPrice;
    }
    return 0;
}

void ShopBuyItemUI::onEnter() {
    QCoreLayer::onEnter();
    // The null tests keep a repeated onEnter() from adding a second listener.
    if (!_purchaseListener) {
        _purchaseListener = events()->addCustomEventListener(
            ShopModule::kPurchaseSuccessEvent, [this](engine::EventCustom* event) {
                // Any purchase counts, not only one of the offered row. An event without an id
                // still sets _waiting but keeps the last id.
                if (const int* id = static_cast<const int*>(event->getUserData())) _lastBoughtId = *id;
                _waiting = true;
            });
    }
    if (!_goldListener)
        _goldListener = events()->addCustomEventListener(kGoldUpdatedEvent,
                                                         [this](engine::EventCustom*) { showCoins(); });
}

void ShopBuyItemUI::onExit() {
    // Only this popup's own listeners: the other screens keep hearing of purchases.
    if (_purchaseListener) events()->removeEventListener(_purchaseListener);
    // Cleared so that the next onEnter() registers afresh. The callbacks capture this, so they
    // must not stay registered once the popup has left the screen.
    _purchaseListener = nullptr;
    if (_goldListener) events()->removeEventListener(_goldListener);
    _goldListener = nullptr;
    QCoreLayer::onExit();
}
