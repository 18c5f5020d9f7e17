#pragma once
// Turns its node to face the way it moves each frame (another action moves it);
// a frame without movement sets rotation 0.
#include "engine/actions/ActionInterval.h"

class ActionKeepDirection : public engine::ActionInterval {
public:
    static ActionKeepDirection* create(float duration);
    ActionKeepDirection* clone() const override;
    ActionKeepDirection* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;

protected:
    ActionKeepDirection() = default;

private:
    engine::Vec2 _lastPosition;
};
