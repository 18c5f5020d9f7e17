#pragma once
// The queue of bubbles waiting at the shooter: the bubble about to be shot and
// the next one (three with the power that widens it), shown at the slots of
// "shooter_ui", with the switch button, the remaining-shots label and the
// switch ring. A child of the shooter layer.
#include <vector>

#include "engine/2d/Node.h"
#include "engine/ui/Control.h"
#include "engine/base/WeakRef.h"

#include "ccb/QCoreLayer.h"
#include "engine/2d/Label.h"

namespace engine {
class EventListenerCustom;
}  // namespace engine
class MBubble;

class MShooterUI : public engine::Node {
public:
    static constexpr int kBubbleTag = 1988;
    static constexpr int kMaxItems = 3;

    static MShooterUI* create();
    bool init() override;
    ~MShooterUI() override;
    void onEnter() override;
    void onExit() override;

    // 3 for n above 2, else 2.
    void setShootCapacity(int n) { _capacity = n > 2 ? 3 : 2; }
    int getShootCapacity() const { return _capacity; }
    // 1.0, 0.88, 0.85 for slots 0, 1, 2; 1.0 for any other.
    static float getBubbleScale(int slot);

    bool pushBubble(int colour);
    // The turn's refill: a drawn (or replayed) colour, never more bubbles than
    // steps left.
    bool pushBubbleAuto();
    void fillShootBubble();
    // The colour of the removed front bubble, -1 for an empty queue.
    int popBubble();
    // Answers the animation's length (0.2 s).
    float switchBubble();
    // Bubbles whose colour has no bit in mask get a newly drawn (or replayed) colour.
    void renewBubble(int mask);
    void replaceBubble(int colour, int slot);

    // 0 for an empty or missing slot.
    int getShootBubbleColor(int slot) const;
    int getShootBubColor() const;
    int getShootBubCnt() const { return static_cast<int>(_items.size()); }
    // Where the switch button is, in world space.
    engine::Vec2 getSwitchButtonWorldPos() const;
    engine::Vec2 getShootBubbleWorldPos() const;
    engine::Vec2 getShooterUICenterWorlsPos() const;
    void shootBubbleHide();
    void shootBubbleShow();
    void refreshShootLabelNum();
    void refreshColorBindness();
    void ringFadeOn();
    void ringFadeOut() {}
    void onBtnChangeClicked(engine::Ref* sender, engine::Control::EventType event);
    bool isShootBubbleExists() const { return true; }
    void clearBubbles();

    // The queued bubble of a slot, for tests and the boosters; none when empty.
    MBubble* getBubbleAt(int slot) const;
    engine::Node* getItemAt(int slot) const;
    engine::Vec2 getSlotPosition(int slot) const;
    QCoreLayer* getUIFile() const { return _ui.get(); }
    QCoreLayer* getLabelBlock() const { return _labelBlock.get(); }
    engine::Label* getStepLabel() const { return _stepLabel.get(); }

private:
    MShooterUI() = default;
    // A colour for a bubble the shooter takes in, through the record; 0 or below for none.
    static int drawShooterColour();
    void _switchEffect(engine::Node* item, int slot);

    int _capacity = 2;
    std::vector<engine::Vec2> _slots;
    // The holders, front first (retained).
    std::vector<engine::Node*> _items;
    engine::WeakRef<QCoreLayer> _ui;
    engine::WeakRef<engine::Node> _center;
    engine::WeakRef<QCoreLayer> _labelBlock;
    engine::WeakRef<engine::Label> _stepLabel;
    engine::WeakRef<engine::Node> _ring;
    engine::WeakRef<engine::Node> _slotNode0;
    engine::EventListenerCustom* _popStepListener = nullptr;
    int _shownSteps = -1;
};
