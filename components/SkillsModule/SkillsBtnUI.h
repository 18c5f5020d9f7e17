#pragma once
// One booster button of the in-level bar: the booster's icon, the owned count
// or a plus sign, the charge ring (the only store of the charge) and, for the
// bomb and the rocket, a liquid line rising inside it. When its charge first
// fills it reports one free booster. The bar decides what a tap does. A
// screen read from "ui_skills_btn" under a slot of the bar's UI file.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillType.h"
#include "engine/base/WeakRef.h"

namespace engine {
class EventListenerCustom;
class Label;
class ProgressTimer;
}  // namespace engine

// The catalogue difficulty of the level being played; 0 (normal) before a level exists.
int skillsLevelDifficulty();

// Each status plays its timeline of the button.
enum SkillsBtnStatus : int {
    SkillsBtnStatus_Unlimited = 0,
    SkillsBtnStatus_Normal = 1,
    SkillsBtnStatus_Full = 2,
    SkillsBtnStatus_Locked = 3,
};

class SkillsBtnUI : public QCoreLayer {
public:
    void setSkillsId(SkillType type) { _type = type; }
    SkillType getSkillsId() const { return _type; }
    // The charge, 0 to 1 (the ring's percentage / 100).
    float getProgress() const;
    // Sets the charge; reaching 1 reports one free booster unless already Full.
    void setProgress(float progress);
    // Empties the charge and the counter; the status stays.
    void resetProcess();
    // The bar's counter: the rocket's run of scoring shots, the bomb's dropped bubbles.
    void setContinueTimes(int n) { _continueTimes = n; }
    int getContinueTimes() const { return _continueTimes; }
    void setBtnStatus(SkillsBtnStatus status);
    SkillsBtnStatus getBtnStatus() const { return _status; }
    // The owned count and the icon, then the status again.
    void refreshUI();
    engine::Vec2 getAnchorCenterWorldPos() const;
    // The button the bar attaches its tap to; none when the UI file lacks it.
    engine::Control* getUseButton() const;
    // Opens the buy-one-booster popup.
    void onClickAdd(engine::Ref* sender, engine::Control::EventType event);

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    bool isCharged() const { return _type == SkillType_Bomb || _type == SkillType_Rock; }
    engine::ProgressTimer* ownRing() const;
    void placeLiquidLine(float charge);
    int itemId() const;

    SkillType _type = SkillType_None;
    int _continueTimes = 0;
    SkillsBtnStatus _status = SkillsBtnStatus_Normal;
    // The charge when the UI file has no ring.
    float _chargeWithoutRing = 0.f;
    engine::EventListenerCustom* _itemListener = nullptr;  // the dispatcher owns it
};

QCORE_SCREEN_LOADER(SkillsBtnUILoader, SkillsBtnUI);
