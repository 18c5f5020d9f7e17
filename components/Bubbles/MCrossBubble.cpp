/*
 * Runs a count-down on a bubble and pays out what is left when it pops. At the end of a turn
 * onTurnEnd calls countLogic, which lowers _crossCount by one and plays the matching sequence; the
 * step to 0 also schedules a plain bubble to take over the cell. A pop before that sends out one
 * flyer per remaining shot, and each arrival adds one step, whereas forceExplode adds them in one
 * go. _offScreen holds the last known view state, and no count is made while it is set.
 */
#include "components/Bubbles/MCrossBubble.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "common/support/ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

MCrossBubble* MCrossBubble::create() {
    auto* b = new (std::nothrow) MCrossBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MCrossBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Cross, colour, spriteName)) return false;
    // The colour's index sits inside the name: index 3 loads "ball_1263Item". If the item is
    // missing the cross is still created, but countLogic then never counts it down.
    const std::string name =
        "ball_126" + std::to_string(BubbleCore::getInstance()->getColorIndex(colour)) + "Item";
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(name)) {
        setItem(item);
        // Matches the starting value of _crossCount; the two have to change together.
        item->playAnim("5");
    }
    return true;
}

void MCrossBubble::playItem(const std::string& sequence, float delay) {
    CreateBubbleItem* item = getItem();
    if (!item) return;
    engine::WeakRef<CreateBubbleItem> held(item);
    // The sequence name is copied into the step, so callers may pass a temporary string.
    StepSchedule::after(getTimerNode(), delay, [held, sequence]() {
        if (CreateBubbleItem* i = held.get()) i->playAnim(sequence);
    });
}

void MCrossBubble::playLight(const char* sequence, float delay) {
    CreateBubbleItem* item = getItem();
    auto* light = item ? item->getCcbVarByName<QCoreLayer>("light") : nullptr;
    if (!light) return;
    engine::WeakRef<QCoreLayer> held(light);
    // Only the pointer is kept here, so the text must outlive the delay. The callers pass string
    // literals, which do.
    StepSchedule::after(getTimerNode(), delay, [held, sequence]() {
        if (QCoreLayer* l = held.get()) l->playAnim(sequence);
    });
}

void MCrossBubble::playEnterAnim() {
    if (CreateBubbleItem* item = getItem()) item->playAnim(std::to_string(_crossCount));
    // Sets the starting state from the real view, so that checkSleep reports only later changes.
    _offScreen = !isViewScreenIn();
    playLight(_offScreen ? "out" : "in", 0.f);
}

bool MCrossBubble::isOutOfRange() {
    // True only for a cross that is out of view and already known to be. One that has just left
    // still reads as in range, which lets countLogic reach checkSleep and switch the light.
    return isViewScreenIn() ? false : _offScreen;
}

// Reports each crossing of the view's edge once: the flag is flipped along with the light, so the
// next call without a move answers Checked.
SleepCheck MCrossBubble::checkSleep(float time) {
    const bool inView = isViewScreenIn();
    if (inView && _offScreen) {
        _offScreen = false;
        playLight("in", time);
        return SleepCheck::Changed;
    }
    if (!inView && !_offScreen) {
        _offScreen = true;
        playLight("out", time);
        return SleepCheck::Changed;
    }
    return SleepCheck::Checked;
}

// ---- the count-down ----------------------------------------------------------------------------

bool MCrossBubble::countLogic(float t) {
    const bool changedThisTurn = isChangeState();
    // Called before the early return so that the light follows the view even on a turn without a
    // count. A cross that has just come into view does not count on that turn.
    const bool sleepChanged = checkSleep(t) == SleepCheck::Changed;
    if (!getItem() || _offScreen || changedThisTurn || sleepChanged) return false;
    bool counted = false;
    // From 5 the sequence is "5_4". The step from 1 to 0 leaves counted false, so it adds no count
    // sound.
    if (_crossCount >= 2 && _crossCount <= 5) {
        playItem(std::to_string(_crossCount) + "_" + std::to_string(_crossCount - 1), t);
        counted = true;
    } else if (_crossCount == 1) {
        playItem("1_0", t);
        playLight("out", t);
        // When "1_0" has played the cross becomes a plain bubble of its colour, keeping a bat.
        const bool bat = isAttach(AttachType_Bat);
        const float done = t + getItem()->getAnimTime("1_0");
        engine::WeakRef<MCrossBubble> self(this);
        StepSchedule::after(getTimerNode(), done, [self, bat]() {
            MCrossBubble* cross = self.get();
            MBubbleMng* board = MBubbleMng::getInstance();
            // The cross may have popped or left its cell while "1_0" was playing; the plain bubble
            // is placed only if the cross still holds that cell.
            if (!cross || !cross->isUsable() || board->getBubbleWithGrid(cross->gridLocation(), true) != cross) return;
            // Read before the plain bubble takes the cell. The cross is not touched after that, as
            // being replaced may release it.
            const int index = cross->getIndex();
            MBubble* plain = MBubble::create(index, cross->getBubColor());
            if (!plain) return;
            board->putBubbleInGrid(plain, cross->gridLocation(), true);
            if (bat) plain->setAttach(AttachType_Bat, index);
        });
    }
    // Lowered now, before the sequence has played, so a pop during "1_0" already sees 0 and sends
    // no flyers. The lower bound keeps a cross that is waiting to be replaced from going negative.
    _crossCount = std::max(0, _crossCount - 1);
    return counted;
}

namespace {
void playCountSound(TurnEndPass& pass) {
    Sound::shared()->playSoundEffectForDelay(pass.result, "sg_1260_count.mp3", 0);
}
}  // namespace

// Counts within its range unless frozen; one sound for every cross that counted.
void MCrossBubble::onTurnEnd(TurnEndPass& pass) {
    // Restricting this to one phase and to round 0 keeps the cross from counting again in later
    // rounds of the same turn.
    if (pass.phase != TurnEndPhase::TimePoison || pass.round != 0) return;
    if (!isOutOfRange() && !isAttach(AttachType_Frozen) && countLogic(pass.result))
        pass.finishWith(&playCountSound);
}

// ---- the pop and its flyers ----------------------------------------------------------------------

float MCrossBubble::forceExplode(float delay) {
    MBubble::forceExplode(delay);
    GameModelController* model = GameModelController::getInstance();
    // With 12 steps left and a count of 3 the player has 15 at once, without waiting for a flyer.
    model->setStepNum(model->getStepNum() + _crossCount, false);
    return delay;
}

void MCrossBubble::explodeEffect() {
    // With no shots left the cross pops like a plain bubble.
    if (_crossCount == 0) {
        MBubble::explodeEffect();
        return;
    }
    AnimationController::getInstance()->playScreenAnimation("ef_ball_1260", std::to_string(_crossCount),
                                                            getScreenPosition(), false);
    animationStart();
}

const std::vector<float>& MCrossBubble::flyerAngles(int count) {
    static const std::vector<float> kAngles[6] = {
        {}, {0.f}, {10.f, -10.f}, {15.f, 0.f, -15.f}, {22.f, 8.f, -8.f, -22.f}, {30.f, 15.f, 0.f, -15.f, -30.f}};
    // The row for a count has that many angles, so its size is also the number of flyers: 3 gives
    // 15, 0 and -15. The clamp keeps the index inside the table.
    return kAngles[std::clamp(count, 0, 5)];
}

void MCrossBubble::animationStart() {
    const std::vector<float>& angles = flyerAngles(_crossCount);
    animFly(angles, static_cast<int>(angles.size()));
}

void MCrossBubble::animFly(const std::vector<float>& angles, int n) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    engine::Label* counter = role ? role->getLbStepNum() : nullptr;
    if (!role || !holder || n <= 0) return;
    engine::Node* counterParent = counter ? counter->getParent() : nullptr;
    // The label's position is relative to its parent; without a label the role's own space is
    // used.
    const engine::Vec2 counterWorld = counterParent ? counterParent->convertToWorldSpace(role->getLbStepNumPosition())
                                                    : role->convertToWorldSpace(role->getLbStepNumPosition());
    const engine::Vec2 T = holder->convertToNodeSpace(counterWorld);
    engine::Vec2 S = getScreenPosition();
    if (CoreFunc::isNeedLayout()) S.y -= CoreFunc::getLayout();
    const float d = S.distance(T);
    // Guards the division below when the cross already sits on the counter.
    if (d <= 0.f) return;
    const engine::Vec2 u = (T - S) * (1.f / d);
    const int m = GameModelController::getInstance()->getStepNum();
    // True when the flyers lift the steps from 10 or fewer to more than 10: 8 steps and 3 flyers
    // give 11, while 2 flyers give only 10.
    const bool warnEnds = m <= 10 && m + n > 10;
    engine::WeakRef<MCrossBubble> self(this);
    engine::WeakRef<MEFXShootingRole> heldRole(role);
    // The distance cancels out: the way out takes 0.6 seconds and the way in about 0.47, however
    // far the counter is.
    const float out = 0.3f * d / (d / 100.f * 50.f), in = 0.7f * d / (d / 100.f * 150.f);
    for (int i = 0; i < n; ++i) {
        const float a = angles[static_cast<size_t>(i)] * 3.14159265f / 180.f;
        // Turns the direction to the counter by the flyer's angle. The flyers fan out to 0.3 of
        // the distance, then meet at the counter.
        const engine::Vec2 turned(u.x * std::cos(a) - u.y * std::sin(a), u.x * std::sin(a) + u.y * std::cos(a));
        const engine::Vec2 P = S + turned * (0.3f * d);
        // Builds new actions on each call, because the flyer and its trail run the same path on
        // two nodes and cannot share action objects.
        const auto moves = [&]() {
            return std::vector<engine::FiniteTimeAction*>{
                engine::DelayTime::create(0.f), engine::EaseSineOut::create(engine::MoveTo::create(out, P)),
                engine::EaseSineIn::create(engine::MoveTo::create(in, T))};
        };
        engine::Node* flyer = engine::Node::create();
        flyer->setPosition(S);
        holder->addChild(flyer);
        if (QCoreLayer* look = QCoreLayer::Layer("ef_ball_1260_1")) flyer->addChild(look);
        std::vector<engine::FiniteTimeAction*> steps = moves();
        steps.push_back(engine::CallFunc::create([self, n] {
            if (MCrossBubble* c = self.get()) c->onFlyerArrived(n);
        }));
        steps.push_back(engine::RemoveSelf::create());
        if (i == n - 1 && warnEnds)
            steps.push_back(engine::CallFunc::create([heldRole] {
                if (MEFXShootingRole* r = heldRole.get()) r->playRoleNormalAnim();
            }));
        flyer->runAction(engine::Sequence::create(steps));
        if (engine::ParticleSystemQuad* trail = engine::ParticleSystemQuad::create("addbubble.plist")) {
            trail->setPosition(S);
            holder->addChild(trail);
            std::vector<engine::FiniteTimeAction*> trailSteps = moves();
            engine::WeakRef<engine::ParticleSystemQuad> heldTrail(trail);
            trailSteps.push_back(engine::CallFunc::create([heldTrail] {
                // Ends the emission only; particles already in the air live out their time.
                if (auto* p = heldTrail.get()) p->stopSystem();
            }));
            trail->runAction(engine::Sequence::create(trailSteps));
        }
    }
}

void MCrossBubble::onFlyerArrived(int n) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    // The first flyer to land shows the label with the total n; the flag keeps the others from
    // adding one each.
    if (!_bonusLabelShown && role && role->getNodeTouch()) {
        _bonusLabelShown = true;
        if (QCoreLayer* label = QCoreLayer::Layer("ShootLabelEffect_1")) {
            role->getNodeTouch()->addChild(label);
            if (auto* sum = label->getCcbVarByName<engine::Label>("lbSum")) sum->setString("+" + std::to_string(n));
            label->playAnim("cure", nullptr, true);
        }
    }
    Sound::shared()->playSoundEffect("sg_1260_explode.mp3");
    // Each arrival is worth one step, so n flyers add up to the number on the label.
    GameModelController::getInstance()->updateStepNum(1);
    if (role) role->playCure(1, 1.1f);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createCross(const BubbleLoadArgs& args) {
    // initBase ignores the mode and type it is given and sets the same ones itself, so only the
    // colour varies here.
    return args.setUp(MCrossBubble::create(), BubbleMode_Item, BubType_Cross, args.colourOrPool());
}
}  // namespace

REGISTER_BUBBLE_KIND(Cross, {BubType_Cross, "Cross", BubbleKindTrait_None, &createCross})
