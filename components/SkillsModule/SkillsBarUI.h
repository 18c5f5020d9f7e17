#pragma once
// The in-level booster bar: four booster buttons, the pause button and the
// cancel button of a booster waiting at the shooter. It decides what a tap on
// a button does, puts the chosen booster on the shooter through the booster
// holder (PetsLayer) and takes it back, and charges the rocket from unbroken
// runs of scoring shots and the bomb from dropped bubbles. Read from
// "ui_skills_bar" as the game layer's member "skills_bar_ui"; one per level.
#include <map>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillType.h"
#include "components/SkillsModule/SkillsBtnUI.h"
#include "engine/base/WeakRef.h"

class SkillsBarUI : public QCoreLayer {
public:
    // What a tap on a booster button does.
    enum TapResult {
        Tap_Nothing,
        Tap_ShowTips,
        Tap_UseCharged,
        Tap_UseItem,
        Tap_BuyOne,
    };
    // The tap table: status, charge, level index, unlock and guide level, owned count.
    static TapResult decideTap(SkillsBtnStatus status, float progress, int level, int unlockLevel,
                               int guideLevel, int owned);

    // Runs of scoring shots that fill the rocket; dropped bubbles that fill the bomb.
    static constexpr int kRocketRun = 7;
    static constexpr int kBombBubbles = 20;

    // Puts a booster on the shooter; tag: where the use comes from.
    void useSkills(SkillType type, SkillsTag tag);
    // Where a use of the booster by a tap on its button comes from now: charged
    // or an owned item (what the tap table says; a replayed use takes the same).
    SkillsTag tapUseTag(SkillType type) const;
    void cancelSkills();
    // The booster's shot has finished.
    void skillsEnd(SkillType type);
    // After every shot: bubbles it dropped and popped.
    void onComboEvent(int dropped, int popped);
    void updateRockProgress(int dropped, int popped);
    void updateBombProgress(int count);
    // None for a type without a button.
    SkillsBtnUI* getSkillBtn(SkillType type) const;
    SkillsBtnStatus getSkillsBtnStatus(SkillType type) const;
    void resetSkillsProgress(SkillType type);
    bool isSkillUnlock(SkillType type) const;
    bool isSkillsPrepare() const { return _skillsPrepare; }
    SkillsTag getSkillsTag() const { return _skillsTag; }
    bool allowCancel() const { return _skillsTag == SkillsTag_Item; }
    // Shows the cancel of the booster on the shooter where its use allows one,
    // and wherever no aim fires it: it goes back rather than hold the level.
    void refreshCancel();
    void showSkillsTips(SkillType type);
    void closeSkillsTips();
    void showForceGuideSkills(SkillType type);
    void showForceGuideSkillsAuto();
    void refreshUI();
    int getRockFullCount() const { return _rockFullCount; }
    int getBombFullCount() const { return _bombFullCount; }
    int getPropGuideMode() const { return _propGuideMode; }
    // The arrow over a charged booster the player keeps ignoring; none when not shown.
    QCoreLayer* getGuideArrow(SkillType type) const;
    QCoreLayer* getTipsLayer() const { return _tipsLayer.get(); }

    // Button handlers.
    void onSkillsBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onClickCancel(engine::Ref* sender, engine::Control::EventType event);
    void onPauseClicked(engine::Ref* sender, engine::Control::EventType event);
    void onTipsCloseBtnClick(engine::Node* node);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) override;
    void onEnter() override;

private:
    void playRest();
    void showArrow(SkillType type);
    // The missed-booster arrow when a booster first fills (levels past firstLevel).
    void missedBoosterArrow(const char* storedTipKey, int firstLevel, SkillType type);
    // The two pointer guides of a booster that fills on its unlock level.
    void pointerGuides(SkillType type, int firstText, int secondText);
    void showComboBreakTip();

    bool _skillsPrepare = false;
    std::map<SkillType, engine::WeakRef<SkillsBtnUI>> _buttonsByType;
    engine::WeakRef<QCoreLayer> _tipsLayer;
    bool _tipsAnimating = false;
    bool _boosterEntering = false;
    std::map<engine::Ref*, SkillType> _typesByButton;  // keys compared only
    int _levelDifficulty = 0;
    SkillsTag _skillsTag = SkillsTag_Item;
    std::map<SkillType, engine::WeakRef<QCoreLayer>> _guideArrows;
    int _rockFullCount = 0;
    int _bombFullCount = 0;
    int _propGuideMode = 0;
    bool _propGuideArrowShown = false;
};

QCORE_SCREEN_LOADER(SkillsBarUILoader, SkillsBarUI);
