/*
 * Feeds a moving value to a target that is also an ActionTweenDelegate. The delegate is looked up
 * once when the action starts, and each update then hands it the interpolated value with the key.
 */
#include "engine/actions/ActionTween.h"

#include "engine/2d/Node.h"
#include "engine/base/Log.h"

namespace engine {

ActionTween* ActionTween::create(float duration, const std::string& key, float from, float to) {
    auto* a = new ActionTween();
    if (a->initWithDuration(duration, key, from, to)) {
        a->autorelease();
        return a;
    }
    delete a;
    return nullptr;
}

bool ActionTween::initWithDuration(float duration, const std::string& key, float from, float to) {
    _key = key;
    _from = from;
    _to = to;
    return ActionInterval::initWithDuration(duration);
}

ActionTween* ActionTween::clone() const {
    return ActionTween::create(_duration, _key, _from, _to);
}

ActionTween* ActionTween::reverse() const {
    return ActionTween::create(_duration, _key, _to, _from);
}

void ActionTween::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A cast across to an unrelated base: it gives null when the node's class doesn't also derive
    // from ActionTweenDelegate, and update() then does nothing.
    _delegate = dynamic_cast<ActionTweenDelegate*>(target);
    if (!_delegate) log("ActionTween '%s': the target takes no tweens", _key.c_str());
}

void ActionTween::update(float time) {
    // From 10 to 20 at time 0.25 this sends 12.5.
    if (_delegate && _target) _delegate->updateTweenAction(_from + (_to - _from) * time, _key);
}

}  // namespace engine
