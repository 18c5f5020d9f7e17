#pragma once
// The tutorial booster guide: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuidePropIn : public QCoreLayer {};

QCORE_SCREEN_LOADER(GuidePropInLoader, GuidePropIn);
