/*
 * Counts down over the turns and, when the count runs out, steals up to three of the player's
 * shots; it has several lives. onTurnEnd leads through countTimeLogic and updateTime to
 * animationStart and createBubble, whose flying sprites report one by one to onStolenArrived.
 * Strikes, drop and forceExplode meet in updateLife, which takes a life and, for the last one,
 * starts playDeadAnim. The methods share _state: 0 while counting, 1 from the start of an attack
 * until the counter shows 5 again, 2 once the bubble is dying.
 */
#include "components/Bubbles/MTimePoisonBubble.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "common/support/ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Setting/SettingModule.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
// By lives 3, 2, 1: the idle family, the attack entry, the first and the last arrival.
struct LifeLook {
    const char* idle;
    const char* entry;
    const char* first;
    const char* last;
};
// The rows run from one life up to three, so the number in a name grows with the damage: lives 3
// picks index 2 and the "n1_" family, lives 1 picks index 0 and "n3_". The clamp sends 0 or less
// to the one-life row.
const LifeLook& lookFor(int lives) {
    static const LifeLook kLooks[3] = {{"n3_", "3_shoot_in", "3_shoot_x2", "3_shoot_out"},
                                       {"n2_", "2_shoot_in", "2_shoot_x2", "2_shoot_out"},
                                       {"n1_", "1_shoot_in", "1_shoot_x2", "1_shoot_out"}};
    return kLooks[std::clamp(lives, 1, 3) - 1];
}
float animTime(QCoreLayer* layer, const std::string& name) {
    return layer ? layer->getAnimTime(name) : 0.f;
}
}  // namespace

MTimePoisonBubble* MTimePoisonBubble::create() {
    auto* b = new (std::nothrow) MTimePoisonBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MTimePoisonBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // The passed mode and type are ignored, the colour is kept. If the item cannot be loaded the
    // bubble still counts as set up; role() and counterLabel() then answer null, and their callers
    // test for it.
    if (!MBigBubble::initBase(index, BubbleMode_Item, BubType_TimePoison, colour, nullptr)) return false;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_210Item")) {
        item->playAnimInRange("n1_");
        setItem(item);
    }
    // role() looks inside _item, so this has to come after setItem.
    if (QCoreLayer* r = role()) r->playAnimInRange("normal");
    return true;
}

QCoreLayer* MTimePoisonBubble::role() const {
    return _item ? _item->getCcbVarByName<QCoreLayer>("role") : nullptr;
}

QCoreLayer* MTimePoisonBubble::counterLabel() const {
    return _item ? _item->getCcbVarByName<QCoreLayer>("lbNum") : nullptr;
}

// An empty then passes no callback, so nothing follows the sequence. The item is held weakly both
// for the wait and for the end of the sequence, as it may be gone at either moment.
void MTimePoisonBubble::playItem(const std::string& sequence, float delay, const std::string& then) {
    engine::WeakRef<CreateBubbleItem> held(_item);
    if (!_item) return;
    StepSchedule::after(getTimerNode(), delay, [held, sequence, then]() {
        CreateBubbleItem* item = held.get();
        if (!item) return;
        engine::WeakRef<CreateBubbleItem> again(item);
        item->playAnim(sequence, then.empty() ? std::function<void()>() : [again, then]() {
            if (CreateBubbleItem* i = again.get()) i->playAnimInRange(then);
        });
    });
}

// The counter picks the pose: above 2 the calm one, otherwise "xf" leading into "xingfen". The
// name test keeps a call made during "xf" from starting it over. A dying bubble is left alone so
// that its last animation is not replaced.
void MTimePoisonBubble::normalAnim() {
    QCoreLayer* r = role();
    if (_state == 2 || !r) return;
    if (_counter > 2) {
        r->playAnimInRange("normal");
    } else if (r->getRunningSequenceName().find("xf") == std::string::npos) {
        engine::WeakRef<QCoreLayer> held(r);
        r->playAnim("xf", [held]() {
            if (QCoreLayer* l = held.get()) l->playAnimInRange("xingfen");
        });
    }
}

// ---- sleep, stun and the count-down --------------------------------------------------------------

SleepCheck MTimePoisonBubble::checkSleep(float) {
    // Changed is answered only by the call that notices the bubble entering or leaving the view,
    // and countTimeLogic skips the count on that turn.
    const bool inView = isViewScreenIn();
    if (inView && _asleep) {
        _asleep = false;
        normalAnim();
        return SleepCheck::Changed;
    }
    if (!inView && !_asleep) {
        _asleep = true;
        if (QCoreLayer* r = role()) r->playAnim("sleep");
        return SleepCheck::Changed;
    }
    return SleepCheck::Checked;
}

// While the bubble sleeps the call does nothing, so a chain popping beside it out of view costs it
// no count. Otherwise "yun" plays after the stored delay, for either value of counting, and
// normalAnim picks the pose again afterwards.
void MTimePoisonBubble::setIsCount(bool counting) {
    if (_asleep) return;
    _counting = counting;
    QCoreLayer* r = role();
    if (!r) return;
    r->stopAllActions();
    engine::WeakRef<MTimePoisonBubble> self(this);
    StepSchedule::after(getTimerNode(), getNextIdDelayTime(), [self]() {
        MTimePoisonBubble* b = self.get();
        QCoreLayer* l = b ? b->role() : nullptr;
        if (l)
            l->playAnim("yun", [self]() {
                if (MTimePoisonBubble* p = self.get()) p->normalAnim();
            });
    });
}

float MTimePoisonBubble::onChainPop(ChainPop& pop) {
    // The delay is stored first because setIsCount reads it to time the stun animation.
    setNextIdDelayTime(pop.running);
    setIsCount(false);
    return -1.f;
}

// A chain popping beside the bubble costs it one count: _counting is then false, so this turn end
// skips updateTime, and setting it back to true at the end lets the next turn count again.
float MTimePoisonBubble::countTimeLogic(float t) {
    const bool changed = checkSleep(t) == SleepCheck::Changed;
    float result = t;
    if (_state != 1 && !changed && !_asleep && _counting) {
        result = updateTime(result);
        // A hit does not stop the tick; it only holds back the warning sound and the change of
        // pose. The flag stays up until a turn that really counts.
        if (_hitThisTurn) {
            _hitThisTurn = false;
        } else if (_counter <= 2) {
            // The sound belongs to the tick from 3 to 2 and is not repeated at 1.
            if (_counter == 2) Sound::shared()->playSoundEffectForDelay(result, "sg_210_7.mp3", 0);
            normalAnim();
        }
    }
    _counting = true;
    return result;
}

// Counts down bottom-up; one out of range ends the walk; each count starts when the last ends.
void MTimePoisonBubble::onTurnEnd(TurnEndPass& pass) {
    // Only round 0 of the phase counts, so further rounds in the same turn end do not tick again.
    if (pass.phase != TurnEndPhase::TimePoison || pass.round != 0) return;
    if (isOutOfRange()) {
        pass.stop = true;
        return;
    }
    pass.result = countTimeLogic(pass.result);
}

float MTimePoisonBubble::updateTime(float t) {
    if (!_item || _state == 1) return t;
    // From 5, four counted turns play "5_4" to "2_1" and the fifth one attacks. A plain tick adds
    // no time: t comes back unchanged.
    if (_counter >= 2 && _counter <= 5) {
        if (QCoreLayer* label = counterLabel()) {
            engine::WeakRef<QCoreLayer> held(label);
            const std::string name = std::to_string(_counter) + "_" + std::to_string(_counter - 1);
            StepSchedule::after(getTimerNode(), t, [held, name]() {
                if (QCoreLayer* l = held.get()) l->playAnim(name);
            });
        }
        --_counter;
    } else if (_counter == 1) {
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        if (!scene) return t;
        scene->closeGameTouch();
        // Set before the attack is laid out, so turn ends that fall within it do not count.
        // onStolenArrived puts it back to 0.
        _state = 1;
        t = animationStart(t);
        // The number is 5 again at once, while the label catches up only when "1_5" plays after
        // the last arrival.
        _counter = 5;
    }
    return t;
}

// ---- the attack ------------------------------------------------------------------------------------

float MTimePoisonBubble::animationStart(float t) {
    GameModelController* model = GameModelController::getInstance();
    const int s = model->getStepNum();
    if (s <= 0) return t;
    engine::WeakRef<MTimePoisonBubble> self(this);
    // The item attacks from the game scene and comes home with the last stolen shot.
    StepSchedule::after(getTimerNode(), t, [self]() {
        MTimePoisonBubble* b = self.get();
        MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
        // The state is tested when the delay is over, since the bubble may have begun to die
        // meanwhile; its item then stays where it is.
        if (b && b->_item && scene && b->_state != 2) CoreFunc::toOtherLayer(b->_item, scene, 0);
    });
    const LifeLook& look = lookFor(_life);
    playItem(look.entry, t);
    const float e = animTime(_item, look.entry);
    if (QCoreLayer* r = role()) {
        engine::WeakRef<QCoreLayer> held(r);
        StepSchedule::after(getTimerNode(), t, [held]() {
            if (QCoreLayer* l = held.get()) l->playAnim("shoot");
        });
    }
    // With 10 shots left 3 are stolen; with 2 left both go.
    const int n = std::min(s, 3);
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* shooter = scene ? scene->getMEFXShootingRole() : nullptr;
    QCoreLayer* label = shooter ? QCoreLayer::Layer("ShootLabelEffect_1") : nullptr;
    if (label) {
        shooter->addChild(label);
        label->setPosition(shooter->getLbStepNumPosition());
        if (auto* sum = label->getCcbVarByName<engine::Label>("lbSum")) sum->setString("-" + std::to_string(n));
        label->setVisible(false);
    }
    // The model drops before the sprites fly, for example from 10 to 7, and not shot by shot as
    // they arrive.
    model->setStepNum(s - n, false);
    // The thefts start when the entry animation is over, at t + e.
    const float end = createBubble(n, t + e);
    if (label) {
        engine::WeakRef<QCoreLayer> held(label);
        // The timer sits on the label itself and holds it weakly, so nothing is played on a label
        // that has gone.
        StepSchedule::after(label, end, [held]() {
            if (QCoreLayer* l = held.get()) {
                l->setVisible(true);
                l->playAnim("cure", nullptr, true);
            }
        });
    }
    return end;
}

float MTimePoisonBubble::createBubble(int n, float t) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* shooter = scene ? scene->getMEFXShootingRole() : nullptr;
    if (!scene || n <= 0) return t;
    // Carries a node's position into the scene's space; a null node or one without a parent gives
    // the fallback. The start S is thus the seat, else the shooter, else the bubble's own place.
    const auto inScene = [scene](engine::Node* node, const engine::Vec2& fallback) {
        return node && node->getParent() ? scene->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()))
                                         : fallback;
    };
    engine::Node* seat = shooter ? shooter->getCcbVarByName<engine::Node>("spBubble1") : nullptr;
    const engine::Vec2 own = inScene(this, getPosition());
    const engine::Vec2 S = inScene(seat, shooter ? inScene(shooter, own) : own);
    const engine::Vec2 P = inScene(_item ? _item->getCcbVarByName<engine::Node>("pos") : nullptr, own);
    const engine::Vec2 d = own - S;
    // The angle from straight up towards the right: a bubble directly above the shooter gives 0,
    // one at d = (100, 100) gives 45 and one level with it on the right gives 90.
    const float angle = std::atan2(d.x, d.y) * 180.f / 3.14159265f;
    if (engine::Node* pointer = _item ? _item->getCcbVarByName<engine::Node>("t") : nullptr)
        pointer->setRotation(angle);
    // Q lies a fifth of the way along the straight line from S to P, and the tail is added there.
    // With S and P 1000 points apart, Q is 200 from S.
    const engine::Vec2 Q = S * 0.8f + P * 0.2f;
    const float l = S.distance(Q) / 800.f;
    const float o = S.distance(P) / 800.f;
    MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
    engine::WeakRef<MTimePoisonBubble> self(this);
    for (int i = 0; i < n; ++i) {
        const int colour = loader ? loader->getRandomColorInScreen() : 0;
        engine::Sprite* stolen = engine::Sprite::createWithSpriteFrameName(CoreFunc::getNormalBubSpriteName(colour));
        // An empty sprite replaces a missing picture, so the sequence still runs and the arrival
        // is still reported; the end of the attack depends on the last arrival.
        if (!stolen) stolen = engine::Sprite::create();
        stolen->setPosition(S);
        stolen->setVisible(false);
        scene->addChild(stolen, 100);
        const float flight = P.distance(Q) / 800.f;
        // The sprites all appear at t on the same spot, because Show comes before the staggered
        // wait, and then leave 0.2 seconds apart.
        stolen->runAction(engine::Sequence::create(
            {engine::DelayTime::create(t), engine::Show::create(), engine::DelayTime::create(0.2f * i),
             engine::MoveTo::create(l, Q),
             engine::CallFunc::create([stolen, colour, angle] { addTail(stolen, colour, angle); }),
             engine::MoveTo::create(flight, P), engine::CallFunc::create([self, i, n] {
                 if (MTimePoisonBubble* b = self.get()) b->onStolenArrived(i, n);
             }),
             engine::RemoveSelf::create()}));
    }
    // With 1000 points to fly, l is 0.25 and o is 1.25. For three sprites and t = 0 the last one
    // arrives at 0.4 + 1.25 = 1.65, and the answer is 0.6 + 0.25 + 1.25 = 2.1, so what is timed by
    // it starts after the last arrival.
    return t + 0.2f * n + l + o;
}

void MTimePoisonBubble::addTail(engine::Sprite* stolen, int colour, float angle) {
    const int index = BubbleCore::getInstance()->getColorIndex(colour);
    engine::Sprite* tail =
        engine::Sprite::createWithSpriteFrameName("bi_1_210_b_" + std::to_string(index) + ".png");
    if (!tail) tail = engine::Sprite::create();
    const engine::Size size = stolen->getContentSize();
    tail->setPosition(size.width / 2.f, size.height / 2.f);
    tail->setRotation(angle);
    // As a child of the sprite the tail moves with it and is removed with it; the order -1 puts it
    // behind.
    stolen->addChild(tail, -1);
}

void MTimePoisonBubble::onStolenArrived(int i, int n) {
    // The last arrival brings the item home from the scene. This comes before the state test, so a
    // dying bubble gets its item back as well.
    if (i == n - 1 && _item && _item->getParent() != getItemNode()) setItem(_item);
    if (_state != 2) {
        const LifeLook& look = lookFor(_life);
        // With a single stolen shot the same arrival is both first and last, and look.last is
        // asked for right after look.first.
        if (i == 0) playItem(look.first, 0.f);
        if (i == n - 1) {
            playItem(look.last, 0.f);
            engine::WeakRef<MTimePoisonBubble> self(this);
            StepSchedule::after(getTimerNode(), 0.5f, [self]() {
                MTimePoisonBubble* b = self.get();
                if (!b || !TQSceneMng::getInstance()->getGameScene()) return;
                // The look is chosen anew because a hit during the half second may have taken a
                // life.
                if (b->_item) b->_item->playAnimInRange(lookFor(b->_life).idle);
                if (QCoreLayer* r = b->role()) {
                    r->playAnim("happy", [self]() {
                        if (MTimePoisonBubble* p = self.get()) p->normalAnim();
                    });
                }
                QCoreLayer* label = b->counterLabel();
                if (label) label->playAnim("1_5");
                // Back to counting once the counter shows 5 again.
                StepSchedule::after(b->getTimerNode(), animTime(label, "1_5"), [self]() {
                    // Only a bubble still in state 1 returns to counting; one that has begun to
                    // die keeps its 2. Without a label the wait is 0.
                    if (MTimePoisonBubble* p = self.get(); p && p->_state == 1) p->_state = 0;
                });
            });
        }
    }
    GameModelController::getInstance()->updateStepNum(-1);
    // The check for the end of the game waits for the last arrival, so it is asked once per attack
    // and not per shot.
    if (i == n - 1) GameCenterController::getInstance()->checkGameOver(0.f);
}

// ---- hits and death ---------------------------------------------------------------------------------

float MTimePoisonBubble::onAfterExplodeStrike(BubID) {
    if (SettingModule::getInstance()->getVibrateEnable()) vibrateFeedback(1);
    _hitThisTurn = true;
    return updateLife(0.f);
}

float MTimePoisonBubble::forceExplode(float delay) {
    _hitThisTurn = true;
    // However many lives are left, setting 1 sends updateLife down its last-life branch.
    _life = 1;
    return updateLife(delay);
}

float MTimePoisonBubble::drop(float delay) {
    // Set at once because updateLife changes the state only in a delayed step; until then a stolen
    // shot's arrival could still start new animations.
    _state = 2;
    MBubbleMng::getInstance()->deleteBubbleWithGrid(gridLocation());
    _life = 1;
    return delay + updateLife(delay);
}

float MTimePoisonBubble::updateLife(float t) {
    // The lives before this hit, copied because _life is already lower when the delayed step runs.
    // With 3, that step plays "1to2" and rests in "n2_", the family lookFor gives for the 2 lives
    // left.
    const int lives = _life;
    if (lives <= 0) return t;
    if (lives == 1) {
        _exploded = true;
        // The grid lets go of the bubble now, while its death is shown only after t.
        MBubbleMng::getInstance()->deleteBubbleWithGrid(gridLocation());
        removeOtherBigBubble();
        t += animTime(_item, "dead");
    }
    const bool counting = _counting;
    engine::WeakRef<MTimePoisonBubble> self(this);
    StepSchedule::after(getTimerNode(), t, [self, lives, counting]() {
        MTimePoisonBubble* b = self.get();
        if (!b) return;
        QCoreLayer* r = b->role();
        if (lives >= 2) {
            b->playItem(lives == 3 ? "1to2" : "2to3", 0.f, lives == 3 ? "n2_" : "n3_");
            // The collision plays only if the count was running at the hit, so a stunned bubble
            // keeps its stun animation. Sleep is tested again at its end, since the view may have
            // changed meanwhile.
            if (counting && r) {
                r->playAnim("collision", [self]() {
                    MTimePoisonBubble* p = self.get();
                    if (!p) return;
                    if (p->_asleep) {
                        if (QCoreLayer* l = p->role()) l->playAnim("sleep");
                    } else {
                        p->normalAnim();
                    }
                });
            }
            return;
        }
        b->_state = 2;
        // Into the animation layer, in a puff of smoke that stops when the flight starts.
        engine::WeakRef<engine::ParticleSystemQuad> smoke;
        if (engine::Node* top = AnimationController::getInstance()->getAnimationNode()) {
            b->toOtherLayer(top, 1);
            b->toBubbleLayerState();
            if (engine::ParticleSystemQuad* puff = engine::ParticleSystemQuad::create("210yan.plist")) {
                // Stopping the system ends only the emission; the puff removes itself once its
                // last particles are gone.
                puff->setAutoRemoveOnFinish(true);
                // The position is read after the change of layer, so it fits the node the puff is
                // added to.
                puff->setPosition(b->getPosition());
                top->addChild(puff, 1);
                smoke = puff;
            }
        }
        b->playItem("dead_3", 0.f);
        const float dying = animTime(b->_item, "dead_3");
        StepSchedule::after(b->getTimerNode(), dying, [smoke]() {
            if (engine::ParticleSystemQuad* puff = smoke.get()) puff->stopSystem();
        });
        b->playDeadAnim(dying);
        if (r) r->playAnim("dead");
    });
    _life = lives - 1;
    return t;
}

engine::BezierConfig MTimePoisonBubble::deadFlightCurve(const engine::Vec2& from, const engine::Vec2& to,
                                                       bool fromRight) {
    // Control points drawn for a flight between two reference points, carried
    // over to this flight's own start and end.
    const engine::Vec2 a = fromRight ? engine::Vec2(547.f, 272.f) : engine::Vec2(106.f, 272.f);
    // The two sets mirror each other about x = 326.5: 547 + 106 and 299 + 354 both make 653. The
    // first control point has the same x as the start, so the drawn flight rises before it turns
    // across.
    const engine::Vec2 b = fromRight ? engine::Vec2(106.f, 556.f) : engine::Vec2(547.f, 556.f);
    const engine::Vec2 c1 = fromRight ? engine::Vec2(547.f, 493.f) : engine::Vec2(106.f, 493.f);
    const engine::Vec2 c2 = fromRight ? engine::Vec2(299.f, 571.f) : engine::Vec2(354.f, 571.f);
    engine::BezierConfig curve;
    curve.endPosition = to;
    curve.controlPoint_1 = CoreFunc::getControlPoint(a, b, c1, from, to);
    curve.controlPoint_2 = CoreFunc::getControlPoint(a, b, c2, from, to);
    return curve;
}

void MTimePoisonBubble::playDeadAnim(float start) {
    // Off the side away from the middle, at a height drawn within 300 points.
    const float w = engine::Director::getInstance()->getWinSize().width;
    const engine::Vec2 p = getPosition();
    const bool right = p.x > w / 2.f;
    const float y = p.y + static_cast<float>(rand() % 601 - 300);
    // In a window 640 wide a bubble at x = 500 ends at -200 and one at x = 100 ends at 840. One
    // exactly in the middle leaves to the right.
    const engine::Vec2 end(right ? -200.f : w + 200.f, y);
    const engine::BezierConfig curve = deadFlightCurve(p, end, right);
    // This is 0.12 seconds for every 60 points of path, so a curve 1000 points long takes 2
    // seconds.
    const float duration = CoreFunc::estimateBezierLength(p, curve) / 60.f * 0.12f;
    // The trail follows the same curve and stops at its end.
    if (engine::ParticleSystemQuad* trail = engine::ParticleSystemQuad::create("210tuowei.plist")) {
        if (engine::Node* layer = getParent()) {
            // FREE leaves emitted particles where they were born, so they stay behind the moving
            // emitter as a trail.
            trail->setPositionType(engine::ParticleSystem::PositionType::FREE);
            trail->setAutoRemoveOnFinish(true);
            trail->setPosition(p);
            // The trail is a sibling of the bubble and not its child, so its last particles can
            // fade after the bubble has been removed.
            layer->addChild(trail, getLocalZOrder());
            engine::WeakRef<engine::ParticleSystemQuad> held(trail);
            trail->runAction(engine::Sequence::create(
                {engine::DelayTime::create(start), engine::BezierTo::create(duration, curve),
                 engine::CallFunc::create([held] {
                     if (engine::ParticleSystemQuad* t = held.get()) t->stopSystem();
                 })}));
        }
    }
    engine::WeakRef<MTimePoisonBubble> self(this);
    // Start point, wait, curve and duration match the trail's; a change to one of the two
    // sequences has to be made in the other, or the trail comes away from the bubble.
    runAction(engine::Sequence::create({engine::DelayTime::create(start), engine::BezierTo::create(duration, curve),
                                        engine::CallFunc::create([self] {
                                            if (MTimePoisonBubble* b = self.get()) b->removeFromParent();
                                        })}));
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createTimePoison(const BubbleLoadArgs& args) {
    auto* bubble = args.setUp(MTimePoisonBubble::create(), BubbleMode_Item, BubType_TimePoison, 0);
    // The neighbouring cells are set up only when setUp has given a bubble; a null is passed on
    // unchanged.
    if (bubble) bubble->initAroundBubble3(args.index);
    return bubble;
}
}  // namespace

REGISTER_BUBBLE_KIND(TimePoison, {BubType_TimePoison, "TimePoison",
                                  BubbleKindTrait_PopsWithNeighbour | BubbleKindTrait_MarksShotEffective |
                                      BubbleKindTrait_NoFrogJump | BubbleKindTrait_NoCrabWalk,
                                  &createTimePoison})
