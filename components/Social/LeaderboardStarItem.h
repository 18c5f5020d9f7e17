#pragma once
// The tournament table row: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LeaderboardStarItem : public QCoreLayer {};

QCORE_SCREEN_LOADER(LeaderboardStarItemLoader, LeaderboardStarItem);
