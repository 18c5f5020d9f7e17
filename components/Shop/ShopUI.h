#pragma once
// The list of shop cards inside the shop window: which cards appear, in which
// order (by the day, the weekend and whether row 0 was bought), built into a
// vertical scroll view. Compact shows the first cards and does not scroll;
// full shows every card and scrolls. Owned by the window's list parent.
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class EventListenerCustom;
}

class ShopUI : public engine::Node, public engine::ScrollViewDelegate {
public:
    // Card codes besides catalogue ids (0 and above).
    static constexpr int kSpacer = -1;
    static constexpr int kWeekendCard = -7;
    static constexpr int kNoCard = -8;
    static constexpr float kSpacerHeight = 60.f;

    // A compact list of the view size, its codes worked out.
    static ShopUI* create(const engine::Size& viewSize);

    // Rebuilds the cards and scrolls to the top.
    void refresh();
    void setShowLessOrMore(bool compact) { _compact = compact; }
    bool isCompact() const { return _compact; }
    void setScrollViewSize(const engine::Size& size) { _viewSize = size; }
    // Works out the card codes for the current day and purchases.
    void resortShopItem();
    void createScrollView();

    // The card codes for a case: whether it is a bought-box-free weekend day,
    // whether row 0 was bought, and the size.
    static std::vector<int> cardCodes(bool weekend, bool firstBought, bool compact);
    // Whether the weekend card shows at the local time now.
    static bool isWeekendOfferDay(int64_t localTime);

    const std::vector<int>& getCodes() const { return _codes; }
    // The catalogue and weekend cards built, top to bottom.
    std::vector<engine::Node*> getCards() const;
    engine::ScrollView* getScrollView() const { return _scrollView.get(); }
    float getTotalHeight() const { return _totalHeight; }

    void onEnter() override;
    void onExit() override;

private:
    std::vector<int> _codes;
    std::vector<engine::WeakRef<engine::Node>> _cards;
    engine::WeakRef<engine::ScrollView> _scrollView;
    bool _compact = true;
    engine::Size _viewSize;
    float _totalHeight = 0.f;
    // Held while the list is on screen; the dispatcher owns it.
    engine::EventListenerCustom* _purchaseListener = nullptr;
};
