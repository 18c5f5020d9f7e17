#pragma once
// The win-streak block of the level-start popup (its node "win_block"): a
// three-step bar and an item reading "+1" to "+3", filled from the saved
// streak. The popup's instance lives on, so the shown count survives between
// openings and the block advances from it to the saved count.
#include <functional>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"

class MLevelWinCombo : public QCoreLayer {
public:
    static constexpr const char* kGuideFile = "guide_liansheng";
    static constexpr const char* kSound = "sh_liansheng_2.mp3";
    // Percent points of the bar a second while it runs.
    static constexpr float kBarSpeed = 50.f;

    MLevelWinCombo();
    // The player's newest level is above index 10.
    static bool isUnlock();
    // The bar at 0, 33, 65 or 100 percent for a count of 0, 1, 2, 3 or more.
    static float barPosition(int count);

    bool isChanged() const;
    int getShownCount() const { return _shown; }
    // refresh: take the saved count at once (Retry); else keep what was shown.
    void initProgress(bool refresh);
    void updateProgress(const std::function<void()>& done);
    void refreshAnim(bool animate);
    // The first-time guide that points at the block.
    void addGuide();

    bool onAssignZUVMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    void onNodeLoaded(engine::Node*, zuvream::NodeLoader*) override {}

private:
    void setNumber(int shown);

    int _shown = 0;
};

QCORE_SCREEN_LOADER(MLevelWinComboLoader, MLevelWinCombo);
