#pragma once
// The star progress box: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GiftStarLayer : public QCoreLayer {};

QCORE_SCREEN_LOADER(GiftStarLayerLoader, GiftStarLayer);
