#pragma once
// The lives counter: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LifeValueNode : public QCoreLayer {};

QCORE_SCREEN_LOADER(LifeValueNodeLoader, LifeValueNode);
