#pragma once
// The coin bar: a screen read from its UI file. It shows an amount of its own
// that the flying coins raise as they land, never past the coins held.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldCoinBarUI : public QCoreLayer {
public:
    // The shown amount grows by n, at most to the coins held (the inventory is not changed).
    void addGold(int n);
    // Shows the coins held.
    void refreshUI();
    int getShownGold() const { return _shown; }
    // The flying coins' target (the member "coin"; the bar itself without one).
    engine::Node* getCoinNode();

private:
    int _shown = 0;
};

QCORE_SCREEN_LOADER(GoldCoinBarUILoader, GoldCoinBarUI);
