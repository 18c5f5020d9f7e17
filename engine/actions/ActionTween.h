#pragma once
// Tweens a named value of any object that implements ActionTweenDelegate.
#include <string>

#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionTweenDelegate {
public:
    virtual ~ActionTweenDelegate() = default;
    virtual void updateTweenAction(float value, const std::string& key) = 0;
};

// Calls the target's updateTweenAction(value, key) with value going from → to;
// a target that is no delegate is left alone.
class ActionTween : public ActionInterval {
public:
    static ActionTween* create(float duration, const std::string& key, float from, float to);
    ActionTween* clone() const override;
    ActionTween* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    ActionTween() = default;
    bool initWithDuration(float duration, const std::string& key, float from, float to);

    std::string _key;
    float _from = 0.f;
    float _to = 0.f;
    ActionTweenDelegate* _delegate = nullptr;
};

}  // namespace engine
