#pragma once
// The star box shortcut button: a screen read from its UI file.
#include "ccb/QCoreBtnScale.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/HomeBtnProtocol.h"

class StarBoxUI : public QCoreBtnScale, public HomeBtnProtocol {
public:
    // Hidden until its feature is built.
    bool isShow() override { return false; }
    // Raises the box's progress by n (with its animation when asked); least
    // form until the box is built: the progress is counted.
    void updateProgress(int n, bool animate) { _progress += n; (void)animate; }
    int getProgress() const { return _progress; }

private:
    int _progress = 0;
};

QCORE_SCREEN_LOADER(StarBoxUILoder, StarBoxUI);
