#pragma once
// The popup in which a full star or crown box opens: the box skeleton drops
// in, the start bursts it open and reveals three cards one by one, and the
// player claims them or pays coins for a second copy. Holds the rules of the
// cards: the draw, the amounts, the claim, the double and the closing fly-ins.
// The drawn cards are kept as a pending reward with the inventory from the
// draw on, so a game ended before the claim pays them at the next start and
// a claim pays them once. One popup for the run, read once and kept; engine
// thread only.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "common/support/spine/QCoreSpine.h"
#include "core/gamedata/GameDataTypes.h"
#include "engine/base/WeakRef.h"

class RewardCardUI;

enum TreasureBox : int { TreasureBox_Star = 0, TreasureBox_Crown = 1 };

class RewardUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "ui_starbox_mask";
    // The key of the drawn cards kept with the inventory until the claim.
    static constexpr const char* kPendingKey = "box";
    static constexpr int kPlacementStarBox = 7;
    static constexpr int kPlacementCrownBox = 8;
    using PairList = std::vector<std::pair<ItemProp, int>>;

    static RewardUI* getInstance();
    static void resetForTest();

    // The callback is kept and never run.
    void show(const std::function<void()>& callback, int kind);
    void addBox(int kind);
    void hide();

    // ---- the rules of the cards --------------------------------------------------------
    void refreshRandItem(int kind, ItemProp& card1, ItemProp& card2, ItemProp& card3) const;
    // One rand() call for gold.
    int getNum(ItemProp item, int cardIndex) const;
    // The three cards with their amounts: the draw, the amounts and the equal
    // first and third card rule; kept as the pending reward.
    void drawCards();
    void setItemCount(ItemProp item, int count, bool = false);
    // Pays every card once (the pending reward) and spends one box.
    void applyReward();
    // The price, the second copy and then the first, with the box spent.
    void payDouble();
    void reward();

    // ---- the popup --------------------------------------------------------------------
    void onStartClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onClaimClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onDoubleClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void onExitClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void countAnim();
    void count(RewardCardUI* card, ItemProp item, int from, int to, int step, const std::function<void()>& done);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target, const std::string& name) override;

    int getKind() const { return _kind; }
    const PairList& getDrawnList() const { return _drawn; }
    int getCoinsWon() const { return _coinsWon; }
    int getLivesWon() const { return _livesWon; }
    bool isDoubled() const { return _doubled; }
    int getRevealed() const { return _revealed; }
    const std::string& getClosingTimeline() const { return _closingTimeline; }
    QCoreSpine* getBoxSkeleton() const { return _skeleton.get(); }
    QCoreLayer* getCardRoute() const { return _cardRoute.get(); }
    QCoreLayer* getLight() const { return _light.get(); }
    RewardCardUI* getCard(int i) const;
    // The coins the double costs for a kind.
    static int doublePrice(int kind);
    static int placementOf(int kind);

private:
    void setContent();
    void reveal();
    void afterRoute(int r);
    // Cards play name one after the other, then done after the third.
    void playCardsInTurn(const char* name, const std::function<void()>& done);
    void closeWithSkeleton();
    engine::Node* slotNode(const char* slot) const;

    std::function<void()> _callback;
    engine::WeakRef<QCoreSpine> _skeleton;
    engine::WeakRef<QCoreLayer> _cardRoute;
    engine::WeakRef<QCoreLayer> _grain;
    engine::WeakRef<QCoreLayer> _light;
    engine::WeakRef<QCoreLayer> _rewardLight;
    int _kind = -1;
    PairList _drawn;
    int _revealed = 0;
    int _coinsWon = 0;
    int _livesWon = 0;
    bool _doubled = false;
    std::string _closingTimeline = "reward_out";
};

QCORE_SCREEN_LOADER(RewardUILoader, RewardUI);
