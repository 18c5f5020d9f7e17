#pragma once
// Turns one bone of a skeleton node from 0 to angle degrees over the duration
// (the bone's own rotation at start is not used). The skeleton is not held:
// the action runs on it or on a node it owns, which keeps it alive.
#include <string>

#include "common/support/spine/QCoreSpine.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"

namespace engine::spine {
class Bone;
}

class RotateSpineBone : public engine::ActionInterval {
public:
    // x is accepted and not used. None when the interval set-up fails.
    static RotateSpineBone* create(QCoreSpine* skeleton, const std::string& boneName, float duration, float x,
                                   float angle);
    bool init(QCoreSpine* skeleton, const std::string& boneName, float duration, float x, float angle);
    void update(float t) override;
    RotateSpineBone* clone() const override;
    // There is no reverse: a copy.
    RotateSpineBone* reverse() const override { return clone(); }

    float getCurrent() const { return _current; }

private:
    RotateSpineBone() = default;

    engine::WeakRef<QCoreSpine> _skeleton;
    std::string _boneName;
    engine::spine::Bone* _bone = nullptr;  // of the skeleton; valid while it lives
    float _angle = 0.f;
    float _start = 0.f;
    float _current = 0.f;
};
