#pragma once
// The popup in which a full star or crown box opens (the card reveals, claim,
// double and exit are CardDrawPopup's), with the rules of the box's cards:
// the draw, the amounts, the claim that spends one box and the closing
// fly-ins. One popup for the run, read once and kept; engine thread only.
#include <functional>

#include "ccb/QCoreScreenLoader.h"
#include "components/GameUI/CardDrawPopup.h"

enum TreasureBox : int { TreasureBox_Star = 0, TreasureBox_Crown = 1 };

class RewardUI : public CardDrawPopup {
public:
    static constexpr const char* kFileName = "ui_starbox_mask";
    // The key of the drawn cards kept with the inventory until the claim.
    static constexpr const char* kPendingKey = "box";
    static constexpr int kPlacementStarBox = 7;
    static constexpr int kPlacementCrownBox = 8;

    static RewardUI* getInstance();
    static void resetForTest();

    // The callback is kept and never run.
    void show(const std::function<void()>& callback, int kind);
    void addBox(int kind);
    void hide();

    void refreshRandItem(int kind, ItemProp& card1, ItemProp& card2, ItemProp& card3) const;
    // One rand() call for gold.
    int getNum(ItemProp item, int cardIndex) const;
    void setItemCount(ItemProp item, int count, bool = false);
    // Pays every card once and spends one box (from the home widget, else
    // from its stored count).
    void applyReward() override;
    void reward();

    int getKind() const { return _kind; }
    int getCoinsWon() const { return _coinsWon; }
    int getLivesWon() const { return _livesWon; }
    static int doublePrice(int kind);
    static int placementOf(int kind);

protected:
    int cardCount() const override { return 3; }
    const char* cardRouteFile() const override { return "ui_card_route"; }
    const char* grainFile() const override;
    int doubleCost() const override { return doublePrice(_kind); }
    int placement() const override { return placementOf(_kind); }
    const char* pendingKey() const override { return kPendingKey; }
    void drawCards() override;
    void onAllRevealed() override;
    void onBoxLeft() override;
    void countSecondCopy(ItemProp item, int count) override;

private:
    std::function<void()> _callback;
    int _kind = -1;
    int _coinsWon = 0;
    int _livesWon = 0;
};

QCORE_SCREEN_LOADER(RewardUILoader, RewardUI);
