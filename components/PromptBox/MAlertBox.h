#pragma once
// The alert box: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MAlertBox : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MAlertBox";
};

QCORE_SCREEN_LOADER(MAlertBoxLoader, MAlertBox);
