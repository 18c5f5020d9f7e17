#pragma once
// The in-level top bar, read from "MGameTopBar". Until its Part is built it
// counts the level flow's calls and fades with the aim.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MGameTopBar : public QCoreLayer {
public:
    // None when the UI file cannot be read.
    static MGameTopBar* Layer();
    void beforeEnterGame() { ++_beforeEnterCount; }
    void afterMoveDown() { ++_afterMoveDownCount; }
    void fadeOut() { _faded = true; }
    void fadeIn() { _faded = false; }
    bool isFadedOut() const { return _faded; }
    int getBeforeEnterCount() const { return _beforeEnterCount; }
    int getAfterMoveDownCount() const { return _afterMoveDownCount; }

private:
    int _beforeEnterCount = 0;
    int _afterMoveDownCount = 0;
    bool _faded = false;
};

QCORE_SCREEN_LOADER(MGameTopBarLoader, MGameTopBar);
