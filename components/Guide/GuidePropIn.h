#pragma once
// The tutorial booster guide: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class GuidePropIn : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "GuidePropIn";
};

QCORE_SCREEN_LOADER(GuidePropInLoader, GuidePropIn);
