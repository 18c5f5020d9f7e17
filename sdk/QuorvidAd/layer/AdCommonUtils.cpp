#include "QuorvidAd/layer/AdCommonUtils.h"

#include "engine/2d/Node.h"
#include "engine/base/Clock.h"
#include "engine/events/Touch.h"

namespace ad {

int64_t AdCommonUtils::millisecondNow() {
    return engine::Clock::getInstance().unixTimeMillis();
}

bool AdCommonUtils::isTouchInNode(engine::Touch* touch, engine::Node* node) {
    if (!touch || !node) return false;
    const engine::Vec2 point = node->convertToNodeSpace(touch->getLocation());
    const engine::Size size = node->getBoundingBox().size;
    return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(point);
}

}  // namespace ad
