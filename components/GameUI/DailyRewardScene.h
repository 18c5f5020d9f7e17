#pragma once
// The daily reward draw: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class DailyRewardScene : public QCoreLayer {};

QCORE_SCREEN_LOADER(DailyRewardSceneLoader, DailyRewardScene);
