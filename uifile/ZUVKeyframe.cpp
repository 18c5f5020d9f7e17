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

void ZUVKeyframe::setEasingOpt(const float* values) {
    for (size_t i = 0; i < _easingOpt.size(); ++i) _easingOpt[i] = values[i];
}

}  // namespace zuvream
