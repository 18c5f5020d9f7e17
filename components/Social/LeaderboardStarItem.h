#pragma once
// The tournament table row: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LeaderboardStarItem : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "LeaderboardStarItem";
};

QCORE_SCREEN_LOADER(LeaderboardStarItemLoader, LeaderboardStarItem);
