#pragma once
// The out-of-moves offer: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MoreStepUI : public QCoreLayer {};

QCORE_SCREEN_LOADER(MoreStepUILoader, MoreStepUI);
