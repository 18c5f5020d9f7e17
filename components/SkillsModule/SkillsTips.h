#pragma once
// The short tips of the combo-charged boosters in a level: the bomb-full and
// rocket-full tips and the combo counter rising from the bar's rocket button.
// The bar asks for them as it charges; the level flow resets them at every
// level (re)start. A plain singleton; engine thread only.
#include <deque>
#include <map>

#include "common/support/SingletonSlot.h"
#include "components/SkillsModule/SkillType.h"
#include "engine/base/WeakRef.h"

class QCoreLayer;
namespace engine {
class Node;
}

class SkillsTips {
public:
    static SkillsTips* getInstance();
    static void resetForTest() { SingletonSlot<SkillsTips>::reset(); }

    static constexpr const char* kBombTipKey = "UserData_SkillTips_Bomb";
    static constexpr const char* kRocketTipKey = "UserData_SkillTips_Rocket";

    // The level sets that show these tips (and collect bubbles into the bomb).
    static bool isTipLevelSet(int levelSet);
    bool isCanShow() const;
    void addFullSound();
    void addBombTips();
    void addRocketTips();
    // The rocket's run of scoring shots, from 2 up, over its button.
    void addRocketComboTips(int combo);
    void addUseSkillTips(const SkillType&) {}
    void resetTips(const SkillType& type);
    void reset();
    void removeUseSkillTips(const SkillType& type);
    void onSkillClick(const SkillType& type, const SkillsTag& tag);

    // The combo screens on display, oldest first.
    const std::deque<engine::WeakRef<QCoreLayer>>& getComboTips() const { return _comboTips; }

private:
    friend class SingletonSlot<SkillsTips>;
    SkillsTips();
    void addFullTips(bool& shownFlag, const char* file);

    bool _bombTipShown = false;
    bool _rocketTipShown = false;
    bool _bombTipStored = false;
    bool _rocketTipStored = false;
    std::deque<engine::WeakRef<QCoreLayer>> _comboTips;
    std::map<SkillType, engine::WeakRef<engine::Node>> _useTips;
};
