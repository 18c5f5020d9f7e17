#pragma once
// The daily reward draw: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class DailyRewardScene : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "DailyRewardScene";
};

QCORE_SCREEN_LOADER(DailyRewardSceneLoader, DailyRewardScene);
