#pragma once
// Actions that happen at once: show, hide, place, remove, call back.
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Types.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;
    bool isDone() const override;
    void startWithTarget(Node* target) override;
    // Applies the action (update(1)) on the first step.
    void step(float dt) override;

protected:
    ActionInstant() = default;
    bool _done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    ActionInstant* reverse() const override;
    void update(float time) override;

protected:
    Show() = default;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    ActionInstant* reverse() const override;
    void update(float time) override;

protected:
    Hide() = default;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
    void update(float time) override;

protected:
    ToggleVisibility() = default;
};

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;
    void update(float time) override;

protected:
    RemoveSelf() = default;
    bool _cleanup = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    Place* reverse() const override;
    void update(float time) override;

protected:
    Place() = default;
    Vec2 _position;
};

// Calls a function; each start of the action calls it once.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& func);
    // Takes the function over (a lambda passed straight in is moved, not copied).
    static CallFunc* create(std::function<void()>&& func);
    CallFunc* clone() const override;
    CallFunc* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;
    // Calls the function now.
    virtual void execute();

protected:
    CallFunc() = default;
    std::function<void()> _function;
    bool _called = false;
};

// Calls a function with the target node.
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    CallFuncN* clone() const override;
    void execute() override;

protected:
    CallFuncN() = default;
    std::function<void(Node*)> _functionN;
};

}  // namespace engine
