#pragma once
// The level-start popup: a screen read from its UI file.
#include <functional>
#include <vector>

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
    static void resetForTest();
    // Opens the popup of the level in a mode (1: retry) with the flags, the
    // close callback and the champion flag passed on; least form until the
    // popup is built: the level panel opens and the request is kept.
    static void show(int level, int type, bool a, bool b, const std::function<void()>& onClose,
                     bool championPlay);
    // Whether the popup was last opened for the champions replay mode.
    static bool isChampionPlay() { return s_lastShown.championPlay; }
    static const LevelLayerShowRequest& getLastShown() { return s_lastShown; }
    // Marks a bought booster (SkillType, -1 for a level power) for the level
    // about to start; least form until the popup is built: the type is kept.
    void apply(int skillType) { s_applied.push_back(skillType); }
    // The popup, kept for the process once made.
    static MLevelLayer* getInstance();
    static const std::vector<int>& getAppliedTypes() { return s_applied; }

private:
    static inline int s_videoPreloads = 0;
    static inline LevelLayerShowRequest s_lastShown;
    static inline std::vector<int> s_applied;
};

QCORE_SCREEN_LOADER(MLevelLayerLoader, MLevelLayer);
