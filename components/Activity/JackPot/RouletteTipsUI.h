#pragma once
// The prize preview: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteTipsUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(RouletteTipsUILoader, RouletteTipsUI);
