#pragma once
// The level-start popup: a screen read from its UI file.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

// What the level-start popup was last opened for.
struct LevelLayerShowRequest {
    int level = -1;
    int type = 0;
    bool championPlay = false;
};

class MLevelLayer : public QCoreLayer {
public:
    // Preloads the rewarded video of the level popup.
    static void preloadVideo() { ++s_videoPreloads; }
    static int getVideoPreloadCount() { return s_videoPreloads; }
    static void resetForTest() {
        s_videoPreloads = 0;
        s_lastShown = LevelLayerShowRequest();
    }
    // Opens the popup of the level in a mode (1: retry) with the flags, the
    // close callback and the champion flag passed on; least form until the
    // popup is built: the level panel opens and the request is kept.
    static void show(int level, int type, bool a, bool b, const std::function<void()>& onClose,
                     bool championPlay);
    // Whether the popup was last opened for the champions replay mode.
    static bool isChampionPlay() { return s_lastShown.championPlay; }
    static const LevelLayerShowRequest& getLastShown() { return s_lastShown; }

private:
    static inline int s_videoPreloads = 0;
    static inline LevelLayerShowRequest s_lastShown;
};

QCORE_SCREEN_LOADER(MLevelLayerLoader, MLevelLayer);
