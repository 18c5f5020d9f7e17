#pragma once
// The unlimited-lives tip: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class UnlimitedLivesTips : public QCoreLayer {};

QCORE_SCREEN_LOADER(UnlimitedLivesTipsLoader, UnlimitedLivesTips);
