#pragma once
// The coin counter of the top bar, the shop window and the out-of-moves offer:
// a label "lbl_count" and a coin icon "icon_gold". Its shown number can count
// up with a sparkle while coins fly in; it stores nothing (the inventory is the
// only record of coins).
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldButton : public QCoreLayer {
public:
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;

    // Shows the coins held at once.
    void refreshForce();
    // Writes the shown number into the label.
    void refresh();
    void setGold(int n);
    // Counts the shown number by delta, never below 0; a rise plays "add" and a sparkle.
    void alterGold(int delta);
    int getShownCoins() const { return _shownCoins; }
    // Where flying coins aim: the icon in world space (the button without one).
    engine::Vec2 getGoldIconWorldPos() const;

private:
    int _shownCoins = 0;
};

QCORE_SCREEN_LOADER(GoldButtonLoader, GoldButton);
