/*
 * Turns elapsed time into progress and applies that progress to a node or to child actions. step()
 * adds up time and calls update() with 0 to 1, but an ease passes on whatever its curve yields, so
 * update() may also see values outside that range. Composites retain their children and drive them
 * through start, update and stop; the other actions read the node's state in startWithTarget() and
 * write interpolated values from it. clone() and reverse() build new actions from the creation
 * parameters, not from the running state. A reverse that does not exist is null, and composites
 * pass that null on.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Keeps the order of the remaining actions and takes no references; the caller retains what it
// stores.
std::vector<FiniteTimeAction*> withoutNones(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (a) kept.push_back(a);
    }
    return kept;
}

// Rounds to the nearest value and clamps before narrowing, since progress above 1 can leave the
// byte range. From 0 to 255 at 1.2 gives 306, which becomes 255; a bare cast to a byte could wrap
// to 50.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    const float v = from + (static_cast<float>(to) - from) * t;
    return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}
}  // namespace

// ---- ActionInterval ------------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration becomes zero, which isDone() and step() treat as an action that finishes
    // on its first step.
    _duration = std::max(0.f, duration);
    _elapsed = 0.f;
    return true;
}

bool ActionInterval::isDone() const {
    // Without _stepped, a zero-length action would count as done before its end state had been
    // applied even once.
    if (_duration <= 0.f) return _stepped;
    return _elapsed + kActionTimeSlack >= _duration;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.f;
    _stepped = false;
}

// Within kActionTimeSlack of the end, progress is exactly 1, so the last update lands on the end
// value instead of just short of it. This is the same test as in isDone(), so a timed action that
// reports done has also been given progress 1. With a duration of 2, an elapsed time of 0.5 gives
// 0.25.
void ActionInterval::step(float dt) {
    _elapsed += dt;
    _stepped = true;
    float progress = 1.f;
    if (_duration > 0.f && _elapsed + kActionTimeSlack < _duration) {
        progress = std::clamp(_elapsed / _duration, 0.f, 1.f);
    }
    update(progress);
}

// ---- DelayTime ---------------------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
    auto* a = new DelayTime();
    return finishCreate(a, a->initWithDuration(duration));
}

DelayTime* DelayTime::clone() const {
    return DelayTime::create(_duration);
}

DelayTime* DelayTime::reverse() const {
    return DelayTime::create(_duration);
}

// ---- Sequence ------------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Sequence();
    return finishCreate(a, a->initWithActions(actions));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Sequence::~Sequence() {
    for (FiniteTimeAction* a : _actions) a->release();
}

// _ends holds the running total of the durations, so _ends[i] is the time at which child i
// finishes. Durations 1, 0 and 2 give 1, 1 and 3, and a total of 3. Null entries are dropped
// first, which keeps the indexes of _actions and _ends in step. An action listed twice is retained
// twice, matching the release per entry in the destructor.
bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    _actions.reserve(actions.size());
    for (FiniteTimeAction* a : actions) {
        if (a) _actions.push_back(a);
    }
    _ends.reserve(_actions.size());
    float total = 0.f;
    for (FiniteTimeAction* a : _actions) {
        a->retain();
        total += a->getDuration();
        _ends.push_back(total);
    }
    return ActionInterval::initWithDuration(total);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : _actions) copies.push_back(a->clone());
    return Sequence::create(copies);
}

// Reverses both the order and each child. One child without a reverse, such as a MoveTo, makes the
// whole result null instead of a sequence with a gap.
Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    // The test runs before the decrement, so the unsigned index never wraps inside the body: three
    // children are visited as 2, 1, 0 and an empty list not at all.
    for (size_t i = _actions.size(); i-- > 0;) {
        FiniteTimeAction* r = _actions[i]->reverse();
        if (!r) return nullptr;
        reversed.push_back(r);
    }
    return Sequence::create(reversed);
}

// The children are not started here, unlike in Spawn. A child such as MoveBy reads the node's
// position when it starts, so it has to start after the ones before it have moved the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _run.restart();
}

void Sequence::stop() {
    // The children are stopped before the base class stops this action.
    _run.stop([this](size_t i) { return _actions[i]; });
    ActionInterval::stop();
}

void Sequence::update(float time) {
    _run.update(
        *this, time, _duration, _actions.size(), [this](size_t i) { return _ends[i]; },
        [this](size_t i) { return _actions[i]; }, [](size_t) {});
}

// ---- Spawn -------------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Spawn();
    return finishCreate(a, a->initWithActions(actions));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create(std::vector<FiniteTimeAction*>{first, second});
}

Spawn::~Spawn() {
    for (FiniteTimeAction* a : _actions) a->release();
}

// Lasts as long as the longest child; with no children the duration is zero. _done runs parallel
// to _actions and marks children that have ended and already been stopped.
bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    _actions = withoutNones(actions);
    float longest = 0.f;
    for (FiniteTimeAction* a : _actions) {
        a->retain();
        longest = std::max(longest, a->getDuration());
    }
    _done.assign(_actions.size(), false);
    return ActionInterval::initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : _actions) copies.push_back(a->clone());
    return Spawn::create(copies);
}

Spawn* Spawn::reverse() const {
    // Each child reversed, padded at the front so all still end together.
    std::vector<FiniteTimeAction*> reversed;
    for (const FiniteTimeAction* a : _actions) {
        FiniteTimeAction* r = a->reverse();
        if (!r) return nullptr;
        // With children of 1 and 3 seconds the duration is 3, so the first reversed child waits 2
        // seconds and then plays for 1. Forwards it played during the first second, so backwards
        // it has to play during the last. Gaps within the slack get no delay.
        const float pad = _duration - a->getDuration();
        if (pad > kActionTimeSlack) r = Sequence::create(DelayTime::create(pad), r);
        reversed.push_back(r);
    }
    return Spawn::create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (FiniteTimeAction* a : _actions) a->startWithTarget(target);
    _done.assign(_actions.size(), false);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Children that reached their end were stopped in update(), so only the others are stopped
        // here. Marking them all keeps a second stop() from reaching them again.
        if (!_done[i]) _actions[i]->stop();
        _done[i] = true;
    }
    ActionInterval::stop();
}

// Gives each child its own progress from the shared time. With a duration of 4 at progress 0.5,
// now is 2: a child of 4 seconds gets 0.5, while one of 1 second gets 1 and is stopped. A child of
// zero length ends on the first update at progress 0, so instant actions fire at once.
void Spawn::update(float time) {
    Node* target = _target;
    if (!target) return;
    // Uses the duration itself at the end, so rounding in the product can't leave the longest
    // child unfinished, and progress above 1 counts as the end.
    const float now = time >= 1.f ? _duration : time * _duration;
    for (size_t i = 0; i < _actions.size(); ++i) {
        FiniteTimeAction* a = _actions[i];
        const float d = a->getDuration();
        const bool ends = time >= 1.f || now + kActionTimeSlack >= d;
        if (_done[i]) {
            if (ends) continue;
            // Time ran backwards past this child's end.
            a->startWithTarget(target);
            _done[i] = false;
        }
        a->update(ends ? 1.f : std::clamp(now / d, 0.f, 1.f));
        // The child's update may run a function that stops this Spawn. stop() has then already
        // stopped the children, so going on would stop this one twice and update the rest without
        // a target.
        if (!_target) return;
        if (ends) {
            a->stop();
            _done[i] = true;
        }
    }
}

// ---- Repeat ----------------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    auto* a = new Repeat();
    return finishCreate(a, a->initWithAction(action, times));
}

Repeat::~Repeat() {
    safeRelease(_innerAction);
}

// The null check comes before anything is retained, so a failed init leaves no reference behind.
// The inner action keeps its own duration and this one lasts that many times longer: 2 seconds
// repeated 3 times is 6.
bool Repeat::initWithAction(FiniteTimeAction* action, unsigned times) {
    if (!action) {
        log("Repeat::create: inner action is none");
        return false;
    }
    action->retain();
    _innerAction = action;
    _times = times;
    return ActionInterval::initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    return Repeat::create(_innerAction->clone(), _times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* r = _innerAction->reverse();
    return r ? Repeat::create(r, _times) : nullptr;
}

// The inner action is started lazily in update(), once per run, so every run reads the node's
// state afresh.
void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = false;
}

void Repeat::stop() {
    if (_innerRunning) _innerAction->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

// Counts finished runs instead of elapsed time, so the action is not done until the last run has
// had its update(1) and stop(). Zero repetitions finish after the first step without touching the
// inner action.
bool Repeat::isDone() const {
    return _completed >= _times || (_times == 0 && _stepped);
}

// Completes every run that the progress has passed, then puts the current run at its fraction.
// With 4 runs, going from 0.1 to 0.8 moves from 0.4 to 3.2 runs: the first run is finished, two
// more are played whole, and the fourth is started and set to 0.2.
void Repeat::update(float time) {
    Node* target = _target;
    if (!target || _times == 0) return;
    // Progress counted in runs of the inner action.
    const float runs = time >= 1.f ? static_cast<float>(_times) : time * static_cast<float>(_times);
    // The slack is in seconds, while runs counts repetitions, so it is divided by the length of
    // one run. It lets a value just below a whole number count as that run finished.
    const float slack =
        _innerAction->getDuration() > 0.f ? kActionTimeSlack / _innerAction->getDuration() : 0.f;
    unsigned whole = static_cast<unsigned>(std::floor(runs + slack));
    whole = std::min(whole, _times);
    // An inner action of zero length has no point in between, so nothing happens before progress
    // 1; there all the runs are played in one call.
    if (time < 1.f && _innerAction->getDuration() <= 0.f) whole = 0;
    // Progress went back into an earlier run, as an ease can make it do. The count drops to match,
    // and the code below starts the inner action again for that run.
    if (whole < _completed) {
        if (_innerRunning) _innerAction->stop();
        _innerRunning = false;
        _completed = whole;
    }
    // Each skipped run still gets its own start, update(1) and stop. Relative actions depend on
    // this: three runs of a MoveBy add up only if each one starts where the last ended.
    while (_completed < whole) {
        if (!_innerRunning) {
            _innerAction->startWithTarget(target);
            _innerRunning = true;
        }
        _innerAction->update(1.f);
        // The inner update may have stopped this Repeat, whose stop() also stopped the inner
        // action; stopping or counting it again would be wrong.
        if (!_target) return;
        _innerAction->stop();
        _innerRunning = false;
        ++_completed;
    }
    if (_completed < _times && _innerAction->getDuration() > 0.f) {
        if (!_innerRunning) {
            _innerAction->startWithTarget(target);
            _innerRunning = true;
        }
        // Because of the slack, _completed can be slightly above runs; the clamp turns the tiny
        // negative difference into 0.
        _innerAction->update(std::clamp(runs - static_cast<float>(_completed), 0.f, 1.f));
    }
}

// ---- RepeatForever -----------------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    auto* a = new RepeatForever();
    return finishCreate(a, a->initWithAction(action));
}

RepeatForever::~RepeatForever() {
    safeRelease(_innerAction);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    if (!action) {
        log("RepeatForever::create: inner action is none");
        return false;
    }
    action->retain();
    _innerAction = action;
    // The duration is zero because there is no end to measure progress against. step() is
    // overridden and does not call the base version, so _elapsed and _stepped stay as the start
    // left them.
    return ActionInterval::initWithDuration(0.f);
}

RepeatForever* RepeatForever::clone() const {
    return RepeatForever::create(_innerAction->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* r = _innerAction->reverse();
    return r ? RepeatForever::create(r) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void RepeatForever::stop() {
    // The inner action is stopped only while it has a target, that is, while it is running.
    if (_innerAction->getTarget()) _innerAction->stop();
    ActionInterval::stop();
}

// Drives the inner action with step() instead of update() and carries leftover time into the next
// run, so the rhythm does not drift with the frame length. With an inner action of 1 second and a
// step of 2.5, the first run leaves 1.5, the second leaves 0.5, and the third ends the step half
// way.
void RepeatForever::step(float dt) {
    Node* target = _target;
    if (!target) return;
    _innerAction->step(dt);
    if (!_target) return;
    // A long step may finish several runs; an empty inner action runs once per step.
    for (int guard = 0; guard < 10000 && _innerAction->isDone() && _target; ++guard) {
        // Has to be read before the restart, because startWithTarget() sets the elapsed time back
        // to zero.
        const float over = _innerAction->getElapsed() - _innerAction->getDuration();
        _innerAction->stop();
        _innerAction->startWithTarget(target);
        // The leftover can be negative when the slack ended the run a little early. The new run
        // then simply waits for the next step.
        if (_innerAction->getDuration() <= 0.f || over <= 0.f) break;
        _innerAction->step(over);
        if (!_target) return;
    }
}

// ---- TargetedAction -------------------------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    auto* a = new TargetedAction();
    return finishCreate(a, a->initWithTarget(target, action));
}

TargetedAction::~TargetedAction() {
    safeRelease(_action);
    safeRelease(_forcedTarget);
}

// Retains the node as well as the action, so the forced target stays alive for as long as this
// action does, even if it leaves the scene.
bool TargetedAction::initWithTarget(Node* target, FiniteTimeAction* action) {
    if (!target || !action) {
        log("TargetedAction::create: target or action is none");
        return false;
    }
    target->retain();
    action->retain();
    _forcedTarget = target;
    _action = action;
    return ActionInterval::initWithDuration(action->getDuration());
}

// The copy has its own inner action but acts on the same node.
TargetedAction* TargetedAction::clone() const {
    return TargetedAction::create(_forcedTarget, _action->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* r = _action->reverse();
    return r ? TargetedAction::create(_forcedTarget, r) : nullptr;
}

// _target becomes the node that runs this action, while the inner action works on _forcedTarget.
// The two durations are equal, so update() can pass progress through unchanged.
void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _action->startWithTarget(_forcedTarget);
}

void TargetedAction::stop() {
    if (_action->getTarget()) _action->stop();
    ActionInterval::stop();
}

void TargetedAction::update(float time) {
    if (_target) _action->update(time);
}

// ---- MoveBy / MoveTo ---------------------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* a = new MoveBy();
    return finishCreate(a, a->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
    _delta = delta;
    return ActionInterval::initWithDuration(duration);
}

MoveBy* MoveBy::clone() const {
    return MoveBy::create(_duration, _delta);
}

MoveBy* MoveBy::reverse() const {
    return MoveBy::create(_duration, -_delta);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start out equal, so the first update sees no outside movement.
    _previousPosition = _startPosition = target->getPosition();
}

// The distance between the current position and the one written last is movement from elsewhere,
// and it shifts the start. With a delta of 100 from 0, the node is at 50 at half time; if
// something pushes it to 60, the start becomes 10 and progress 0.75 gives 85. Two MoveBy actions
// on one node therefore add up.
void MoveBy::update(float time) {
    if (!_target) return;
    // Whatever else moved the node since the last update is kept.
    const Vec2 current = _target->getPosition();
    _startPosition += current - _previousPosition;
    const Vec2 next = _startPosition + _delta * time;
    _target->setPosition(next);
    _previousPosition = next;
}

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* a = new MoveTo();
    return finishCreate(a, a->initWithDuration(duration, position));
}

bool MoveTo::initWithDuration(float duration, const Vec2& position) {
    _endPosition = position;
    return ActionInterval::initWithDuration(duration);
}

MoveTo* MoveTo::clone() const {
    return MoveTo::create(_duration, _endPosition);
}

// The start point is known only once the action runs, so there is nothing to go back to. Callers
// have to expect null.
MoveTo* MoveTo::reverse() const {
    log("MoveTo::reverse: a move to a point has no reverse");
    return nullptr;
}

// The delta depends on where the node stands, so it is worked out anew at every start. Updating is
// left to MoveBy, so outside movement shifts the end point by the same amount.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

// ---- ScaleTo / ScaleBy -------------------------------------------------------------------------

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleTo();
    return finishCreate(a, a->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
    _endX = scaleX;
    _endY = scaleY;
    return ActionInterval::initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const {
    return ScaleTo::create(_duration, _endX, _endY);
}

ScaleTo* ScaleTo::reverse() const {
    log("ScaleTo::reverse: a scale to a value has no reverse");
    return nullptr;
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

// Writes absolute values, so unlike MoveBy it overwrites scale changes made elsewhere while it
// runs.
void ScaleTo::update(float time) {
    if (_target) _target->setScale(_startX + _deltaX * time, _startY + _deltaY * time);
}

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* a = new ScaleBy();
    return finishCreate(a, a->initWithDuration(duration, scaleX, scaleY));
}

ScaleBy* ScaleBy::clone() const {
    return ScaleBy::create(_duration, _endX, _endY);
}

// Uses the reciprocal factors: a scale by 2 is undone by 0.5. A zero factor on either axis has no
// reciprocal.
ScaleBy* ScaleBy::reverse() const {
    if (_endX == 0.f || _endY == 0.f) {
        log("ScaleBy::reverse: a scale by zero has no reverse");
        return nullptr;
    }
    return ScaleBy::create(_duration, 1.f / _endX, 1.f / _endY);
}

// Here _endX and _endY are factors, not final scales. The base start is called directly because
// ScaleTo's would take them as final values. From scale 2 with factor 1.5 the delta is 1, so the
// node ends at 3, and ScaleTo::update() works unchanged.
void ScaleBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _startX * _endX - _startX;
    _deltaY = _startY * _endY - _startY;
}

// ---- RotateTo / RotateBy -------------------------------------------------------------------------

RotateTo* RotateTo::create(float duration, float degrees) {
    return create(duration, degrees, degrees);
}

RotateTo* RotateTo::create(float duration, float degreesX, float degreesY) {
    auto* a = new RotateTo();
    return finishCreate(a, a->initWithDuration(duration, degreesX, degreesY));
}

bool RotateTo::initWithDuration(float duration, float degreesX, float degreesY) {
    _dstX = degreesX;
    _dstY = degreesY;
    return ActionInterval::initWithDuration(duration);
}

RotateTo* RotateTo::clone() const {
    return RotateTo::create(_duration, _dstX, _dstY);
}

RotateTo* RotateTo::reverse() const {
    log("RotateTo::reverse: a turn to an angle has no reverse");
    return nullptr;
}

namespace {
// Start folded into (-360, 360) and the shortest signed turn to dst.
void shortestTurn(float current, float dst, float& start, float& diff) {
    // Folding keeps the angle but drops whole turns: 730 becomes 10. The difference is folded too
    // and then brought into -180 to 180. From 350 to 10 it is -340, which becomes 20, so the node
    // turns forward through 360 and ends at 370, the same direction as 10. A target of 720 from 0
    // gives no turn at all; RotateBy is the way to spin.
    start = std::fmod(current, 360.f);
    diff = dst - start;
    diff = std::fmod(diff, 360.f);
    if (diff > 180.f) diff -= 360.f;
    if (diff < -180.f) diff += 360.f;
}
}  // namespace

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shortestTurn(target->getRotationSkewX(), _dstX, _startX, _diffX);
    shortestTurn(target->getRotationSkewY(), _dstY, _startY, _diffY);
}

void RotateTo::update(float time) {
    if (!_target) return;
    _target->setRotationSkewX(_startX + _diffX * time);
    _target->setRotationSkewY(_startY + _diffY * time);
}

// One angle goes to both axes, which turns the node without skewing it.
RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return create(duration, deltaDegrees, deltaDegrees);
}

RotateBy* RotateBy::create(float duration, float deltaX, float deltaY) {
    auto* a = new RotateBy();
    return finishCreate(a, a->initWithDuration(duration, deltaX, deltaY));
}

bool RotateBy::initWithDuration(float duration, float deltaX, float deltaY) {
    _deltaX = deltaX;
    _deltaY = deltaY;
    return ActionInterval::initWithDuration(duration);
}

RotateBy* RotateBy::clone() const {
    return RotateBy::create(_duration, _deltaX, _deltaY);
}

RotateBy* RotateBy::reverse() const {
    return RotateBy::create(_duration, -_deltaX, -_deltaY);
}

// Takes the start angle as it is and never shortens the delta, so 720 makes two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getRotationSkewX();
    _startY = target->getRotationSkewY();
}

void RotateBy::update(float time) {
    if (!_target) return;
    _target->setRotationSkewX(_startX + _deltaX * time);
    _target->setRotationSkewY(_startY + _deltaY * time);
}

// ---- SkewTo / SkewBy ------------------------------------------------------------------------------

SkewTo* SkewTo::create(float duration, float skewX, float skewY) {
    auto* a = new SkewTo();
    return finishCreate(a, a->initWithDuration(duration, skewX, skewY));
}

bool SkewTo::initWithDuration(float duration, float skewX, float skewY) {
    _endX = skewX;
    _endY = skewY;
    return ActionInterval::initWithDuration(duration);
}

SkewTo* SkewTo::clone() const {
    return SkewTo::create(_duration, _endX, _endY);
}

SkewTo* SkewTo::reverse() const {
    log("SkewTo::reverse: a skew to an angle has no reverse");
    return nullptr;
}

// The start and the shortest difference come from the same folding as in RotateTo, so a skew also
// takes the shorter way round.
void SkewTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shortestTurn(target->getSkewX(), _endX, _startX, _deltaX);
    shortestTurn(target->getSkewY(), _endY, _startY, _deltaY);
}

void SkewTo::update(float time) {
    if (!_target) return;
    _target->setSkewX(_startX + _deltaX * time);
    _target->setSkewY(_startY + _deltaY * time);
}

SkewBy* SkewBy::create(float duration, float deltaX, float deltaY) {
    auto* a = new SkewBy();
    a->_byX = deltaX;
    a->_byY = deltaY;
    // The base version is named explicitly because SkewTo's own initWithDuration hides the one
    // with a single argument.
    return finishCreate(a, a->ActionInterval::initWithDuration(duration));
}

SkewBy* SkewBy::clone() const {
    return SkewBy::create(_duration, _byX, _byY);
}

SkewBy* SkewBy::reverse() const {
    return SkewBy::create(_duration, -_byX, -_byY);
}

// Skips SkewTo's start, which would cut the change down to the shortest turn. Filling _startX and
// _deltaX is enough for the inherited update(). _byX and _byY keep the requested change, and
// clone() and reverse() read those.
void SkewBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getSkewX();
    _startY = target->getSkewY();
    _deltaX = _byX;
    _deltaY = _byY;
    _endX = _startX + _byX;
    _endY = _startY + _byY;
}

// ---- JumpBy / JumpTo ------------------------------------------------------------------------------

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    return finishCreate(a, a->initWithDuration(duration, delta, height, jumps));
}

bool JumpBy::initWithDuration(float duration, const Vec2& delta, float height, int jumps) {
    // Zero is allowed and gives a straight move; only negative counts fail.
    if (jumps < 0) {
        log("JumpBy::create: negative jump count %d", jumps);
        return false;
    }
    _delta = delta;
    _height = height;
    _jumps = jumps;
    return ActionInterval::initWithDuration(duration);
}

JumpBy* JumpBy::clone() const {
    return JumpBy::create(_duration, _delta, _height, _jumps);
}

// Height and count stay the same because each hop is symmetric in time, so the way back follows
// the same arcs.
JumpBy* JumpBy::reverse() const {
    return JumpBy::create(_duration, -_delta, _height, _jumps);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _previousPosition = _startPosition = target->getPosition();
}

// Adds the hop to a straight move and keeps outside movement in the way MoveBy does. With 2 jumps
// of height 40, progress 0.25 gives f = 0.5 and a hop of 40, the top of the first arc; at 0.5, f
// is 0 and the node touches down between the jumps.
void JumpBy::update(float time) {
    if (!_target) return;
    // Each hop is a parabola 4h·f·(1−f) over its share of the time.
    const float f = std::fmod(time * static_cast<float>(_jumps), 1.f);
    // From progress 1 on the hop is zero, so the node ends exactly at the delta and an
    // overshooting ease starts no further hop.
    const float hop = (time >= 1.f || _jumps == 0) ? 0.f : _height * 4.f * f * (1.f - f);
    const Vec2 current = _target->getPosition();
    _startPosition += current - _previousPosition;
    const Vec2 next = _startPosition + Vec2(_delta.x * time, _delta.y * time + hop);
    _target->setPosition(next);
    _previousPosition = next;
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    a->_endPosition = position;
    // The delta is a placeholder until startWithTarget() knows the node's position.
    return finishCreate(a, a->JumpBy::initWithDuration(duration, Vec2::ZERO, height, jumps));
}

JumpTo* JumpTo::clone() const {
    return JumpTo::create(_duration, _endPosition, _height, _jumps);
}

JumpTo* JumpTo::reverse() const {
    log("JumpTo::reverse: a jump to a point has no reverse");
    return nullptr;
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    _delta = _endPosition - target->getPosition();
}

// ---- BezierBy / BezierTo ---------------------------------------------------------------------------

Vec2 bezierOffsetAt(const BezierConfig& c, float t) {
    const float u = 1.f - t;
    if (c.type == 2) {
        return c.controlPoint_1 * (3.f * u * u * t) + c.controlPoint_2 * (3.f * u * t * t) +
               c.endPosition * (t * t * t);
    }
    if (c.type == 3) {
        return c.controlPoint_1 * (4.f * t * u * u * u) + c.controlPoint_2 * (6.f * t * t * u * u) +
               c.controlPoint_3 * (4.f * t * t * t * u) + c.endPosition * (t * t * t * t);
    }
    return Vec2::ZERO;
}

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* a = new BezierBy();
    return finishCreate(a, a->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
    _config = config;
    return ActionInterval::initWithDuration(duration);
}

BezierBy* BezierBy::clone() const {
    return BezierBy::create(_duration, _config);
}

BezierBy* BezierBy::reverse() const {
    // The same curve walked back from its end to the start.
    BezierConfig r;
    r.type = _config.type;
    if (_config.type == 3) {
        // The old end becomes the new origin, so every point is shifted by it and the control
        // points swap order. For type 2, points (0,50) and (100,50) with end (100,0) become (0,50)
        // and (-100,50) with end (-100,0).
        r.controlPoint_1 = _config.controlPoint_3 - _config.endPosition;
        r.controlPoint_2 = _config.controlPoint_2 - _config.endPosition;
        r.controlPoint_3 = _config.controlPoint_1 - _config.endPosition;
    } else {
        r.controlPoint_1 = _config.controlPoint_2 - _config.endPosition;
        r.controlPoint_2 = _config.controlPoint_1 - _config.endPosition;
    }
    r.endPosition = -_config.endPosition;
    return BezierBy::create(_duration, r);
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _previousPosition = _startPosition = target->getPosition();
}

void BezierBy::update(float time) {
    if (!_target) return;
    const Vec2 current = _target->getPosition();
    _startPosition += current - _previousPosition;
    const Vec2 next = _startPosition + bezierOffsetAt(_config, time);
    _target->setPosition(next);
    _previousPosition = next;
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* a = new BezierTo();
    // _toConfig keeps the absolute points for clone() and for later starts; _config is overwritten
    // with relative ones at each start, apart from its type, which comes from here.
    a->_toConfig = config;
    return finishCreate(a, a->BezierBy::initWithDuration(duration, config));
}

BezierTo* BezierTo::clone() const {
    return BezierTo::create(_duration, _toConfig);
}

BezierTo* BezierTo::reverse() const {
    log("BezierTo::reverse: a curve to a point has no reverse");
    return nullptr;
}

// Makes the points relative to the node's position, as bezierOffsetAt() expects. They are
// subtracted from _toConfig, not from _config, so a second start does not shift them twice.
void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    const Vec2 start = target->getPosition();
    _config.controlPoint_1 = _toConfig.controlPoint_1 - start;
    _config.controlPoint_2 = _toConfig.controlPoint_2 - start;
    _config.endPosition = _toConfig.endPosition - start;
    _config.controlPoint_3 = _toConfig.controlPoint_3 - start;
}

// ---- FadeTo / FadeIn / FadeOut ------------------------------------------------------------------------

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* a = new FadeTo();
    return finishCreate(a, a->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, uint8_t opacity) {
    _toOpacity = opacity;
    return ActionInterval::initWithDuration(duration);
}

FadeTo* FadeTo::clone() const {
    return FadeTo::create(_duration, _toOpacity);
}

FadeTo* FadeTo::reverse() const {
    log("FadeTo::reverse: a fade to a value has no reverse");
    return nullptr;
}

// The fade begins at the node's current opacity. FadeIn inherits this and does not start from 0,
// so a node that is already opaque shows no change.
void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _fromOpacity = target->getOpacity();
}

void FadeTo::update(float time) {
    if (_target) _target->setOpacity(lerpByte(_fromOpacity, _toOpacity, time));
}

FadeIn* FadeIn::create(float duration) {
    auto* a = new FadeIn();
    return finishCreate(a, a->initWithDuration(duration, 255));
}

FadeIn* FadeIn::clone() const {
    return FadeIn::create(_duration);
}

// Unlike a plain FadeTo, both ends of the range are fixed here, so a fade to 0 can serve as the
// reverse.
FadeTo* FadeIn::reverse() const {
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration) {
    auto* a = new FadeOut();
    return finishCreate(a, a->initWithDuration(duration, 0));
}

FadeOut* FadeOut::clone() const {
    return FadeOut::create(_duration);
}

FadeTo* FadeOut::reverse() const {
    return FadeIn::create(_duration);
}

// ---- TintTo / TintBy -----------------------------------------------------------------------------------

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* a = new TintTo();
    return finishCreate(a, a->initWithDuration(duration, color));
}

bool TintTo::initWithDuration(float duration, const Color3B& color) {
    _to = color;
    return ActionInterval::initWithDuration(duration);
}

TintTo* TintTo::clone() const {
    return TintTo::create(_duration, _to);
}

TintTo* TintTo::reverse() const {
    log("TintTo::reverse: a tint to a colour has no reverse");
    return nullptr;
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

// Each channel is interpolated and clamped by itself, all from the colour read at the start.
void TintTo::update(float time) {
    if (!_target) return;
    _target->setColor(Color3B(lerpByte(_from.r, _to.r, time), lerpByte(_from.g, _to.g, time),
                              lerpByte(_from.b, _to.b, time)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* a = new TintBy();
    return finishCreate(a, a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue));
}

// The deltas are signed and wider than a byte, so a tint can darken and can span the full range
// both ways.
bool TintBy::initWithDuration(float duration, int16_t r, int16_t g, int16_t b) {
    _deltaR = r;
    _deltaG = g;
    _deltaB = b;
    return ActionInterval::initWithDuration(duration);
}

TintBy* TintBy::clone() const {
    return TintBy::create(_duration, _deltaR, _deltaG, _deltaB);
}

TintBy* TintBy::reverse() const {
    // Negating an int16_t yields an int, hence the casts back.
    return TintBy::create(_duration, static_cast<int16_t>(-_deltaR), static_cast<int16_t>(-_deltaG),
                          static_cast<int16_t>(-_deltaB));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    const Color3B c = target->getColor();
    _fromR = c.r;
    _fromG = c.g;
    _fromB = c.b;
}

void TintBy::update(float time) {
    if (!_target) return;
    // Only the result is clamped, not the progress: from 200 with a delta of 100, half way gives
    // 250 and the end gives 300, held at 255. The bounds are long because lround returns long and
    // std::clamp needs a single type.
    auto channel = [time](int16_t from, int16_t delta) {
        return static_cast<uint8_t>(std::clamp(std::lround(from + delta * time), 0L, 255L));
    };
    _target->setColor(Color3B(channel(_fromR, _deltaR), channel(_fromG, _deltaG), channel(_fromB, _deltaB)));
}

}  // namespace engine
