/*
 * Applies a change to a node, or calls a function, in one update instead of over time. Run by
 * itself, an action is marked done by step(), which then calls update(1); Spawn and Repeat call
 * update() on their children directly and never pass through step(). The node changes do nothing
 * without a target, so startWithTarget() has to come first.
 */
#include "engine/actions/ActionInstant.h"

#include <utility>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
// Hands the creating reference to the autorelease pool, so whoever keeps the action has to retain
// it, as Sequence and Spawn do.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}
}  // namespace

bool ActionInstant::isDone() const {
    return _done;
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(float dt) {
    // Set before update(), because update() may run a function that starts this action again;
    // setting it afterwards would overwrite the flag that start had just cleared.
    _done = true;
    update(1.f);
}

// ---- visibility --------------------------------------------------------------------

Show* Show::create() {
    return autoreleased(new Show());
}
Show* Show::clone() const {
    return Show::create();
}
ActionInstant* Show::reverse() const {
    return Hide::create();
}
void Show::update(float time) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() {
    return autoreleased(new Hide());
}
Hide* Hide::clone() const {
    return Hide::create();
}
ActionInstant* Hide::reverse() const {
    return Show::create();
}
void Hide::update(float time) {
    if (_target) _target->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() {
    return autoreleased(new ToggleVisibility());
}
ToggleVisibility* ToggleVisibility::clone() const {
    return ToggleVisibility::create();
}
ToggleVisibility* ToggleVisibility::reverse() const {
    return ToggleVisibility::create();
}
void ToggleVisibility::update(float time) {
    if (_target) _target->setVisible(!_target->isVisible());
}

// ---- RemoveSelf / Place ----------------------------------------------------------------

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->_cleanup = cleanup;
    return autoreleased(a);
}
RemoveSelf* RemoveSelf::clone() const {
    return RemoveSelf::create(_cleanup);
}
// The old parent is not recorded, so the reverse removes as well. In a reversed Sequence a removal
// that stood last therefore comes first.
RemoveSelf* RemoveSelf::reverse() const {
    return RemoveSelf::create(_cleanup);
}
void RemoveSelf::update(float time) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    a->_position = position;
    return autoreleased(a);
}
Place* Place::clone() const {
    return Place::create(_position);
}
Place* Place::reverse() const {
    return Place::create(_position);
}
void Place::update(float time) {
    if (_target) _target->setPosition(_position);
}

// ---- CallFunc / CallFuncN ------------------------------------------------------------------

CallFunc* CallFunc::create(const std::function<void()>& func) {
    auto* a = new CallFunc();
    a->_function = func;
    return autoreleased(a);
}
CallFunc* CallFunc::create(std::function<void()>&& func) {
    auto* a = new CallFunc();
    a->_function = std::move(func);
    return autoreleased(a);
}
CallFunc* CallFunc::clone() const {
    return CallFunc::create(_function);
}
// clone() is virtual, so reversing a CallFuncN gives a CallFuncN with its node function.
CallFunc* CallFunc::reverse() const {
    return clone();
}

// Clearing _called here gives one call per run under Repeat, which starts its inner action anew
// for each run.
void CallFunc::startWithTarget(Node* target) {
    ActionInstant::startWithTarget(target);
    _called = false;
}

void CallFunc::update(float time) {
    // Once per start, even when a composite revisits the end.
    if (_called) return;
    // Set before the call, so a function that leads back into update() is not entered twice.
    _called = true;
    execute();
}

void CallFunc::execute() {
    // Calling an empty std::function throws, so an action made without a function does nothing.
    if (_function) _function();
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func) {
    auto* a = new CallFuncN();
    a->_functionN = func;
    return autoreleased(a);
}
CallFuncN* CallFuncN::clone() const {
    return CallFuncN::create(_functionN);
}
void CallFuncN::execute() {
    if (_functionN) _functionN(_target);
}

}  // namespace engine
