#pragma once
// The alert box: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MAlertBox : public QCoreLayer {};

QCORE_SCREEN_LOADER(MAlertBoxLoader, MAlertBox);
