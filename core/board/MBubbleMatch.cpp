// MBubble: matching, explosion, drops and the settle step.
#include "core/board/MBubble.h"

#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "core/board/MBubbleMng.h"

void MBubble::putBubbleForNextId() {}

float MBubble::explode(float delay) {
    if (_waitExplode != 0 || _exploded) return delay;
    _exploded = true;
    return forceExplode(delay);
}

void MBubble::explodeEffect() {}

void MBubble::explodeEffect(const engine::Vec2&) {}

void MBubble::explodeEffect_attach() {}

void MBubble::postNotication() {}

float MBubble::forceExplode(float delay) {
    _exploded = true;
    MBubbleMng::getInstance()->deleteBubbleWithGrid(gridLocation());
    return amx_disappear(delay);
}

float MBubble::drop(float delay) {
    return delay;
}

float MBubble::drop_ghost(float delay) {
    return delay;
}

void MBubble::drop_attachBat(float) {}

void MBubble::addMonitorCallBack(int index) {
    _monitorIndex = index;
}

void MBubble::attachBatAnim(const engine::Vec2&, float) {}

float MBubble::dropEffectStart(float delay) {
    return delay;
}

float MBubble::dropEffectStart_ghost(float delay) {
    return delay;
}

void MBubble::dropExplodeEffect() {}

void MBubble::explodeScore(int, float) {}

float MBubble::validate(float delay, bool) {
    return delay;
}

float MBubble::afterExplodeStrike() {
    return 0.f;
}

float MBubble::amx_disappear(float delay) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this]() { removeFromParent(); })));
    return delay;
}

void MBubble::amx_disappear_callback(float delay) {
    amx_disappear(delay);
}

void MBubble::explodeSoundCallback() {}

void MBubble::playExplodeSound() {}
