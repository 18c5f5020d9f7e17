#pragma once
// What the two card-drawing popups share (a full box's popup and the day's
// draw): a box skeleton that bursts open and reveals its cards one per "card"
// event on a card route screen, the claim, the coin-paid double with its
// count pops, and the exit; the skeleton, card route and light hang on the
// skeleton's slots. The drawn cards are kept as a pending reward with the
// inventory from the draw on, so the claim pays them once and a start after a
// game ended in between pays them then. Subclasses give the draw, the prices
// and the closing. Engine thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "core/gamedata/GameDataTypes.h"
#include "engine/base/WeakRef.h"

class RewardCardUI;

class CardDrawPopup : public QCoreLayer {
public:
    using PairList = std::vector<std::pair<ItemProp, int>>;

    void onStartClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClaimClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onDoubleClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onExitClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void countAnim();
    void count(RewardCardUI* card, ItemProp item, int from, int to, int step, const std::function<void()>& done);
    // Pays every card once (the pending reward).
    virtual void applyReward() = 0;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;

    const PairList& getDrawnList() const { return _drawn; }
    bool isDoubled() const { return _doubled; }
    int getRevealed() const { return _revealed; }
    const std::string& getClosingTimeline() const { return _closingTimeline; }
    QCoreSpine* getBoxSkeleton() const { return _skeleton.get(); }
    QCoreLayer* getCardRoute() const { return _cardRoute.get(); }
    QCoreLayer* getLight() const { return _light.get(); }
    RewardCardUI* getCard(int i) const;

protected:
    // The number of cards, the card route and grain screens of the current box.
    virtual int cardCount() const = 0;
    virtual const char* cardRouteFile() const = 0;
    virtual const char* grainFile() const = 0;
    virtual int doubleCost() const = 0;
    virtual int placement() const = 0;
    virtual const char* pendingKey() const = 0;
    // The cards of a start, in card order, shown and kept; before the reveals.
    virtual void drawCards() = 0;
    // The last card revealed: the result is shown.
    virtual void onAllRevealed() = 0;
    // The skeleton's "out" ended after a claim or an exit.
    virtual void onBoxLeft() = 0;
    // Coins of the second copy, counted by the double.
    virtual void countSecondCopy(ItemProp item, int count) = 0;

    // The swallowing listener, "control" fitted, "rewardBtn" bound to the double.
    void setContent();
    // Resets the popup's buttons for a new opening with the price texts.
    void resetButtons(const std::string& price, const std::string& discount);
    // Keeps the drawn cards as the pending reward (item 10 in seconds), with
    // the key of the record that owes them, if any; false (logged) when that
    // save failed: the cards are then not paid from it, nor doubled.
    bool keepPending(const std::string& spendKey = "", int spendFrom = 0, int spendAmount = 0,
                     const std::string& paidKey = "");
    // The box skeleton's smoke on its "yanwu" event, until the start.
    void watchSmoke();
    // Removes the skeleton and what hangs on it.
    void dropSkeleton();
    void setSkeleton(QCoreSpine* skeleton) { _skeleton = skeleton; }

    PairList _drawn;
    // Set by the first start of an opening: a second start draws nothing.
    bool _started = false;
    int _revealed = 0;
    bool _doubled = false;
    // Whether the drawn cards are kept with the inventory.
    bool _kept = false;
    std::string _closingTimeline = "reward_out";

private:
    void reveal();
    void afterRoute(int r);
    void playCardsInTurn(const char* name, const std::function<void()>& done);
    void leaveWithSkeleton();
    void payDouble();

    engine::WeakRef<QCoreSpine> _skeleton;
    engine::WeakRef<QCoreLayer> _cardRoute;
    engine::WeakRef<QCoreLayer> _grain;
    engine::WeakRef<QCoreLayer> _light;
    engine::WeakRef<QCoreLayer> _rewardLight;
};
