/*
 * Runs a bubble worth one move more or less: the sign of _steps picks its animations, sounds and
 * trail colour, and its value is what a pop adds to the level's step count. A turn-end pass in the
 * OneStepSwitch phase flips it while it is usable and awake. A pop through forceExplode changes
 * the count straight away, while animationStart sends off a separate flyer node that reports the
 * same amount when it arrives. The flyer copies the sign and amount and holds the bubble weakly,
 * so it can finish its trip after the bubble has gone.
 */
#include "components/Bubbles/MOneStepSwitch.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/MotionStreakEasy.h"

namespace {
// Seconds on the curve alone; the wait before it and the "apply" animation after it come on top.
constexpr float kFlight = 0.5f;
constexpr float kSideways = 200.f;

// The flyer's animation names: plain for plus, "_s" for minus.
std::string named(const char* name, bool plus) {
    // named("dead", false) gives "dead_s". The bubble's own flip animations do not follow this
    // scheme, see switchStep.
    return plus ? std::string(name) : std::string(name) + "_s";
}
}  // namespace

MOneStepSwitch* MOneStepSwitch::create() {
    auto* b = new (std::nothrow) MOneStepSwitch();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MOneStepSwitch::initBase(int index, BubbleMode, BubType, int, const char*) {
    // The caller's mode, type and colour are dropped: the base is set up with colour 0 whatever
    // was asked for.
    const bool ok = MBubble::initBase(index, BubbleMode_SpineTop, BubType_OneStepSwitch, 0);
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble2("spine_add_or_sub", 1.f)) {
        // The plus look, matching the default _steps of 1. A minus switch gets its look from the
        // setStepNum call in createOneStepSwitch.
        spine->play("idle", true);
        setItemSpine(spine);
    }
    ElementStatistics::getInstance()->alterGetStepSwitchNum(1);
    return ok;
}

void MOneStepSwitch::setStepNum(int steps) {
    _steps = steps;
    if (_itemSpine) _itemSpine->play(isPlus() ? "idle" : "idle_s", true);
}

float MOneStepSwitch::switchStep(float start) {
    // Read before _steps changes, because the transition is named after the old sign and the idle
    // queued behind it after the new one: from 1, _steps becomes -1, "add2sub" plays once, then
    // "idle_s" loops. Only the sign survives a flip, so a count of 3 would also become -1.
    const bool wasPlus = isPlus();
    _steps = wasPlus ? -1 : 1;
    if (_itemSpine) {
        _itemSpine->play(wasPlus ? "add2sub" : "sub2add", false);
        _itemSpine->playQueued(isPlus() ? "idle" : "idle_s", true);
    }
    // Handed back unchanged, so the flip asks for no time of its own.
    return start;
}

void MOneStepSwitch::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::OneStepSwitch && isUsable() && !isSleep())
        pass.take(switchStep(pass.start));
}

float MOneStepSwitch::onStriked(MBubble*) {
    explode(0.f);
    return 0.f;
}

float MOneStepSwitch::forceExplode(float delay) {
    GameModelController* model = GameModelController::getInstance();
    model->addEliminateNumStatistics(1.f);
    // The starter hangs on the parent, not on this bubble, so its delay keeps running if the
    // bubble is removed first; the weak reference then turns the callback into nothing. Without a
    // parent no flyer leaves, but the step count below still changes.
    if (engine::Node* parent = getParent()) {
        engine::Node* starter = engine::Node::create();
        parent->addChild(starter);
        engine::WeakRef<MOneStepSwitch> self(this);
        starter->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                    engine::CallFunc::create([self, starter]() {
                                                        if (MOneStepSwitch* s = self.get())
                                                            s->animationStart(s);
                                                    }),
                                                    engine::RemoveSelf::create()));
    }
    // Only the base pop's time is returned; the flyer's trip is not part of it.
    const float end = MBubble::forceExplode(delay);
    // A minus switch adds -1, so 12 moves become 11. This does not wait for the flyer and happens
    // even when none can be launched.
    model->setStepNum(model->getStepNum() + _steps, false);
    if (isPlus())
        ElementStatistics::getInstance()->alterUseAddOneStepNum(1);
    else
        ElementStatistics::getInstance()->alterUseSubOneStepNum(1);
    return end;
}

void MOneStepSwitch::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_131", "0", getPosition(), false);
}

void MOneStepSwitch::dropExplodeEffect() {
    explodeEffect();
}

void MOneStepSwitch::animationStart(engine::Node*) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    // Tested before anything is created; with either one missing there is no flight, and
    // animationFinished is not reached from here.
    if (!scene || !holder) return;
    // Copied now because the callbacks below run later, when the bubble may no longer exist.
    const bool plus = isPlus();
    const int steps = _steps;
    // The bubble and the flyer live under different parents, so the place goes through world
    // coordinates.
    const engine::Vec2 start = holder->convertToNodeSpace(CoreFunc::getWorldPosition(this));
    engine::Node* flyer = engine::Node::create();
    flyer->setPosition(start);
    holder->addChild(flyer);
    QCoreSpine* spine = QCoreSpine::createSpineBubble2("spine_add_or_sub_1", 1.f);
    // Both lengths stay 0 without the skeleton: the flyer then travels unseen and without the
    // animation waits, but still reports its steps.
    float deadLength = 0.f, applyLength = 0.f;
    if (spine) {
        flyer->addChild(spine);
        spine->play(named("dead", plus), false);
        deadLength = spine->getAnimDuration(named("dead", plus));
        applyLength = spine->getAnimDuration(named("apply", plus));
        if (MotionStreakEasy* trail = MotionStreakEasy::create(
                0.15f, 10.f, 25.f, plus ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0),
                "trail.png")) {
            trail->setBlendFunc(engine::BlendFunc{1, 1});
            spine->addChild(trail);
        }
    }
    Sound::shared()->playSoundEffect(plus ? "sg_add_dead.mp3" : "sg_sub_dead.mp3", false, 100);

    // To the shooter's centre, bowed 200 points to one side.
    engine::Vec2 target = start;
    // When the shooter or its UI is missing, target stays equal to start: the flyer ends where it
    // began and the rest of the sequence runs as usual.
    if (MShooterLayer* shooter = scene->getShootLayer(); shooter && shooter->getShooterUI())
        target = holder->convertToNodeSpace(shooter->getShooterUI()->getShooterUICenterWorlsPos());
    engine::Vec2 side = (target - start).getNormalized();
    // Turns the unit direction a quarter turn to one side or the other by chance. For a target
    // straight below, (0, -1), the results are (1, 0) and (-1, 0), which puts the second control
    // point 200 points right or left of the start.
    side = (std::rand() & 2) ? engine::Vec2(-side.y, side.x) : engine::Vec2(side.y, -side.x);
    engine::BezierConfig curve;
    curve.endPosition = target;
    // With the first control point on the start itself, the curve has no speed at its beginning,
    // so the flyer sets off gently towards the second point.
    curve.controlPoint_1 = start;
    curve.controlPoint_2 = start + side * kSideways;

    engine::WeakRef<QCoreSpine> heldSpine(spine);
    engine::WeakRef<MOneStepSwitch> self(this);
    // With a "dead" animation of 0.5 s the flyer waits 0.5 - 1/6 = 0.33 s, switches to "idle",
    // flies for 0.5 s and reports the steps at about 0.83 s. "apply" then gets its full length
    // before the bubble is told and the flyer removes itself. The max keeps the wait from going
    // negative for a "dead" shorter than 1/6 s.
    flyer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(std::max(0.f, deadLength - 1.f / 6.f)),
         engine::CallFunc::create([heldSpine, plus]() {
             if (QCoreSpine* s = heldSpine.get()) s->play(named("idle", plus), false);
         }),
         engine::BezierTo::create(kFlight, curve),
         engine::CallFunc::create([scene = engine::WeakRef<MNorGameScene>(scene), steps]() {
             // The scene can be left during the flight, hence the weak reference. The model is
             // updated outside this test, so that happens with or without a scene.
             if (MNorGameScene* s = scene.get())
                 if (MEFXShootingRole* role = s->getMEFXShootingRole()) role->playCure(steps, 0.f);
             GameModelController::getInstance()->updateStepNum(steps);
         }),
         engine::CallFunc::create([heldSpine, plus]() {
             Sound::shared()->playSoundEffect(plus ? "sg_add_collect.mp3" : "sg_sub_collect.mp3", false, 100);
             if (QCoreSpine* s = heldSpine.get()) s->play(named("apply", plus), false);
         }),
         engine::DelayTime::create(applyLength), engine::CallFunc::create([self]() {
             if (MOneStepSwitch* s = self.get()) s->animationFinished(s);
         }),
         engine::RemoveSelf::create()}));
}

void MOneStepSwitch::animationFinished(engine::Node*) {
    // The bubble may have been taken off its parent while the flyer was under way; then nothing is
    // left to do.
    if (getParent()) removeFromParent();
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createOneStepSwitch(const BubbleLoadArgs& args) {
    auto* bubble = args.setUp(MOneStepSwitch::create(), BubbleMode_SpineTop, BubType_OneStepSwitch, 0);
    // Template 1406 takes a shot away, 1405 gives one.
    if (bubble) bubble->setStepNum(args.templateId == 1406 ? -1 : 1);
    return bubble;
}
}  // namespace

REGISTER_BUBBLE_KIND(OneStepSwitch, {BubType_OneStepSwitch, "OneStepSwitch", BubbleKindTrait_OutOfMatchWalk,
                                     &createOneStepSwitch})
