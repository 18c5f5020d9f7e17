#pragma once
// The lives counter: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class LifeValueNode : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "LifeValueNode";
};

QCORE_SCREEN_LOADER(LifeValueNodeLoader, LifeValueNode);
