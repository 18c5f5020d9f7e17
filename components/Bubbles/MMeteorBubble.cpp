/*
 * Sets the meteor off and carries out its strikes. onStriked only marks the bubble,
 * onAfterExplodeStrike lifts the marks and calls explode, and forceExplode takes the meteor off
 * the grid and starts playMeteorAnim. That method picks the targets, sends a flyer to each, times
 * each pop to the landing and settles the board after each strike. The list of struck bubbles is
 * shared by all meteors, so one going off later passes over what an earlier one has taken.
 */
#include "components/Bubbles/MMeteorBubble.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/MotionStreakEasy.h"
#include "spine/QCoreSpine.h"

std::vector<engine::WeakRef<MBubble>> MMeteorBubble::s_targeted;

MMeteorBubble* MMeteorBubble::create() {
    auto* b = new (std::nothrow) MMeteorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MMeteorBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    const bool ok = MBubble::initBase(index, BubbleMode_SpineTop, BubType_Meteor, colour, spriteName);
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble2("spine_ghost", 1.f)) {
        setItemSpine(spine);
        spine->setScaleX((rand() & 1) ? -1.f : 1.f);
        spine->play(CoreFunc::randomString("idle_", 1, 2), true, 0);
    }
    _fired = false;
    ElementStatistics::getInstance()->alterGetMeteorNum(1);
    return ok;
}

float MMeteorBubble::onStriked(MBubble*) {
    setIsValid(false);
    setIsStriked(true);
    setExplode(true);
    return 0.f;
}

float MMeteorBubble::onAfterExplodeStrike(BubID) {
    // The marks from onStriked are lifted before explode, which so starts on a valid bubble that
    // is not yet exploded. The struck mark stays set.
    setExplode(false);
    setIsValid(true);
    return explode(0.f);
}

float MMeteorBubble::drop(float delay) {
    // A meteor already on its way out does not fall as well.
    if (isLeaving()) return 0.f;
    return MBubble::drop(delay);
}

void MMeteorBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_119", "open", getScreenPosition(), false);
}

float MMeteorBubble::forceExplode(float delay) {
    // A second call answers 0 and has no effect, so the count, the drop and the strikes happen
    // once.
    if (_fired) return 0.f;
    GameModelController::getInstance()->addEliminateNumStatistics(1.f);
    explodeEffect_attach();
    _fired = true;
    MBubbleMng* board = MBubbleMng::getInstance();
    // The meteor must be off the grid before the drop step, so that it no longer holds up its
    // neighbours. Its node stays until the delay is over.
    board->deleteBubbleOf(this);
    board->dropBubbles_step(delay);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return delay;
    MShooterLayer* shooter = scene->getShootLayer();
    const std::string lock = shooter ? shooter->createLock("meteor_bubble") : std::string();
    CoreFunc::delayFunction([this]() { removeFromParent(); }, this, delay);
    const float end = playMeteorAnim(delay);
    // playMeteorAnim only schedules the flights and returns, so the lock spans the set-up and not
    // the flights.
    if (shooter) shooter->deleteLock(lock);
    ElementStatistics::getInstance()->alterUseMeteorNum(1);
    return end;
}

// ---- targets ---------------------------------------------------------------------------

bool MMeteorBubble::isTargeted(const MBubble* bubble) {
    // An expired reference answers null and would match a null bubble; isCandidate rules out null
    // before it asks.
    for (const auto& ref : s_targeted)
        if (ref.get() == bubble) return true;
    return false;
}

void MMeteorBubble::markTargeted(MBubble* bubble) {
    // Expired entries are swept out on each new mark, which keeps the shared list from growing
    // with bubbles long gone.
    s_targeted.erase(std::remove_if(s_targeted.begin(), s_targeted.end(), [](const auto& r) { return !r.get(); }),
                     s_targeted.end());
    s_targeted.emplace_back(bubble);
}

bool MMeteorBubble::isCandidate(MBubble* b) const {
    if (!b || b == this || !b->isValid() || b->isSleep() || b->isExplode() || b->isWaitExplode() != 0) return false;
    // Iron and a closed eater take no strike.
    if (b->getStrikeResistance() != StrikeResistance_None) return false;
    if (!b->isSwitchValid()) return false;
    return !isTargeted(b);
}

BubbleArray MMeteorBubble::getMeteorTarget() {
    MBubbleMng* board = MBubbleMng::getInstance();
    const int bottom = board->getMaxYofBubbleMap();
    // With bottom 20 this gives 10, so rows 10 to 20 are searched, eleven in all. With bottom 6
    // the difference is -4 and the limit makes it 1, so row 0 is never searched.
    const int top = std::max(bottom - (kWindowRows - 1), 1);
    const engine::Vec2 own = gridLocation();
    BubbleArray candidates;
    for (int column = 0; column < static_cast<int>(MMap::MapSize.x); ++column) {
        for (int row = bottom; row >= top; --row) {
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            if (cell == own) continue;
            MBubble* b = board->getBubbleWithGrid(cell, false);
            // A bubble counts only at the cell it names as its own, so one answered for several
            // cells enters the list once.
            if (!b || b->gridLocation() != cell || !isCandidate(b)) continue;
            candidates.pushBack(b);
        }
    }
    // With three candidates or fewer all are struck, in scan order: columns from the left, each
    // from the bottom up.
    if (candidates.size() <= static_cast<size_t>(kMaxTargets)) return candidates;
    BubbleArray targets;
    // Draws until three different bubbles are found; at least four candidates are left here, so
    // the loop can end. Draws 2, 2, 4, 0 give targets 2, 4 and 0, the repeat being thrown away.
    while (targets.size() < static_cast<size_t>(kMaxTargets)) {
        MBubble* pick = candidates[static_cast<size_t>(rand()) % candidates.size()];
        if (!targets.contains(pick)) targets.pushBack(pick);
    }
    return targets;
}

// ---- strikes ---------------------------------------------------------------------------

float MMeteorBubble::playMeteorAnim(float delay) {
    MBubbleMng* board = MBubbleMng::getInstance();
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    const BubbleArray drawn = getMeteorTarget();
    BubbleArray targets;
    for (MBubble* b : drawn) {
        // A target goes through the recorder as a cell index and is looked up on the board again,
        // so an index with no bubble in its cell gives no strike.
        const int index = recorder->draw(RecordDraw_MeteorCell, [b] { return b->getIndex(); });
        if (MBubble* t = board->getBubbleWithGrid(MMap::index2Grid(index), false)) targets.pushBack(t);
    }

    // Taken now and kept by value, because the delayed callback must not depend on this node,
    // which is removed after the same delay.
    const engine::Vec2 from = CoreFunc::getWorldPosition(this);
    AnimationController* effects = AnimationController::getInstance();
    if (engine::Node* holder = effects->getAnimationBubbleNode()) {
        CoreFunc::delayNodeFunction([holder, from]() {
            if (CreateBubbleItem* broken = CreateBubbleItem::loadFromCCBI("ef_ghost_broken")) {
                broken->setPosition(holder->convertToNodeSpace(from));
                holder->addChild(broken);
                broken->playAnim("open", nullptr, true);
            }
            Sound::shared()->playSoundEffect("sg_ghost_dead.mp3", false, 100);
        }, holder, delay);
    }

    // Stays 0 when there is no target, whatever the delay was.
    float latest = 0.f;
    GameCenterController* flow = GameCenterController::getInstance();
    for (MBubble* target : targets) {
        // The flyers leave together and take equally long: with delay 0.2 every strike ends at
        // 0.9.
        const float end = createFlyAnimation(from, CoreFunc::getWorldPosition(target), delay);
        AttachBlast blast;
        blast.delay = end;
        blast.shield = BlastCover::Breaks;
        // Any other answer means an attachment took the strike: the bubble beneath is neither
        // marked nor popped and can still be a target later. The board is settled below in either
        // case.
        if (target->blastAttachments(blast) == BlastCover::Passes) {
            markTargeted(target);
            // The target goes out of play now although it pops only when the flyer lands, so
            // isCandidate refuses it in the meantime.
            target->setIsValid(false);
            target->explode(end);
        }
        board->dropBubbles(end);
        board->moveToRightPlace(end);
        board->renewShootBubbles();
        flow->checkGameOver(end);
        latest = std::max(latest, end);
    }
    return latest;
}

float MMeteorBubble::createFlyAnimation(const engine::Vec2& from, const engine::Vec2& to, float delay) {
    AnimationController* effects = AnimationController::getInstance();
    engine::Node* holder = effects->getAnimationBubbleNode();
    const engine::Vec2 v = to - from;
    const float d = v.length();
    const bool left = (rand() & 2) != 0;
    engine::Vec2 w = left ? engine::Vec2(-v.y, v.x) : engine::Vec2(v.y, -v.x);
    // w is the unit normal of the flight: for v = (300, 400) the left side gives (-400, 300) / 500
    // = (-0.8, 0.6). When both points coincide w stays zero and nothing is divided by 0.
    if (d > 0.f) w = w / d;
    // The upper bound is never below 100, which keeps the range in order: a distance of 500 draws
    // from 100 to 500, a distance of 60 always gives 100.
    const float r = static_cast<float>(CoreFunc::randomRange(100, std::max(100, static_cast<int>(d))));
    // Without a node to draw in, the flight is not shown but takes the same time, so the strikes
    // keep their timing.
    if (!holder) return delay + kFlight;
    const engine::Vec2 start = holder->convertToNodeSpace(from);
    const engine::Vec2 end = holder->convertToNodeSpace(to);
    const engine::Vec2 control = (start + end) / 2.f + w * r;
    engine::Node* flyer = engine::Node::create();
    flyer->setPosition(start);
    holder->addChild(flyer);
    if (MotionStreakEasy* streak = MotionStreakEasy::create(0.15f, 2.f, 26.f, engine::Color3B::WHITE, "trail_ghost.png")) {
        streak->setBlendFunc(engine::BlendFunc{engine::gl::ONE, engine::gl::ONE});
        flyer->addChild(streak);
    }
    engine::BezierConfig path;
    path.endPosition = end;
    // With both control points equal, the curve's middle lies three quarters of r off the straight
    // line: 150 for r = 200.
    path.controlPoint_1 = control;
    path.controlPoint_2 = control;
    flyer->runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), engine::BezierTo::create(kFlight, path), engine::CallFunc::create([to]() {
             engine::Node* top = AnimationController::getInstance()->getAnimationNode();
             QCoreSpine* ghost = top ? QCoreSpine::createSpineBubble2("spine_ghost_ef", 1.f) : nullptr;
             if (!ghost) return;
             // The ghost hangs under another node than the flyer, so its place is converted anew
             // from the world point.
             ghost->setPosition(top->convertToNodeSpace(to));
             ghost->setCascadeOpacityEnabled(true);
             top->addChild(ghost);
             ghost->play("dead", false, 0);
             // Held weakly, as the ghost may be gone before its "dead" animation has run out.
             engine::WeakRef<engine::Node> ref(ghost);
             CoreFunc::delayNodeFunction([ref]() {
                 if (engine::Node* n = ref.get()) n->removeFromParent();
             }, top, ghost->getAnimDuration("dead"));
         }),
         engine::RemoveSelf::create()}));
    return delay + kFlight;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createMeteor(const BubbleLoadArgs& args) {
    return args.setUp(MMeteorBubble::create(), BubbleMode_SpineTop, BubType_Meteor, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Meteor, {BubType_Meteor, "Meteor", BubbleKindTrait_None, &createMeteor})
