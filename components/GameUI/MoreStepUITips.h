#pragma once
// The tip of the out-of-moves offer: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MoreStepUITips : public QCoreLayer {};

QCORE_SCREEN_LOADER(MoreStepUITipsLoader, MoreStepUITips);
