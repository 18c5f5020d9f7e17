#pragma once
// The treasure-box opening: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RewardUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(RewardUILoader, RewardUI);
