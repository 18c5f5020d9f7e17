#pragma once
// The booster bar of the game layer's UI file. Until the boosters are built it
// keeps the boosters it was asked to use and has no buttons.
#include <utility>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillsModule.h"

class SkillsBtnUI : public QCoreLayer {
public:
    engine::Vec2 getAnchorCenterWorldPos() const;
};

class SkillsBarUI : public QCoreLayer {
public:
    // The booster's button; none until the bar has its buttons.
    SkillsBtnUI* getSkillBtn(int skill) const;
    // Fires a booster as if the player had used it; tag: its source.
    void useSkills(int skill, int tag) { _used.emplace_back(skill, tag); }
    bool isSkillsPrepare() const { return _preparing; }
    void setSkillsPrepare(bool preparing) { _preparing = preparing; }
    void skillsEnd(int skill) { _ended.push_back(skill); }
    void showForceGuideSkillsAuto() { ++_forcedGuides; }
    void onComboEvent(int, int) {}

    const std::vector<std::pair<int, int>>& getUsedSkills() const { return _used; }
    const std::vector<int>& getEndedSkills() const { return _ended; }
    int getForcedGuideCount() const { return _forcedGuides; }

private:
    std::vector<std::pair<int, int>> _used;
    std::vector<int> _ended;
    int _forcedGuides = 0;
    bool _preparing = false;
};

QCORE_SCREEN_LOADER(SkillsBarUILoader, SkillsBarUI);
QCORE_SCREEN_LOADER(SkillsBtnUILoader, SkillsBtnUI);
