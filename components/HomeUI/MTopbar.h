#pragma once
// The top bar of the home screen: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MTopbar : public QCoreLayer {};

QCORE_SCREEN_LOADER(MTopbarLoader, MTopbar);
