#pragma once
// Base classes of actions: something that changes a node over time. An action
// is run on one target by the action manager, which retains it while it runs.
//
// Time: step(dt) advances an action by dt seconds; update(t) applies the
// state at progress t (0 start, 1 end). An interval action run between two
// frames gets the whole dt of the next frame, so a 1 s move run before frame 1
// arrives exactly at frame 60 of 1/60 s steps.
#include "engine/base/Ref.h"

namespace engine {

class Node;
class ActionInterval;

class Action : public Ref {
public:
    static const int INVALID_TAG = -1;

    // A fresh, unstarted copy.
    virtual Action* clone() const = 0;
    // The action running backwards, or none (logged) where that has no meaning.
    virtual Action* reverse() const = 0;

    virtual bool isDone() const;
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed; the target is forgotten.
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float time);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    // The node the action was started on (stays after stop()).
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _originalTarget = nullptr;
    Node* _target = nullptr;
    int _tag = INVALID_TAG;
};

// An action with a known duration (seconds).
// Slack of stepped time: an elapsed time this close below an end counts as there.
constexpr float kActionTimeSlack = 1e-5f;

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override = 0;

protected:
    FiniteTimeAction() = default;
    float _duration = 0.f;
};

// Runs an inner interval action faster or slower; done when the inner action is.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _innerAction; }
    void setInnerAction(ActionInterval* action);

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;

protected:
    Speed() = default;
    bool initWithAction(ActionInterval* action, float speed);

    float _speed = 1.f;
    ActionInterval* _innerAction = nullptr;
};

}  // namespace engine
