#pragma once
// The notice that the first-attempt crown was lost, read from "FirstWinCrownPromp".
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class FirstWinCrownPromp : public QCoreLayer {
public:
    // None when the UI file cannot be read.
    static FirstWinCrownPromp* Layer();
};

QCORE_SCREEN_LOADER(FirstWinCrownPrompLoader, FirstWinCrownPromp);
