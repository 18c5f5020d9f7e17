/*
 * Adds the bubble's steps to the player's count when it pops, then shows them flying to the
 * counter. The count in the model rises at once in forceExplode, while animationStart and
 * animationFinished only handle the show and refresh the display. A separate empty node carries
 * both timers, so the show doesn't depend on the popped bubble.
 */
#include "components/Bubbles/MStepBubble.h"

#include <cstdio>
#include <new>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/Bubbles/KindItemLook.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_172", "normal", true};
}  // namespace

MStepBubble* MStepBubble::create() {
    auto* b = new (std::nothrow) MStepBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MStepBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Step, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

float MStepBubble::onStriked(MBubble*) {
    explode(0.f);
    return 0.f;
}

void MStepBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_131", "0", getPosition(), false);
}

void MStepBubble::dropExplodeEffect() {
    explodeEffect();
}

void MStepBubble::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

float MStepBubble::forceExplode(float delay) {
    // Copied now because the timer runs after the pop has begun, when the bubble may no longer
    // exist.
    const int steps = _steps;
    const engine::Vec2 from = getScreenPosition();
    // Without a parent there is no flight, but the steps are still added below.
    if (engine::Node* parent = getParent()) {
        engine::Node* flight = engine::Node::create();
        parent->addChild(flight);
        engine::WeakRef<engine::Node> held(flight);
        CoreFunc::delayNodeFunction(
            [held, steps, from] {
                if (engine::Node* node = held.get()) animationStart(node, steps, from);
            },
            flight, delay);
    }
    MBubble::forceExplode(delay);
    GameModelController* model = GameModelController::getInstance();
    // With 10 steps left and a bubble worth 3, the model holds 13 before the flight starts.
    model->setStepNum(model->getStepNum() + steps, false);
    return delay;
}

void MStepBubble::animationStart(engine::Node* node, int steps, const engine::Vec2& from) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return;
    MEFXShootingRole* role = scene->getMEFXShootingRole();
    // Without a role there is no counter to aim at, so the flight ends where it began.
    const engine::Vec2 to = role ? role->getLbStepNumPosition() : from;
    // Large enough for any int: 7 letters, up to 11 characters of number and the closing zero make
    // 19.
    char timeline[24];
    std::snprintf(timeline, sizeof timeline, "fly_add%d", steps);
    AnimationController::getInstance()->playAnimationStep(from, to, 1.f, timeline);
    engine::WeakRef<engine::Node> held(node);
    // Waits the same 1 s that is handed to playAnimationStep.
    CoreFunc::delayFunction(
        [held, steps] {
            if (engine::Node* n = held.get()) animationFinished(n, steps);
        },
        node, 1.f);
}

void MStepBubble::animationFinished(engine::Node* node, int steps) {
    // May free the node, so it must not be used after this line.
    node->removeFromParent();
    GameModelController* model = GameModelController::getInstance();
    model->updateStepNum(0);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    // The refresh above happens in any case; only the role's cure needs at least one step and a
    // role.
    if (steps < 1 || !role) return;
    role->playCure(steps, 0.f);
    model->updateStepNum(3);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createStep(const BubbleLoadArgs& args) {
    MStepBubble* step = args.setUp(MStepBubble::create(), BubbleMode_Item, BubType_Step, 0);
    if (step) step->setStepNum(3);
    return step;
}
}  // namespace

REGISTER_BUBBLE_KIND(Step, {BubType_Step, "Step", BubbleKindTrait_MakesShotWait, &createStep})
