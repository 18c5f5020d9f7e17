#pragma once
// The avatar icon: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class HeadIcon : public QCoreLayer {};

QCORE_SCREEN_LOADER(HeadIconLoader, HeadIcon);
