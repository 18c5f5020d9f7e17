/*
 * Applies a stored SkeletonFrame to the action's target once that target proves to be a
 * SkeletonAnimation; clone and reverse both produce a new action with the same frame.
 */
#include "engine/spine/SkeletonFrameAction.h"

#include "engine/base/Log.h"
#include "engine/spine/SkeletonAnimation.h"

namespace engine::spine {

SkeletonFrameAction* SkeletonFrameAction::create(const SkeletonFrame& frame) {
    auto* action = new SkeletonFrameAction();
    action->_frame = frame;
    action->autorelease();
    return action;
}

SkeletonFrameAction* SkeletonFrameAction::clone() const {
    return create(_frame);
}

SkeletonFrameAction* SkeletonFrameAction::reverse() const {
    return clone();
}

void SkeletonFrameAction::update(float) {
    auto* node = dynamic_cast<SkeletonAnimation*>(_target);
    if (!node) {
        log("skeleton frame %s: the target is not a skeleton node", _frame.animation.c_str());
        return;
    }
    if (_frame.animation.empty() || _frame.animation == "Null") {
        node->setEmptyAnimations(0);
        node->update(0);
        return;
    }
    // Clearing the tracks and the pose comes before setAnimation: done afterwards, clearTracks
    // would drop the new animation too.
    node->clearTracks();
    node->setToSetupPose();
    node->setAnimation(0, _frame.animation, _frame.loop);
    node->scheduleUpdate();
}

}  // namespace engine::spine
