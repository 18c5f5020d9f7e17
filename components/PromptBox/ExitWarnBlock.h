#pragma once
// The exit confirmation: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ExitWarnBlock : public QCoreLayer {};

QCORE_SCREEN_LOADER(ExitWarnBlockLoader, ExitWarnBlock);
