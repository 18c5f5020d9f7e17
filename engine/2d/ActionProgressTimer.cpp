/*
 * Moves a ProgressTimer's percentage in a straight line as the interval's time runs from 0 to 1.
 * One action reads its starting percentage from the target when it starts, the other is given both
 * ends. The target is checked by cast, so on another kind of node both run without effect.
 */
#include "engine/2d/ActionProgressTimer.h"

#include "engine/2d/ProgressTimer.h"
#include "engine/base/Log.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent) {
    auto* action = new ProgressTo();
    action->initWithDuration(duration);
    action->_to = percent;
    action->autorelease();
    return action;
}

ProgressTo* ProgressTo::clone() const {
    // The start percentage is not copied, since the clone reads its own when it starts.
    return create(_duration, _to);
}

ProgressTo* ProgressTo::reverse() const {
    log("progress-to action: has no reverse");
    return nullptr;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // Read at start rather than at creation, so in a sequence it picks up where the earlier action
    // left the timer.
    _from = timer ? timer->getPercentage() : 0.f;
}

void ProgressTo::update(float time) {
    // From 20 to 80, time 0.25 gives 20 + 60 * 0.25 = 35.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target))
        timer->setPercentage(_from + (_to - _from) * time);
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->initWithDuration(duration);
    action->_from = fromPercentage;
    action->_to = toPercentage;
    action->autorelease();
    return action;
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(_duration, _from, _to);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(_duration, _to, _from);
}

void ProgressFromTo::update(float time) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target))
        timer->setPercentage(_from + (_to - _from) * time);
}

}  // namespace engine
