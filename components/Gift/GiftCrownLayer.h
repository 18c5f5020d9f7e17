#pragma once
// The crown progress box: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GiftCrownLayer : public QCoreLayer {};

QCORE_SCREEN_LOADER(GiftCrownLayerLoader, GiftCrownLayer);
