#pragma once
// The daily reward panel: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class DailyReward : public QCoreLayer {};

QCORE_SCREEN_LOADER(DailyRewardLayerLoader, DailyReward);
