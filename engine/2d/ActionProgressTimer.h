#pragma once
// Interval actions that move a progress timer's percentage.
#include "engine/actions/ActionInterval.h"

namespace engine {

// From the timer's percentage at start to a target percentage.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    ProgressTo* clone() const override;
    ProgressTo* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float time) override;

protected:
    ProgressTo() = default;
    float _to = 0.f;
    float _from = 0.f;
};

class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;
    void update(float time) override;

protected:
    ProgressFromTo() = default;
    float _to = 0.f;
    float _from = 0.f;
};

}  // namespace engine
