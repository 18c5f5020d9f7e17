/*
 * Holds one reference per stored keyframe, taken on adding and dropped in the destructor.
 */
#include "uifile/ZUVSequenceProperty.h"

namespace zuvream {

ZUVSequenceProperty* ZUVSequenceProperty::create() {
    auto* property = new ZUVSequenceProperty();
    property->autorelease();
    return property;
}

ZUVSequenceProperty::~ZUVSequenceProperty() {
    for (ZUVKeyframe* keyframe : _keyframes) keyframe->release();
}

void ZUVSequenceProperty::addKeyframe(ZUVKeyframe* keyframe) {
    // Null is skipped because the destructor releases entries without checking them.
    if (!keyframe) return;
    keyframe->retain();
    _keyframes.push_back(keyframe);
}

}  // namespace zuvream
