/*
 * Drives an engine streak by hand, copying the target's position into it and running its update
 * each frame. Creation already adds the driver to the running scene, start() begins the updates
 * and end() takes both nodes out. The driver holds its own references to target and streak, so
 * neither depends on its parent to stay alive meanwhile.
 */
#include "extesions/MotionStreakUtils.h"

#include <new>

#include "engine/2d/MotionStreak.h"
#include "engine/2d/Scene.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

MotionStreakUtils* MotionStreakUtils::createWithData(const MotionStreakData& data, engine::Node* target) {
    engine::MotionStreak* streak =
        engine::MotionStreak::create(data.fade, data.minSegment, data.stroke, data.color, data.texturePath);
    if (!streak) {
        engine::log("MotionStreakUtils: no streak made with picture %s", data.texturePath.c_str());
        return nullptr;
    }
    // The target's position is later copied without conversion, which is right only while both
    // nodes share a parent. A target without a parent leaves the streak unattached.
    if (target && target->getParent()) target->getParent()->addChild(streak);
    return create(streak, target);
}

MotionStreakUtils* MotionStreakUtils::create(engine::MotionStreak* streak, engine::Node* target) {
    auto* driver = new (std::nothrow) MotionStreakUtils();
    if (!driver) return nullptr;
    if (!engine::finishCreate(driver, driver->initWithTarget(target))) return nullptr;
    driver->setMotionStreak(streak);
    return driver;
}

bool MotionStreakUtils::initWithTarget(engine::Node* target) {
    if (!Node::init()) return false;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        engine::log("MotionStreakUtils: no running scene to drive a streak in");
        return false;
    }
    setTarget(target);
    scene->addChild(this);
    return true;
}

MotionStreakUtils::~MotionStreakUtils() {
    engine::safeRelease(_target);
    engine::safeRelease(_streak);
}

void MotionStreakUtils::setMotionStreak(engine::MotionStreak* streak) {
    // Retaining first keeps the streak alive when the same one is set again; releasing first could
    // destroy it.
    if (streak) streak->retain();
    engine::safeRelease(_streak);
    _streak = streak;
    if (_streak) _streak->unscheduleUpdate();
}

void MotionStreakUtils::setTarget(engine::Node* target) {
    if (target) target->retain();
    engine::safeRelease(_target);
    _target = target;
}

void MotionStreakUtils::start() {
    if (_streak && _target) _streak->setPosition(_target->getPosition());
    scheduleUpdate();
}

void MotionStreakUtils::update(float dt) {
    if (!_streak || !_target) return;
    // The position goes in before the update, so the streak works with this frame's place and not
    // the last one's.
    _streak->setPosition(_target->getPosition());
    _streak->update(dt);
}

void MotionStreakUtils::end() {
    // Leaving the scene may drop the last outside reference to the driver; this one keeps it valid
    // until the function is done.
    retain();
    if (_streak) _streak->removeFromParent();
    removeFromParent();
    release();
}

void MotionStreakUtils::onExit() {
    Node::onExit();
    engine::safeRelease(_target);
}
