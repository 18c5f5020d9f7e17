/*
 * Sends a carrier node and up to two particle systems along one spline path and sets off a burst
 * where the carrier stops. show() sets up the node and init() gives the children their actions;
 * onEnter() schedules the update() that copies the carrier's place to the streak. When the path
 * ends, the carrier's last action finds the trail through its parent and calls burstAt(). The
 * carrier and the streak are looked up by child name, so those names and the direct parenthood
 * must stay.
 */
#include "extesions/CardinalSplineTrail.h"

#include <cstdlib>
#include <new>

#include "common/support/RandUnit.h"
#include "common/support/ccb/QCoreLayer.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "extesions/JQCardinalSplineActionUtils.h"

namespace {
const char* const kStreakPicture = "streak_test.png";
const char* const kTrails[] = {"yanhuatuowei_1.plist", "yanhuatuowei_2.plist"};
}  // namespace

CardinalSplineTrail* CardinalSplineTrail::show(const CardinalSplineInfo& info,
                                               const std::function<void()>& onDone) {
    auto* trail = new (std::nothrow) CardinalSplineTrail();
    if (!trail) return nullptr;
    const bool ok = trail->engine::Node::init() && trail->init(info, onDone);
    return engine::finishCreate(trail, ok);
}

engine::ActionInterval* CardinalSplineTrail::createEase(engine::ActionInterval* action,
                                                        const std::string& name, float parameter) {
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::createEase(action, name, parameter);
}

bool CardinalSplineTrail::init(const CardinalSplineInfo& info, const std::function<void()>&) {
    engine::ActionInterval* flight = JQCardinalSplineActionUtils::createWithDelay(info.splineFile);
    // The streak's node stays at its parent's origin (its head moves), so a
    // plain carrier flies the path and the streak follows it.
    engine::Node* flyer = engine::Node::create();
    flyer->setName("flyer");
    addChild(flyer);
    if (engine::MotionStreak* streak =
            engine::MotionStreak::create(info.streakFade, info.streakMinSegment, info.streakWidth,
                                         engine::Color3B(255, 255, 255), kStreakPicture)) {
        streak->setBlendFunc(engine::blend::ADDITIVE);
        streak->setName("streak");
        addChild(streak);
    } else {
        engine::log("firework trail: no streak (picture %s); the flight and burst go on", kStreakPicture);
    }
    for (const char* file : kTrails) {
        engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::create(file);
        if (!particles) {
            engine::log("firework trail: particle file %s makes no system", file);
            continue;
        }
        addChild(particles);
        particles->setAutoRemoveOnFinish(true);
        particles->setPositionType(engine::ParticleSystem::PositionType::FREE);
        // A running action belongs to one target, so each particle system gets a clone and the
        // original is left for the carrier. stopSystem() only ends the emission: particles already
        // out fade in their own time, and the auto-remove flag then takes the node away.
        particles->runAction(
            engine::Sequence::create(flight->clone(), engine::CallFuncN::create([](engine::Node* node) {
                                         static_cast<engine::ParticleSystem*>(node)->stopSystem();
                                     })));
    }
    // The carrier is a direct child, so its position is already in the space in which burstAt()
    // places its own children.
    flyer->runAction(
        engine::Sequence::create(flight, engine::CallFuncN::create([](engine::Node* node) {
                                     if (auto* trail = dynamic_cast<CardinalSplineTrail*>(node->getParent()))
                                         trail->burstAt(node->getPosition());
                                 })));
    return true;
}

engine::MotionStreak* CardinalSplineTrail::getStreak() const {
    return dynamic_cast<engine::MotionStreak*>(getChildByName("streak"));
}

void CardinalSplineTrail::onEnter() {
    engine::Node::onEnter();
    scheduleUpdate();
}

void CardinalSplineTrail::update(float) {
    engine::Node* flyer = getFlyer();
    engine::MotionStreak* streak = getStreak();
    if (!flyer || !streak) return;
    streak->setPosition(flyer->getPosition());
    // Visibility is copied too, so a path that hides the carrier also hides the streak.
    streak->setVisible(flyer->isVisible());
}

// The two effects are independent: if one cannot be loaded, the other still plays. A rand() of 7
// gives 7 % 4 + 1 = 4, so both play "1_4"; a randUnit() of 0.5 gives scale 0.75, which the
// skeleton takes at creation and the layer through setScale().
void CardinalSplineTrail::burstAt(const engine::Vec2& where) {
    const float scale = 0.5f + 0.5f * randUnit();
    const int variant = std::rand() % 4 + 1;
    const std::string name = "1_" + std::to_string(variant);
    if (QCoreSpine* boom = QCoreSpine::createSpineUI("spine_boom", scale)) {
        addChild(boom);
        boom->playSpineAnim(name, nullptr, true, false, 0.f);
        boom->setPosition(where);
    } else {
        engine::log("firework trail: no skeleton spine_boom");
    }
    if (QCoreLayer* layer = QCoreLayer::Layer("ef_yanhua")) {
        addChild(layer);
        layer->playAnim(name, nullptr, true, 0.f);
        layer->setPosition(where);
        layer->setScale(scale);
    } else {
        engine::log("firework trail: no UI file ef_yanhua");
    }
}
