/*
 * Drives one bone's rotation as a timed action: init looks the bone up once, and update writes the
 * angle for the progress so far. The skeleton is held weakly, and update checks it before touching
 * the raw bone pointer that depends on it.
 */
#include "RotateSpineBone.h"

#include <new>

#include "QCoreSpine.h"

RotateSpineBone* RotateSpineBone::create(QCoreSpine* skeleton, const std::string& boneName, float duration,
                                         float x, float angle) {
    auto* action = new (std::nothrow) RotateSpineBone();
    return action ? engine::finishCreate(action, action->init(skeleton, boneName, duration, x, angle))
                  : nullptr;
}

bool RotateSpineBone::init(QCoreSpine* skeleton, const std::string& boneName, float duration, float,
                           float angle) {
    if (!initWithDuration(duration)) return false;
    _angle = angle;
    _start = 0.f;
    _current = 0.f;
    _skeleton = skeleton;
    _boneName = boneName;
    _bone = skeleton ? skeleton->findBone(boneName) : nullptr;
    return true;
}

void RotateSpineBone::update(float t) {
    QCoreSpine* skeleton = _skeleton.get();
    if (!getTarget() || !skeleton || !_bone) return;
    // With an angle of 90, t 0.5 gives 45 and t 1 gives 90.
    _current = _angle * t + _start;
    _bone->rotation = _current;
    // The bone's rotation is local; this carries it into the world transforms of the bone and its
    // children.
    skeleton->updateWorldTransform();
}

RotateSpineBone* RotateSpineBone::clone() const {
    return create(_skeleton.get(), _boneName, getDuration(), 0.f, _angle);
}
