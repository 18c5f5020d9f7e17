#pragma once
// The unlimited-lives tip: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class UnlimitedLivesTips : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "UnlimitedLivesTips";
};

QCORE_SCREEN_LOADER(UnlimitedLivesTipsLoader, UnlimitedLivesTips);
