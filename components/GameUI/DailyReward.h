#pragma once
// The daily reward panel: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class DailyReward : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "DailyReward";
};

QCORE_SCREEN_LOADER(DailyRewardLayerLoader, DailyReward);
