#pragma once
// The coin button: the player's coins in its label "lbGold", with its own
// timelines "1" and "2".
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GoldButton : public QCoreLayer {
public:
    // Shows the player's current coins at once.
    void refreshForce();
    int getShownCoins() const { return _shownCoins; }

private:
    int _shownCoins = -1;
};

QCORE_SCREEN_LOADER(GoldButtonLoader, GoldButton);
