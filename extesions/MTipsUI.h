#pragma once
// The generic tips dialog: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MTipsUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(MTipsUILoader, MTipsUI);
