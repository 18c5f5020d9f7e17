/*
 * Grows a tendril in one of six directions, loops it, and withers it when it has to leave. The
 * direction comes from _parameter, which must be set before init; init stores it as the skeleton's
 * tag, and explode reads it back to choose the matching animation.
 */
#include "components/Bubbles/Attach/MAttachCirrus.h"

#include <new>
#include <string>

#include "common/support/spine/QCoreSpine.h"
#include "engine/actions/ActionInstant.h"
#include "core/board/MBubbleMng.h"
#include "extesions/AnimationController.h"

namespace {
constexpr const char* kDirectionNames[6] = {"topleft", "topright", "left", "right", "bottomleft", "bottomright"};
}  // namespace

MAttachCirrus* MAttachCirrus::create() {
    auto* attach = new (std::nothrow) MAttachCirrus();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

std::string MAttachCirrus::animationOf(const char* prefix, int direction) {
    // Direction 4 with "grow_" gives "grow_bottomleft"; 6 or -1 gives an empty name, which callers
    // test before playing.
    if (direction < 0 || direction > 5) return std::string();
    return std::string(prefix) + kDirectionNames[direction];
}

bool MAttachCirrus::init(int) {
    const int direction = _parameter;
    _spine = makeSpine("spine_cirrus", false);
    if (_spine) {
        _spine->setTag(direction);
        const std::string grow = animationOf("grow_", direction);
        if (!grow.empty()) {
            _spine->play(grow, false);
            _spine->playQueued(animationOf("normal_", direction), true);
        }
    }
    addToLayer(_spine, direction, false);
    return true;
}

float MAttachCirrus::explode(float delay) {
    const std::string dead = _spine ? animationOf("dead_", _spine->getTag()) : std::string();
    // No skeleton, a direction outside the range or no parent: nothing can wither, so the common
    // removal is used.
    if (dead.empty() || !getParent()) {
        removeWithEffect(delay);
        return delay;
    }
    // Leaves through an action: the skeleton's callback must not take its own parent away.
    _spine->playSpineAnim(dead, [this] { runAction(engine::RemoveSelf::create()); }, false, false, delay);
    return delay;
}

bool MAttachCirrus::leavesOnPop(MBubble& bubble, AttachPop step, bool) {
    if (step != AttachPop::AfterEffect) return false;
    // The burst is a separate screen animation, so it does not depend on the tendril, which leaves
    // now.
    AnimationController::getInstance()->playScreenAnimation(
        "ef_ball_80_1", "open", MBubbleMng::getInstance()->worldPointToBubblePoint(bubble.getScreenPosition()), false);
    return true;
}
