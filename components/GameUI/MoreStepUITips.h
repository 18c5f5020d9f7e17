#pragma once
// The tip of the out-of-moves offer: a screen read from its UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MoreStepUITips : public QCoreLayer {
public:
    // The UI file the screen is read from.
    static constexpr const char* kUIFile = "MoreStepUITips";
};

QCORE_SCREEN_LOADER(MoreStepUITipsLoader, MoreStepUITips);
