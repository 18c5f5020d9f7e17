#pragma once
// The avatar icon: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class HeadIcon : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "HeadIcon";
};

QCORE_SCREEN_LOADER(HeadIconLoader, HeadIcon);
