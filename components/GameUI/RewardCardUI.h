#pragma once
// The reward card of the daily draw: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RewardCardUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(RewardCardUILoader, RewardCardUI);
