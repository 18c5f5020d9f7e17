/*
 * Turns the day and the purchase state into a list of card codes, and the codes into cards stacked
 * in a scroll view. refresh is the usual path: it drops the old view, works out the codes, builds
 * the new view and scrolls it. Mode and view size are stored by setters and take effect at the
 * next refresh. While the list is on stage, a purchase that can change the codes also triggers a
 * refresh.
 */
#include "components/Shop/ShopUI.h"

#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TimeModule.h"
#include "components/Activity/WeekendBoxShortcut.h"
#include "components/Shop/ShopItemUI_A.h"
#include "components/Shop/ShopItemUI_B.h"
#include "components/Shop/ShopItemUI_F.h"
#include "components/Shop/ShopModule.h"
#include "engine/2d/Layer.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 0;
// Half of kListWidth, so cards are centred on a 640 wide list whatever the view size is.
constexpr float kCardCentreX = 320.f;
constexpr float kListWidth = 640.f;

engine::EventDispatcher* events() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// The card of a code, loaded and given its id; none for a catalogue id without
// a row or a card file that cannot be read.
QCoreLayer* makeCard(int code) {
    // The weekend code is no catalogue id, so it is handled before the row lookup, which would
    // find nothing.
    if (code == ShopUI::kWeekendCard) {
        auto* card = dynamic_cast<ShopItemUI_F*>(QCoreLayer::Layer(ShopItemUI_F::kFileName));
        if (card) card->setShopItemId(ShopUI::kWeekendCard);
        return card;
    }
    const ShopItemInfo* row = ShopModule::getInstance()->getItemInfo(code);
    if (!row) return nullptr;
    // Exactly one kind of item, and that kind is gold; a row with coins and anything else gets the
    // ShopItemUI_A card.
    const bool coinsOnly = row->items.size() == 1 && row->items.count(ItemProp_Gold) == 1;
    if (coinsOnly) {
        auto* card = dynamic_cast<ShopItemUI_B*>(QCoreLayer::Layer(ShopItemUI_B::kFileName));
        if (card) card->setShopItemId(code);
        return card;
    }
    auto* card = dynamic_cast<ShopItemUI_A*>(QCoreLayer::Layer(ShopItemUI_A::kFileName));
    if (card) card->setShopItemId(code);
    return card;
}

}  // namespace

ShopUI* ShopUI::create(const engine::Size& viewSize) {
    auto* list = new (std::nothrow) ShopUI();
    if (!list) return nullptr;
    list->_viewSize = viewSize;
    list = engine::finishCreate(list, list->init());
    if (list) list->resortShopItem();
    return list;
}

// The first three slots are the weekend card, the leading row and the row after it; the weekend
// card takes the place of that third slot. On a weekday with row 0 unbought the compact codes
// start -8, 0, 1, 7, 8. Once row 0 is bought they start -8, 1, 2, 7, 8, and on an offer day -7, 1,
// -8, 7, 8.
std::vector<int> ShopUI::cardCodes(bool weekend, bool firstBought, bool compact) {
    const int w = weekend ? kWeekendCard : kNoCard;
    const int x = weekend ? kNoCard : (firstBought ? 2 : 1);
    const int first = firstBought ? 1 : 0;
    std::vector<int> codes{w, first, x};
    if (compact) {
        codes.insert(codes.end(), {7, 8});
        // Six spacers of 60 put 360 of empty height below the cards.
        codes.insert(codes.end(), 6, kSpacer);
        return codes;
    }
    // Starts just past the third slot's row, so no row is listed twice.
    for (int id = firstBought ? 3 : 2; id <= 12; ++id) codes.push_back(id);
    codes.push_back(kSpacer);
    return codes;
}

bool ShopUI::isWeekendOfferDay(int64_t localTime) {
    // Equal values mean the box was already bought for this weekend; a mark from another weekend
    // does not hide the offer.
    if (CoreFunc::getWeekendTime(localTime) == WeekendBoxShortcut::getWeekendPurchased()) return false;
    TimeModule::Date date;
    TimeModule::getTimeDate(localTime, &date);
    return date.weekday == kSaturday || date.weekday == kSunday;
}

void ShopUI::resortShopItem() {
    _codes = cardCodes(isWeekendOfferDay(TimeModule::getLocalTime()),
                       ShopModule::getInstance()->getPurchaseCnt(ShopItemId_FirstCoins) > 0, _compact);
}

// Reads _codes, so resortShopItem must have run. Positions grow upwards, so the codes are walked
// from last to first: in the compact list the spacers start at 0, 60 and so on to 300, and the
// card of row 8 starts at 360.
void ShopUI::createScrollView() {
    engine::Layer* container = engine::Layer::create();
    _cards.clear();
    _totalHeight = 0.f;
    float y = 0.f;
    for (auto it = _codes.rbegin(); it != _codes.rend(); ++it) {
        const int code = *it;
        if (code == kNoCard) continue;
        engine::Node* card = nullptr;
        if (code == kSpacer) {
            card = engine::Node::create();
            card->setContentSize(engine::Size(kListWidth, kSpacerHeight));
        } else {
            card = makeCard(code);
        }
        // A card that could not be made leaves no gap, because y has not moved yet.
        if (!card) continue;
        const float h = card->getBoundingBox().size.height;
        engine::Node* holder = engine::Node::create();
        holder->setPosition(0.f, y);
        container->addChild(holder);
        card->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        card->setPosition(kCardCentreX, h / 2.f);
        holder->addChild(card);
        // Inserted at the front to undo the reversed walk and keep _cards in top to bottom order.
        if (code != kSpacer) _cards.insert(_cards.begin(), engine::WeakRef<engine::Node>(card));
        y += h;
        _totalHeight += h;
    }
    // The cards fill the height from 0 to _totalHeight, so the extra 16 stays empty above the top
    // card.
    container->setContentSize(engine::Size(_viewSize.width, _totalHeight + 16.f));
    engine::ScrollView* view = engine::ScrollView::create(_viewSize, container);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setDelegate(this);
    view->setMapMaxOffset(100.f);
    view->setMapMinOffset(100.f);
    view->setTouchEnabled(!_compact);
    addChild(view);
    _scrollView = view;
}

void ShopUI::refresh() {
    Sound::shared()->playSoundEffect("sg_shop_in.mp3");
    // createScrollView only adds a view, so without this the old one would stay underneath.
    if (engine::ScrollView* old = _scrollView.get()) old->removeFromParent();
    resortShopItem();
    createScrollView();
    if (engine::ScrollView* view = _scrollView.get())
        view->setContentOffset(view->minContainerOffset(), false);
}

std::vector<engine::Node*> ShopUI::getCards() const {
    std::vector<engine::Node*> cards;
    for (const auto& card : _cards) {
        if (engine::Node* node = card.get()) cards.push_back(node);
    }
    return cards;
}

void ShopUI::onEnter() {
    engine::Node::onEnter();
    // Keeps a second listener from being added, which would refresh twice for one purchase.
    if (_purchaseListener) return;
    _purchaseListener = events()->addCustomEventListener(
        ShopModule::kPurchaseSuccessEvent, [this](engine::EventCustom* event) {
            const int* id = static_cast<const int*>(event->getUserData());
            engine::ScrollView* view = _scrollView.get();
            if (!id || !view || !view->getParent()) return;
            // These two purchases decide the leading rows and the weekend card; the codes do not
            // depend on other rows.
            if (*id == ShopItemId_FirstCoins || *id == ShopItemId_WeekendBox) refresh();
        });
}

void ShopUI::onExit() {
    // Only the list's own listener: the other screens keep hearing of purchases.
    if (_purchaseListener) events()->removeEventListener(_purchaseListener);
    _purchaseListener = nullptr;
    engine::Node::onExit();
}
