#pragma once
// The exit confirmation: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class ExitWarnBlock : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "ExitWarnBlock";
};

QCORE_SCREEN_LOADER(ExitWarnBlockLoader, ExitWarnBlock);
