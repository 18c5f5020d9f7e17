/*
 * Launches rockets at random for as long as the node is updated. update() runs a timer and draws
 * the end points, launch() has rocketCurve() and flightTime() work out one path and duration, and
 * the streak and both particle trails then fly it side by side. The second trail's last actions
 * call burstAtTarget(), which uses the base class's burst. The base's own flight is not set up
 * here, so update() replaces the base version without calling it.
 */
#include "extesions/CptFireWorks.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CoreFunc.h"
#include "RandUnit.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "engine/2d/MotionStreak.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Director.h"
#include "engine/renderer/RenderTypes.h"

int randomInt(int low, int high) {
    return low + std::rand() % (high - low);
}

CptFireWorks* CptFireWorks::show(CardinalSplineInfo& info) {
    auto* fireworks = new CptFireWorks();
    if (!fireworks->init(info)) {
        delete fireworks;
        return nullptr;
    }
    // Handed to the autorelease pool only once init() has succeeded; this is why the failure path
    // above can delete the node directly.
    fireworks->autorelease();
    return fireworks;
}

bool CptFireWorks::init(CardinalSplineInfo&) {
    if (!engine::Node::init()) return false;
    Sound::shared()->playSoundEffect("firework01.mp3");
    return true;
}

void CptFireWorks::onEnter() {
    CardinalSplineTrail::onEnter();  // schedules the per-frame update
}

void CptFireWorks::update(float dt) {
    // The timer restarts from 0 whether or not a rocket follows, and a long frame counts once. The
    // test is strict: with frames of 0.25 s the sum is 0.25, 0.5, then 0.75, so the third frame
    // fires.
    if (_launchTimer + dt > 0.5f) {
        _launchTimer = 0.f;
        static const int kWeights[] = {30, 70};
        if (CoreFunc::getRandomIndexForRatioArray(kWeights, 2) == 1) {
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            // Drawn into named values first, because the order of calls within one argument list
            // is not fixed.
            const float u1 = randUnit(), u2 = randUnit(), u3 = randUnit();
            const engine::Vec2 start(win.width * u1, 0.f);
            const engine::Vec2 target(win.width * u2, win.height * u3);
            launch(start, target, randomInt(0, 100));
        }
    } else {
        _launchTimer += dt;
    }
}

// The control points are absolute positions, as BezierTo expects. From (0, 0) to (100, 0) with r =
// 80 the angles are 0.2 and -0.1, which puts the points near (9.8, 2.0) and (89.6, -9.0). When
// start and target coincide, the length test avoids a division by zero and the whole curve
// collapses onto the start.
engine::BezierConfig CptFireWorks::rocketCurve(const engine::Vec2& start, const engine::Vec2& target, int r) {
    const engine::Vec2 v = target - start;
    const double len = std::sqrt(double(v.x) * v.x + double(v.y) * v.y);
    const double theta = len > 0 ? std::atan2(v.y / len, v.x / len) : 0.0;
    const double a1 = r > 50 ? theta + 0.2 : theta - 0.2;
    const double a2 = r > 50 ? theta - 0.1 : theta + 0.1;
    engine::BezierConfig curve;
    curve.controlPoint_1 =
        start + engine::Vec2(float(0.1 * len * std::cos(a1)), float(0.1 * len * std::sin(a1)));
    curve.controlPoint_2 =
        start + engine::Vec2(float(0.9 * len * std::cos(a2)), float(0.9 * len * std::sin(a2)));
    curve.endPosition = target;
    return curve;
}

float CptFireWorks::flightTime(const engine::Vec2& start, const engine::BezierConfig& curve) {
    // The time grows with the length, so rockets keep one average speed: 1200 points give 20 *
    // 0.05 = 1 s.
    return CoreFunc::estimateBezierLength(start, curve) / 60.f * 0.05f;
}

float CptFireWorks::launch(const engine::Vec2& start, const engine::Vec2& target, int r) {
    ++_launches;
    const engine::BezierConfig curve = rocketCurve(start, target, r);
    const float duration = flightTime(start, curve);
    engine::ParticleSystemQuad* trails[2] = {nullptr, nullptr};
    const char* const files[2] = {"yanhuatuowei_1.plist", "yanhuatuowei_2.plist"};
    for (int i = 0; i < 2; ++i) {
        trails[i] = engine::ParticleSystemQuad::create(files[i]);
        if (!trails[i]) continue;
        trails[i]->setAutoRemoveOnFinish(true);
        trails[i]->setPositionType(engine::ParticleSystem::PositionType::FREE);
        trails[i]->setPosition(start);
        addChild(trails[i]);
    }
    if (engine::MotionStreak* streak =
            engine::MotionStreak::create(0.5f, 3.f, 30.f, engine::Color3B::WHITE, "streak_test.png")) {
        streak->setBlendFunc(engine::blend::ADDITIVE);
        streak->setPosition(start);
        addChild(streak);
        // Each node needs its own BezierTo; equal curve and duration keep the three together. The
        // streak removes itself on arrival, while the trails stay until their last particles are
        // gone.
        streak->runAction(engine::Sequence::create(
            {engine::BezierTo::create(duration, curve), engine::RemoveSelf::create()}));
    }
    if (trails[0]) {
        engine::ParticleSystemQuad* trail = trails[0];
        trail->runAction(
            engine::Sequence::create({engine::BezierTo::create(duration, curve),
                                      engine::CallFunc::create([trail] { trail->stopSystem(); })}));
    }
    // Only this trail carries the burst, so a rocket bursts once. The target is captured by value
    // because the callback runs long after launch() has returned.
    if (trails[1]) {
        engine::ParticleSystemQuad* trail = trails[1];
        trail->runAction(
            engine::Sequence::create({engine::BezierTo::create(duration, curve),
                                      engine::CallFunc::create([this, target] { burstAtTarget(target); }),
                                      engine::CallFunc::create([trail] { trail->stopSystem(); })}));
    }
    return duration;
}

void CptFireWorks::burstAtTarget(const engine::Vec2& target) {
    // Tested on arrival and not at launch, so a rocket already in flight when the home screen
    // opens ends without sound or burst.
    if (TQSceneMng::getInstance()->getSceneType() == SceneType_Home) return;
    char sound[24];
    // rand() % 3 + 2 picks 2 to 4; number 1 is the sound init() plays.
    std::snprintf(sound, sizeof(sound), "firework0%d.mp3", std::rand() % 3 + 2);
    Sound::shared()->playSoundEffect(sound);
    burstAt(target);
}
