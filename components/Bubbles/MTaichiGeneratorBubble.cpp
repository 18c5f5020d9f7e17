/*
 * Runs a bubble that throws items at plain bubbles to turn them into two-colour ones, and that
 * leaves the board on its third hit. At the turn's end onTurnEnd only enrols the generator;
 * generateOnTargets then gathers the targets once and shares them out while they last. A hit goes
 * through onBeingHit, which either reacts and later throws at a target from randTarget, or calls
 * drop. Both ways of throwing meet in generatBubble, which holds _busy until the item has landed;
 * hits and further throws are ignored meanwhile. The draws of target and colour go through
 * ScreenRecordController.
 */
#include "components/Bubbles/MTaichiGeneratorBubble.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "common/support/spine/QCoreSpine.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/SettingModule.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/2d/MotionStreak.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"
#include "extesions/ActionGravityThrow.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/GravityAction.h"

namespace {
// The hit reaction runs under this tag so that the next hit can find and stop it. Another action
// on the generator with the same tag would be stopped by a hit too.
constexpr int kHitActionTag = 9527;
constexpr const char* kRabbit = "taichi_generator_rabbit";
constexpr const char* kBasket = "taichi_generator_basket";
// The slot belongs to the rabbit's skeleton and the bone to the basket's. A name that finds
// nothing is logged and a fallback place is used.
constexpr const char* kHeldSlot = "bone_ball";
constexpr const char* kEffectBone = "bone_particle";

constexpr const char* kLandingEffect = "ef_taichi_generator_exp";

// By thrown colour: the item's and the landing's animations and the streak's
// colour (any other colour: red's).
struct ThrowLook {
    const char* item;
    const char* landing;
    engine::Color3B streak;
};
ThrowLook lookOf(int colour) {
    switch (colour) {
        case BubColor_Blue: return {"item_blue", "exp_blue", engine::Color3B::BLUE};
        case BubColor_Yellow: return {"item_yellow", "exp_yellow", engine::Color3B::YELLOW};
        case BubColor_Green: return {"item_green", "exp_green", engine::Color3B::GREEN};
        default: return {"item_red", "exp_red", engine::Color3B::RED};
    }
}
// A missing skeleton counts as length 0, so waits built on it shrink to nothing and the sequences
// still reach their last step.
float lengthOf(QCoreSpine* spine, const std::string& name) {
    return spine ? spine->getAnimDuration(name) : 0.f;
}
}  // namespace

MTaichiGeneratorBubble* MTaichiGeneratorBubble::create() {
    auto* b = new (std::nothrow) MTaichiGeneratorBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// The mode, type, colour and sprite name passed in are ignored. The basket and the held item are
// made only under a rabbit, so a missing rabbit leaves all three pointers null while the call
// still succeeds; the other methods therefore test a skeleton before using it.
bool MTaichiGeneratorBubble::initBase(int index, BubbleMode, BubType, int, const char*) {
    if (!MBigBubble::initBase(index, BubbleMode_Spine, BubType_TaichiGenerator, 0, nullptr)) return false;
    _rabbit = QCoreSpine::createSpineBubble(kRabbit, 1.f);
    if (_rabbit) {
        setItemSpine(_rabbit);
        _rabbit->setPosition(engine::Vec2(0.f, -30.f));
        _rabbit->playRandom("normal_");
        _basket = QCoreSpine::createSpineBubble(kBasket, 1.f);
        if (_basket) {
            _basket->setSkin("skin_normal");
            _rabbit->addChild(_basket);
        }
        _held = QCoreSpine::createSpineBubble("taichi_generator_item", 1.f);
        if (_held) {
            // Hidden until a throw: generatBubble shows it for the wind-up and hides it again when
            // the flying item appears.
            _held->setVisible(false);
            // The held item rides the rabbit's hand; a rabbit without it holds the item still.
            if (!_rabbit->findSlot(kHeldSlot) || !_rabbit->addChildFollowingSlot(_held, kHeldSlot)) {
                engine::logMissingAsset(std::string(kRabbit) + ".skel#" + kHeldSlot,
                                        "taichi generator: skeleton %s has no slot %s; the held item stays "
                                        "at the rabbit's origin",
                                        kRabbit, kHeldSlot);
                _rabbit->addChild(_held);
            }
        }
    }
    return true;
}

engine::Vec2 MTaichiGeneratorBubble::hitEffectPosition() const {
    engine::Node* board = MBubbleMng::getInstance()->getBubbleLayer();
    const engine::Node* from = _basket ? static_cast<const engine::Node*>(_basket) : this;
    // A node without a parent has nothing to convert through, so its position is taken as the
    // world position.
    engine::Vec2 world =
        from->getParent() ? from->getParent()->convertToWorldSpace(from->getPosition()) : from->getPosition();
    if (const engine::spine::Bone* bone = _basket ? _basket->findBone(kEffectBone) : nullptr) {
        _basket->updateWorldTransform();  // a basket not yet stepped has no world pose
        world = _basket->convertToWorldSpace(bone->getWorldPosition());
    } else if (_basket) {
        engine::logMissingAsset(std::string(kBasket) + ".skel#" + kEffectBone,
                                "taichi generator: skeleton %s has no bone %s; its hits show at the basket",
                                kBasket, kEffectBone);
    }
    return board ? board->convertToNodeSpace(world) : world;
}

// ---- sleep and the turn ---------------------------------------------------------------------------

SleepCheck MTaichiGeneratorBubble::checkSleep(float) {
    // The check has side effects: it stores the new state and starts the matching animation. A
    // second call with the view unchanged answers Checked and restarts nothing.
    const bool awake = isViewScreenIn();
    // Equality means a change here: in view with _asleep still true, or out of view with it still
    // false. In view and not asleep compares true with false, so nothing has changed.
    const bool changed = awake == _asleep;
    _asleep = !awake;
    if (!changed) return SleepCheck::Checked;
    if (_rabbit) {
        if (_asleep) {
            _rabbit->play("sleep", false);
            _rabbit->playQueued("idle", true);
        } else {
            // The rabbit may be gone by the time "wake" ends, so the callback holds it weakly.
            engine::WeakRef<QCoreSpine> held(_rabbit);
            _rabbit->playSpineAnim("wake", [held]() {
                if (QCoreSpine* r = held.get()) r->playRandom("normal_");
            });
        }
    }
    return SleepCheck::Changed;
}

namespace {
// Each generator in walking order takes one of the targets at random: the
// bubbles a generator may throw at, bottom up as the phase walks.
void generateOnTargets(TurnEndPass& pass) {
    MBubbleMng::getInstance()->getBubbleMap().forEachObjectBackward([&pass](MBubble* b) {
        if (b->isUsable() && b->isThrowTarget()) pass.targets.push_back(b);
    });
    for (MBubble* b : pass.kept) {
        MBubble* target = MTaichiGeneratorBubble::drawTarget(pass.targets);
        if (!target) break;
        // A chosen target leaves the list, so two generators cannot get the same bubble from it.
        // With three generators and two targets, the third finds the list empty and the loop ends.
        pass.targets.erase(std::find(pass.targets.begin(), pass.targets.end(), target));
        pass.take(static_cast<MTaichiGeneratorBubble*>(b)->generatBubble(pass.start, target));
    }
}
}  // namespace

// An awake generator in range turns a plain bubble on screen (the targets its finishing step gathers).
void MTaichiGeneratorBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase != TurnEndPhase::Taichi || isSleep()) return;
    // checkSleep runs before the range test so that the pose follows the view even when no throw
    // comes of it. A generator that has just woken or dozed off sits this turn out.
    if (checkSleep(pass.start) == SleepCheck::Changed || isOutOfRange()) return;
    pass.kept.push_back(this);
    pass.finishWith(&generateOnTargets);
}

float MTaichiGeneratorBubble::onChainPop(ChainPop& pop) {
    // The time of the pop is stored but no hit is counted, as onAroundBubbleExplode in this class
    // just hands the delay back.
    setNextIdDelayTime(pop.running);
    onAroundBubbleExplode(pop.running);
    return -1.f;
}

MBubble* MTaichiGeneratorBubble::drawTarget(const std::vector<MBubble*>& targets) {
    if (targets.empty()) return nullptr;
    // The drawn value is a cell index and not a pointer, so it can be recorded and then looked up
    // in the list. If no target sits on that cell the answer is null, which callers have to
    // expect. The empty test above also keeps the modulo from dividing by zero.
    const int index = ScreenRecordController::getInstance()->draw(RecordDraw_ThrowTarget, [&targets] {
        return targets[static_cast<size_t>(rand()) % targets.size()]->getIndex();
    });
    for (MBubble* b : targets)
        if (b->getIndex() == index) return b;
    return nullptr;
}

MBubble* MTaichiGeneratorBubble::randTarget() {
    std::vector<MBubble*> targets;
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap())
        if (MBubble* b = entry.second; b && b->isUsable() && b->isThrowTarget()) targets.push_back(b);
    return drawTarget(targets);
}

int MTaichiGeneratorBubble::drawColour(int targetColour) {
    std::vector<BubColor> colours;
    // Colours are bits. With level colours 15 and a target of 2, 15 & ~2 leaves 13, so the
    // target's own colour cannot be drawn and the later pair joins two different bits.
    BubbleCore::getColors(GameModelController::getInstance()->getLevelsColor() & ~targetColour, colours);
    // A board of a single colour leaves nothing to throw.
    if (colours.empty()) return 0;
    return ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [&colours] {
        return colours[static_cast<size_t>(rand()) % colours.size()];
    });
}

const char* MTaichiGeneratorBubble::throwAnimation(const engine::Vec2& v, float* windUp) {
    // Straight down is angle 0 and straight up is 180. A throw of (0, -100) gives 0 and
    // "t_bottom", (100, 0) gives 90 and "t_rt", and (-50, 50) gives 135 and "t_lt". A zero vector
    // counts as straight down, which avoids a division by zero, and the clamp keeps acos within
    // its domain when rounding pushes the ratio past 1.
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    // The angle between the throw and straight down.
    const float a = length > 0.f ? std::acos(std::clamp(-v.y / length, -1.f, 1.f)) * 180.f / 3.14159265f : 0.f;
    // The small tolerance keeps an angle of exactly 15 degrees in this case despite rounding; the
    // test at 165 does the same from the other side.
    if (a <= 15.f + 1e-3f) {
        *windUp = 0.56666666f;
        return "t_bottom";
    }
    if (a >= 165.f - 1e-3f) {
        *windUp = 0.73333335f;
        return "t_up";
    }
    *windUp = 0.6666667f;
    return v.x < 0.f ? "t_lt" : "t_rt";
}

int MTaichiGeneratorBubble::levelIdOfPair(int pair) {
    // A pair is two colour bits joined: 1 | 2 is 3 and 4 | 8 is 12. A single colour such as 4, or
    // a mix of three, falls through to 0 and converts nothing.
    switch (pair) {
        case 3: return 1380;
        case 5: return 1381;
        case 9: return 1382;
        case 6: return 1383;
        case 10: return 1384;
        case 12: return 1385;
        default: return 0;
    }
}

MBubble* MTaichiGeneratorBubble::switch2taichiBubble(int pair, MBubble* target) {
    const int id = levelIdOfPair(pair);
    if (!id || !target) return nullptr;
    // The level's loader; a board set up without the level flow gets one of its own.
    std::unique_ptr<MBubLoader> own;
    MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
    if (!loader) {
        // own is declared outside this block so that the loader outlives the matchBubble call and
        // is freed on return.
        own = MBubLoader::create();
        loader = own.get();
    }
    if (!loader) return nullptr;
    BubbleItemId none;
    MBubble* made = loader->matchBubble(id, target->getIndex(), none);
    // The grid is touched only when a bubble was made; otherwise the target keeps its cell and the
    // caller gets null.
    if (made) MBubbleMng::getInstance()->replaceBubbleInGrid(made, target->gridLocation());
    return made;
}

// ---- the throw ------------------------------------------------------------------------------------

float MTaichiGeneratorBubble::generatBubble(float t, MBubble* target) {
    if (_busy || !target) return 0.f;
    if (checkSleep(0.f) == SleepCheck::Changed || isOutOfRange()) return t;
    const int colour = drawColour(target->getBubColor());
    if (!colour) return t;
    // From here on the sequence on the mover has to run to its end, because its last callback
    // clears the flag. An early return added below this line would leave the generator deaf to
    // hits and unable to throw.
    _busy = true;
    const ThrowLook look = lookOf(colour);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* top = scene && scene->getMGameLayer() ? scene->getMGameLayer()->getTopLayer() : nullptr;
    QCoreSpine* flying = top ? QCoreSpine::createSpineBubble("taichi_generator_item", 1.f) : nullptr;
    // Without the game layer or the skeleton a plain node stands in, so the conversion and the
    // release of _busy still happen even when there is no item to draw.
    engine::Node* mover = flying ? static_cast<engine::Node*>(flying) : engine::Node::create();
    if (top) {
        int z = 0;
        // The item takes the highest order among the layer's children, with 0 as the least: orders
        // -1, 0 and 5 give 5.
        for (engine::Node* child : top->getChildren()) z = std::max(z, child->getLocalZOrder());
        top->addChild(mover, z);
    } else {
        getTimerNode()->addChild(mover);
    }
    mover->setVisible(false);
    if (flying) flying->play(look.item, true);
    if (_held) {
        _held->play(look.item, true);
        _held->setVisible(true);
    }
    engine::Node* parent = mover->getParent();
    // Both ends are expressed in the space of the mover's parent, so the mover must have been
    // added to a node before this point.
    const engine::Vec2 start = parent->convertToNodeSpace(convertToWorldSpace(engine::Vec2()));
    const engine::Vec2 end = parent->convertToNodeSpace(
        CoreFunc::convertToSmartScaleWolrdSpace(MMap::grid2ScreenLocation(target->gridLocation())));
    float windUp = 0.f;
    const char* throwName = throwAnimation(end - start, &windUp);
    mover->setPosition(start);
    ActionGravityThrow* fly = ActionGravityThrow::create(start, end, 3000.f, 64.f);
    engine::MotionStreak* streak = engine::MotionStreak::create(0.15f, 16.f, 30.f, look.streak, "_motionStreak.png");
    if (streak) {
        // The streak hangs on the generator and not on the mover, so the mover's RemoveSelf does
        // not take it away; the last callback removes it by hand.
        addChild(streak);
        fly->setMotionStreak(streak);
    }
    engine::WeakRef<engine::MotionStreak> heldStreak(streak);
    const float landing = lengthOf(flying, look.landing);
    engine::WeakRef<MTaichiGeneratorBubble> self(this);
    engine::WeakRef<MBubble> heldTarget(target);
    // The cell is kept as a number because the target may be gone at landing, and the landing
    // effect still needs a place to play.
    const int index = target->getIndex();
    const std::string landingName = look.landing;
    auto seq = engine::Sequence::create(
        {engine::DelayTime::create(t), engine::CallFunc::create([self, throwName] {
             MTaichiGeneratorBubble* g = self.get();
             if (!g || !g->_rabbit) return;
             engine::WeakRef<QCoreSpine> rabbit(g->_rabbit);
             g->_rabbit->playSpineAnim(throwName, [rabbit]() {
                 if (QCoreSpine* r = rabbit.get()) r->playRandom("normal_");
             });
         }),
         engine::DelayTime::create(windUp), engine::CallFunc::create([self, mover] {
             // The item passes from hand to air in one step: the held one disappears just as the
             // flying one shows, when the wind-up ends.
             if (MTaichiGeneratorBubble* g = self.get(); g && g->_held) g->_held->setVisible(false);
             mover->setVisible(true);
         }),
         engine::Spawn::create(fly, engine::ScaleTo::create(fly->getDuration(), 1.2f)),
         engine::CallFunc::create([heldTarget, colour, index, mover, landingName] {
             if (engine::Node* layer = mover->getParent()) {
                 if (CreateBubbleItem* burst = CreateBubbleItem::loadFromCCBI(kLandingEffect)) {
                     engine::Vec2 at = MMap::grid2ScreenLocation(MMap::index2Grid(index));
                     if (CoreFunc::isNeedLayout()) at.y += CoreFunc::getLayout();
                     burst->setPosition(layer->convertToNodeSpace(at));
                     layer->addChild(burst, -1);
                     burst->playAnim(landingName, nullptr, true);
                 }
             }
             if (auto* spine = dynamic_cast<QCoreSpine*>(mover)) spine->play(landingName, false);
             // Converted only while its cell still holds a valid plain bubble.
             MBubble* b = MBubbleMng::getInstance()->getBubbleWithGrid(MMap::index2Grid(index), true);
             // The pointer test catches a cell that was refilled during the flight: a different
             // bubble there is left alone. The pair uses the target's colour at landing, so if it
             // has meanwhile taken the thrown colour, 4 | 4 stays 4 and nothing is converted.
             if (b && b == heldTarget.get() && b->isValid() && b->hasKindTrait(BubbleKindTrait_ThrowTarget))
                 switch2taichiBubble(colour | b->getBubColor(), b);
         }),
         engine::DelayTime::create(landing), engine::CallFunc::create([self, heldStreak] {
             if (engine::MotionStreak* s = heldStreak.get()) s->removeFromParent();
             if (MTaichiGeneratorBubble* g = self.get()) g->_busy = false;
         }),
         engine::RemoveSelf::create()});
    mover->runAction(seq);
    return t + seq->getDuration();
}

// ---- hits and the fall -----------------------------------------------------------------------------

void MTaichiGeneratorBubble::onBeingHit(float t) {
    if (_busy) return;
    // The count runs 1, 2, 3 and stays at 3, where drop ignores repeats.
    _hits = std::clamp(_hits + 1, 1, kMaxHits);
    const bool out = isOutOfRange();
    const char* hit = out ? "hit_sleep" : "hit_short";
    if (_hits <= 2) {
        engine::WeakRef<MTaichiGeneratorBubble> self(this);
        // The count is copied now because another hit may raise _hits before the delayed step
        // runs; each step must show its own damage skin.
        const int hits = _hits;
        StepSchedule::after(getTimerNode(), t, [self, hits, hit]() {
            MTaichiGeneratorBubble* g = self.get();
            if (!g) return;
            AnimationController::getInstance()->playBubbleAnimation(
                "ef_taichi_generator_exp_2", hits == 2 ? "skin" : "skin_1", g->hitEffectPosition(), false);
            if (g->_rabbit) g->_rabbit->play(hit, false);
            if (g->_basket) {
                g->_basket->play(hit, false);
                g->_basket->setSkin("skin_damage_" + std::to_string(hits));
            }
        });
    }
    // A new hit cancels the pending reaction of the one before, so two quick hits lead to a single
    // throw, after the second hit's animation.
    stopActionByTag(kHitActionTag);
    engine::Action* reaction = nullptr;
    if (_hits == kMaxHits) {
        // The fall runs in its own sequence without the tag, so stopping the tagged reaction
        // cannot stop the fall.
        drop(t);
        reaction = engine::DelayTime::create(t);
    } else {
        engine::WeakRef<MTaichiGeneratorBubble> self(this);
        const bool throwAfter = !out;
        reaction = engine::Sequence::create(
            {engine::DelayTime::create(t), engine::DelayTime::create(lengthOf(_basket, hit)),
             engine::CallFunc::create([self, throwAfter] {
                 MTaichiGeneratorBubble* g = self.get();
                 if (!g || !throwAfter) return;
                 // The target is drawn only now, from the board as it stands after the hit
                 // animation; with no target left there is no throw.
                 if (MBubble* target = g->randTarget()) g->generatBubble(0.f, target);
             })});
    }
    reaction->setTag(kHitActionTag);
    runAction(reaction);
}

float MTaichiGeneratorBubble::onAfterExplodeStrike(BubID) {
    // This gives only the vibration. The hit itself is counted in onStriked, so counting it here
    // too would make one shot worth two.
    if (SettingModule::getInstance()->getVibrateEnable()) vibrateFeedback(1);
    return 0.f;
}

float MTaichiGeneratorBubble::drop(float t) {
    // A third hit, forceExplode and drop_ghost can all lead here; the flag lets only the first
    // call take effect.
    if (_exploded) return 0.f;
    _exploded = true;
    // The grid entry goes at once although the fall waits for t, so the cell does not stay taken
    // during the wait.
    MBubbleMng::getInstance()->deleteBubbleWithGrid(gridLocation());
    removeOtherBigBubble();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr) toOtherLayer(layer, 0);
    engine::WeakRef<MTaichiGeneratorBubble> self(this);
    // Gives 1, 2 or 3, for "drop_1" to "drop_3". It decides nothing but the animation and is drawn
    // without the recorder.
    const int fall = rand() % 3 + 1;
    // The fall's start position is read here, after the change of layer, so it belongs to the
    // parent the node now has.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(t), engine::CallFunc::create([self, fall] {
             MTaichiGeneratorBubble* g = self.get();
             if (!g) return;
             g->deleteAttach(AttachType_Frozen, 0.f);
             g->deleteAttach(AttachType_Custom, 0.f);
             if (g->_rabbit) g->_rabbit->play("drop_" + std::to_string(fall), false);
             if (g->_basket) g->_basket->play("drop", false);
         }),
         engine::DelayTime::create(0.23333333f),
         GravityAction::create(getPosition(), 0.f, -100.f, 500.f, 1200.f, 1.f, nullptr), engine::RemoveSelf::create()}));
    return 0.f;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createTaichiGenerator(const BubbleLoadArgs& args) {
    auto* bubble = args.setUp(MTaichiGeneratorBubble::create(), BubbleMode_Spine, BubType_TaichiGenerator, 0);
    // The neighbouring cells are set up only once setUp has given a bubble; a null goes back to
    // the caller as it is.
    if (bubble) bubble->initAroundBubble3(args.index);
    return bubble;
}
}  // namespace

REGISTER_BUBBLE_KIND(TaichiGenerator,
                     {BubType_TaichiGenerator, "TaichiGenerator",
                      BubbleKindTrait_PopsWithNeighbour | BubbleKindTrait_MarksShotEffective |
                          BubbleKindTrait_NoFrogJump | BubbleKindTrait_NoCrabWalk,
                      &createTaichiGenerator})
