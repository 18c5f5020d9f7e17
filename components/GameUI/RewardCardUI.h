#pragma once
// The reward card of the daily draw: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RewardCardUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "RewardCardUI";
};

QCORE_SCREEN_LOADER(RewardCardUILoader, RewardCardUI);
