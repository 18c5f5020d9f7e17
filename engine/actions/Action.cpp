/*
 * Supplies the default behaviour of actions and the Speed wrapper, which scales the time passed to
 * an inner interval action. Speed holds one reference to that action and forwards start, step,
 * stop and the done test to it.
 */
#include "engine/actions/Action.h"

#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"

namespace engine {

// An action that does not override this counts as finished at once.
bool Action::isDone() const {
    return true;
}

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() {
    _target = nullptr;
}

void Action::step(float dt) {}

void Action::update(float time) {}

// ---- Speed --------------------------------------------------------------------

Speed* Speed::create(ActionInterval* action, float speed) {
    auto* s = new Speed();
    if (s->initWithAction(action, speed)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

Speed::~Speed() {
    safeRelease(_innerAction);
}

bool Speed::initWithAction(ActionInterval* action, float speed) {
    if (!action) {
        log("Speed::create: inner action is none");
        return false;
    }
    setInnerAction(action);
    _speed = speed;
    return true;
}

void Speed::setInnerAction(ActionInterval* action) {
    if (action == _innerAction) return;
    // Retain comes before release, so an action kept alive only through the old one survives the
    // swap.
    if (action) action->retain();
    safeRelease(_innerAction);
    _innerAction = action;
}

Speed* Speed::clone() const {
    return Speed::create(_innerAction->clone(), _speed);
}

Speed* Speed::reverse() const {
    ActionInterval* inner = _innerAction->reverse();
    return inner ? Speed::create(inner, _speed) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void Speed::stop() {
    // An inner action without a target is not stopped again.
    if (_innerAction->getTarget()) _innerAction->stop();
    Action::stop();
}

void Speed::step(float dt) {
    // At speed 2, a dt of 0.5 s moves the inner action by 1 s.
    _innerAction->step(dt * _speed);
}

bool Speed::isDone() const {
    return _innerAction->isDone();
}

}  // namespace engine
