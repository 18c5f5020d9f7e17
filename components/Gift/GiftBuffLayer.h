#pragma once
// The timed buff: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GiftBuffLayer : public QCoreLayer {};

QCORE_SCREEN_LOADER(GiftBuffLayerLoader, GiftBuffLayer);
