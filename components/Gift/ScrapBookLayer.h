#pragma once
// The collection book: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ScrapBookLayer : public QCoreLayer {};

QCORE_SCREEN_LOADER(ScrapBookLayerLoader, ScrapBookLayer);
