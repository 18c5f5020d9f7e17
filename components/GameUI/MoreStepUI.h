#pragma once
// The out-of-moves offer: one instance for the process, read from
// "ui_lost_tips". Until its Part is built, show() puts it over the level and
// it offers nothing.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MoreStepUI : public QCoreLayer {
public:
    // The process's offer, loaded (and set up) on first use; a plain screen when
    // the UI file cannot be read.
    static MoreStepUI* getShared();
    static void resetForTest();

    void setContent() {}
    // Per level entry.
    void reset() { _shownCount = 0; }
    // Opens the offer over the game scene at once.
    void show();
    int getShownCount() const { return _shownCount; }

private:
    int _shownCount = 0;
};

QCORE_SCREEN_LOADER(MoreStepUILoader, MoreStepUI);
