#pragma once
// The booster lesson of the in-level booster bar: the booster taught on this
// level lifted into the lesson with a finger on it, until the player presses it.
// The game scene holds it as its booster lesson and removes it on
// guidePropInClose, which the lesson asks for when its "out" ends.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/SkillsModule/SkillType.h"
#include "engine/base/WeakRef.h"

#include "components/SkillsModule/SkillsBtnUI.h"

class GuidePropIn : public QCoreLayer {
public:
    // Swallows every touch, plays "in" (touches count from its end), and lifts
    // the level's taught booster button out of the booster bar.
    virtual void setContent();
    virtual void initWithTouchNode(engine::Node* button, engine::Node* homeParent, SkillType booster);
    // Puts the button back, plays "out" (then the opening sequence goes on and
    // the scene closes the lesson), re-enables the button and presses it through the bar.
    void playEnd();
    bool isAcceptingTouches() const { return _acceptTouches; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::WeakRef<engine::Node> _homeParent;
    engine::WeakRef<engine::Node> _button;
    engine::WeakRef<SkillsBtnUI> _barButton;
    bool _acceptTouches = false;
    int _homeZOrder = 0;
};

QCORE_SCREEN_LOADER(GuidePropInLoader, GuidePropIn);
