/*
 * Wraps an interval action so that its progress can be bent by a curve before it is applied.
 * ActionEase owns the inner action, takes over its duration and passes on start, stop and update;
 * EaseBezierAction shows the pattern by overriding update alone. The reverse methods pair a
 * reversed inner action with the mirrored curve, going through reversedInner and easeOrNone so
 * that an inner action without a reverse yields none.
 */
#include "engine/actions/ActionEase.h"

#include "engine/base/Log.h"

namespace engine {

ActionEase::~ActionEase() {
    safeRelease(_inner);
}

bool ActionEase::initWithAction(ActionInterval* action) {
    if (!action) {
        log("ActionEase: inner action is none");
        return false;
    }
    // The duration is read once here; changing the inner action's duration later does not alter
    // this one.
    if (!ActionInterval::initWithDuration(action->getDuration())) return false;
    action->retain();
    _inner = action;
    return true;
}

ActionInterval* ActionEase::reversedInner() const {
    return _inner ? _inner->reverse() : nullptr;
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action has to be started as well, since update drives it directly and it needs its
    // own target and start state.
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    // Skipped when the inner action has no target, so it is not stopped a second time.
    if (_inner->getTarget()) _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float time) {
    // Progress passes through unchanged here; a subclass bends it by overriding this method.
    _inner->update(time);
}

namespace {
template <class Ease>
ActionEase* easeOrNone(ActionInterval* inner) {
    // A missing inner action ends here quietly instead of reaching create.
    return inner ? Ease::create(inner) : nullptr;
}
template <class Ease>
ActionEase* easeOrNone(ActionInterval* inner, float param) {
    // For curves with a parameter, which is handed to the reversed ease unchanged.
    return inner ? Ease::create(inner, param) : nullptr;
}
}  // namespace

// Playing an eased action backwards needs the curve 1 - f(1 - t), which turns a slow start into a
// slow end. For a curve such as t², progress 0.25 becomes 1 - 0.75² = 0.4375. That is why In and
// Out swap here and in the families below.
ActionEase* EaseIn::reverse() const {
    return easeOrNone<EaseOut>(reversedInner(), _param);
}
ActionEase* EaseOut::reverse() const {
    return easeOrNone<EaseIn>(reversedInner(), _param);
}
// A curve whose values at t and 1 - t add up to 1 is its own mirror, so the InOut classes reverse
// into themselves.
ActionEase* EaseInOut::reverse() const {
    return easeOrNone<EaseInOut>(reversedInner(), _param);
}

ActionEase* EaseElasticIn::reverse() const {
    return easeOrNone<EaseElasticOut>(reversedInner(), _param);
}
ActionEase* EaseElasticOut::reverse() const {
    return easeOrNone<EaseElasticIn>(reversedInner(), _param);
}
ActionEase* EaseElasticInOut::reverse() const {
    return easeOrNone<EaseElasticInOut>(reversedInner(), _param);
}

// From here on the eases carry no parameter, so the one-argument helper is used. When adding a
// family, give In and Out each other as partners, so that reversing twice returns to the first
// class.
ActionEase* EaseBounceIn::reverse() const {
    return easeOrNone<EaseBounceOut>(reversedInner());
}
ActionEase* EaseBounceOut::reverse() const {
    return easeOrNone<EaseBounceIn>(reversedInner());
}
ActionEase* EaseBounceInOut::reverse() const {
    return easeOrNone<EaseBounceInOut>(reversedInner());
}
ActionEase* EaseBackIn::reverse() const {
    return easeOrNone<EaseBackOut>(reversedInner());
}
ActionEase* EaseBackOut::reverse() const {
    return easeOrNone<EaseBackIn>(reversedInner());
}
ActionEase* EaseBackInOut::reverse() const {
    return easeOrNone<EaseBackInOut>(reversedInner());
}
ActionEase* EaseSineIn::reverse() const {
    return easeOrNone<EaseSineOut>(reversedInner());
}
ActionEase* EaseSineOut::reverse() const {
    return easeOrNone<EaseSineIn>(reversedInner());
}
ActionEase* EaseSineInOut::reverse() const {
    return easeOrNone<EaseSineInOut>(reversedInner());
}
ActionEase* EaseExponentialIn::reverse() const {
    return easeOrNone<EaseExponentialOut>(reversedInner());
}
ActionEase* EaseExponentialOut::reverse() const {
    return easeOrNone<EaseExponentialIn>(reversedInner());
}
ActionEase* EaseExponentialInOut::reverse() const {
    return easeOrNone<EaseExponentialInOut>(reversedInner());
}
ActionEase* EaseCircleActionIn::reverse() const {
    return easeOrNone<EaseCircleActionOut>(reversedInner());
}
ActionEase* EaseCircleActionOut::reverse() const {
    return easeOrNone<EaseCircleActionIn>(reversedInner());
}
ActionEase* EaseCircleActionInOut::reverse() const {
    return easeOrNone<EaseCircleActionInOut>(reversedInner());
}
ActionEase* EaseQuadraticActionIn::reverse() const {
    return easeOrNone<EaseQuadraticActionOut>(reversedInner());
}
ActionEase* EaseQuadraticActionOut::reverse() const {
    return easeOrNone<EaseQuadraticActionIn>(reversedInner());
}
ActionEase* EaseQuadraticActionInOut::reverse() const {
    return easeOrNone<EaseQuadraticActionInOut>(reversedInner());
}
ActionEase* EaseCubicActionIn::reverse() const {
    return easeOrNone<EaseCubicActionOut>(reversedInner());
}
ActionEase* EaseCubicActionOut::reverse() const {
    return easeOrNone<EaseCubicActionIn>(reversedInner());
}
ActionEase* EaseCubicActionInOut::reverse() const {
    return easeOrNone<EaseCubicActionInOut>(reversedInner());
}
ActionEase* EaseQuarticActionIn::reverse() const {
    return easeOrNone<EaseQuarticActionOut>(reversedInner());
}
ActionEase* EaseQuarticActionOut::reverse() const {
    return easeOrNone<EaseQuarticActionIn>(reversedInner());
}
ActionEase* EaseQuarticActionInOut::reverse() const {
    return easeOrNone<EaseQuarticActionInOut>(reversedInner());
}
ActionEase* EaseQuinticActionIn::reverse() const {
    return easeOrNone<EaseQuinticActionOut>(reversedInner());
}
ActionEase* EaseQuinticActionOut::reverse() const {
    return easeOrNone<EaseQuinticActionIn>(reversedInner());
}
ActionEase* EaseQuinticActionInOut::reverse() const {
    return easeOrNone<EaseQuinticActionInOut>(reversedInner());
}

// ---- EaseBezierAction ---------------------------------------------------------------

EaseBezierAction* EaseBezierAction::create(ActionInterval* action) {
    auto* ease = new EaseBezierAction();
    if (ease->initWithAction(action)) {
        ease->autorelease();
        return ease;
    }
    delete ease;
    return nullptr;
}

// create takes no curve values, so they must be set by this call afterwards; clone and reverse do
// that for the copies they make.
void EaseBezierAction::setBezierParamer(float p0, float p1, float p2, float p3) {
    _p0 = p0;
    _p1 = p1;
    _p2 = p2;
    _p3 = p3;
}

EaseBezierAction* EaseBezierAction::clone() const {
    EaseBezierAction* copy = EaseBezierAction::create(_inner->clone());
    if (copy) copy->setBezierParamer(_p0, _p1, _p2, _p3);
    return copy;
}

// The new values are the old ones subtracted from 1, last first: 0, 0.1, 0.7, 1 becomes 0, 0.3,
// 0.9, 1. Reversing the order walks the curve from its end, and the subtraction makes the progress
// rise again, to suit the reversed inner action.
EaseBezierAction* EaseBezierAction::reverse() const {
    ActionInterval* inner = reversedInner();
    EaseBezierAction* r = inner ? EaseBezierAction::create(inner) : nullptr;
    // Walking the curve backwards: values mirrored and in reverse order.
    if (r) r->setBezierParamer(1.f - _p3, 1.f - _p2, 1.f - _p1, 1.f - _p0);
    return r;
}

void EaseBezierAction::update(float time) {
    // The curve's result goes on without clamping, so the inner action receives whatever progress
    // the four values produce.
    _inner->update(easing::bezier(time, _p0, _p1, _p2, _p3));
}

}  // namespace engine
