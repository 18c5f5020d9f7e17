/*
 * Stores a keyframe's data, owns a reference to its object, and builds pair values late: getValue
 * calls makePairValue while a pair is pending.
 */
#include "uifile/ZUVKeyframe.h"

namespace zuvream {

ZUVKeyframe* ZUVKeyframe::create() {
    auto* keyframe = new ZUVKeyframe();
    keyframe->autorelease();
    return keyframe;
}

ZUVKeyframe::~ZUVKeyframe() {
    engine::safeRelease(_object);
}

void ZUVKeyframe::setObject(engine::Ref* object) {
    if (object) object->retain();
    if (_object) _object->release();
    _object = object;
}

void ZUVKeyframe::makePairValue() const {
    engine::ValueVector pair;
    pair.reserve(2);
    pair.emplace_back(_pair[0]);
    pair.emplace_back(_pair[1]);
    _value = engine::Value(std::move(pair));
    // Clearing the flag makes later reads reuse the list.
    _pairPending = false;
}

void ZUVKeyframe::setEasingOpt(const float* values) {
    // Copies four floats whatever the easing type, so the caller's array must hold four.
    for (size_t i = 0; i < _easingOpt.size(); ++i) _easingOpt[i] = values[i];
}

}  // namespace zuvream
