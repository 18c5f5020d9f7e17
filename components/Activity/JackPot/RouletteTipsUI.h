#pragma once
// The prize preview: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class RouletteTipsUI : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "RouletteTipsUI";
};

QCORE_SCREEN_LOADER(RouletteTipsUILoader, RouletteTipsUI);
