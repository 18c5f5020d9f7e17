#pragma once
// The power lesson of the level-start popup: a finger on one power button, lifted
// above a dimmed screen, until the player presses it. The popup (MLevelLayer::
// addGuide) creates it as its child; it removes itself when its "out" ends.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillType.h"
#include "engine/base/WeakRef.h"

#include "components/GamePower/SkillLevelBtn.h"

class GuidePropOut : public QCoreLayer {
public:
    // Plays "in".
    virtual void setContent();
    // Swallows every touch from here on, lifts button into "control" where it is
    // on screen, loads "GuideFinger" at it and names the power on "lb".
    virtual void initWithTouchNode(engine::Node* button, engine::Node* homeParent, SkillType power);
    // Puts the button back, plays "out" (then leaves), re-enables and presses the
    // button, then makes all three power buttons of the popup ignore presses.
    void playEnd();
    bool isEnding() const { return _ending; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::WeakRef<SkillLevelBtn> _button;
    engine::WeakRef<engine::Node> _homeParent;
    engine::WeakRef<QCoreLayer> _finger;
    int _homeZOrder = 0;
    bool _ending = false;
};

QCORE_SCREEN_LOADER(GuidePropOutLoader, GuidePropOut);
