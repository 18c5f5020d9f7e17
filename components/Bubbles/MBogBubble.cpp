/*
 * Runs a creature bubble that takes a striking shot off the board and chews it. onStriked starts
 * the swallow animation, and its completion starts the chewing loop; updateBog, reached from
 * onTurnEnd, counts turn ends and plays the finish that makes the bog hungry again. _eating links
 * these steps: while set, it refuses another shot, blocks the greedy look and lets the count
 * advance. Ordinary pops and falls go through the base drop, while dropAnim shows the death and
 * the gravity fall. The delayed callbacks hold weak references, as the bubble may be gone when
 * they run.
 */
#include "components/Bubbles/MBogBubble.h"

#include <cstring>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/GravityAction.h"
#include "spine/QCoreSpine.h"

namespace {
// Animation names in the order of MMapDirection::at; onStriked pairs the two by index, so both
// must change together.
constexpr const char* kDirectionNames[MMapDirection::Count] = {"TopLeft", "TopRight",   "Left",
                                                               "Right",   "BottomLeft", "BottomRight"};

bool playsNow(QCoreSpine* spine, const char* name) {
    const char* running = spine->getRunningAnimName(0);
    return running && std::strcmp(running, name) == 0;
}
}  // namespace

MBogBubble* MBogBubble::create() {
    auto* b = new (std::nothrow) MBogBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// Mode, type and sprite name from the caller are ignored. A missing skeleton does not fail the
// set-up, which is why the other methods test getItemSpine() first.
bool MBogBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Spine, BubType_Bog, colour)) return false;
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_ball_129", 1.f)) {
        setItemSpine(spine);
        spine->playRandom("normal_");
    }
    return true;
}

// A kind opts out through the EscapesBog trait in its own registration, as the bomb does, so no
// list is kept here.
bool MBogBubble::allowSwallow(BubType kind) {
    return !BubbleKindRegistry::has(kind, BubbleKindTrait_EscapesBog);
}

void MBogBubble::playNormal() {
    if (QCoreSpine* spine = getItemSpine()) spine->playRandom("normal_");
}

float MBogBubble::deadLength() const {
    return _itemSpine ? _itemSpine->getAnimDuration("dead") : 0.f;
}

// Does nothing while a meal is under way, when attachments forbid it, or for a shot that is
// already popping.
float MBogBubble::onStriked(MBubble* shot) {
    if (!shot || _eating || !isAttachValid() || !allowSwallow(shot->getBubType()) || shot->isExplode() ||
        shot->isWaitExplode() != 0)
        return 0.f;
    // Marked before it leaves the grid, so code that skips exploding bubbles passes over the
    // swallowed shot.
    shot->setExplode(true);
    MBubbleMng::getInstance()->deleteBubbleOf(shot);
    deleteAttach(AttachType_Bat, 0.f);
    _eating = true;
    _eatLoopStarted = false;
    // The step from the bog to the shot picks the animation: a shot on the left plays "Left". A
    // step that matches no direction falls back to "TopLeft" below.
    const engine::Vec2 step = MMap::getDirection(gridLocation(), shot->gridLocation());
    const char* direction = nullptr;
    for (int i = 0; i < MMapDirection::Count; ++i)
        if (MMapDirection::at(i) == step) direction = kDirectionNames[i];
    QCoreSpine* spine = getItemSpine();
    if (!spine) {
        // No skeleton to wait on: the shot goes and the chewing starts now.
        shot->removeFromParent();
        _eatLoopStarted = true;
        return 0.f;
    }
    spine->resetVar();
    engine::WeakRef<MBubble> swallowed(shot);
    // The shot is off the board but still drawn; the animation's "ball" event marks the moment it
    // vanishes into the mouth.
    spine->setEventCallBack(
        [swallowed](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
            if (name && std::strcmp(name, "ball") == 0)
                if (MBubble* s = swallowed.get()) s->removeFromParent();
        });
    engine::WeakRef<MBogBubble> self(this);
    engine::spine::TrackEntry* entry = spine->play(direction ? direction : "TopLeft", false);
    const auto swallowedIn = [self] {
        MBogBubble* b = self.get();
        QCoreSpine* s = b ? b->getItemSpine() : nullptr;
        if (!s) return;
        Sound::shared()->playSoundEffect("sg_129_2.mp3");
        s->playQueued("eat", true);
        b->_eatLoopStarted = true;
        b->_digestPending = false;
    };
    // With no track entry there is no completion to wait for, so the step runs at once; otherwise
    // _eatLoopStarted would stay false and updateBog could not finish the meal.
    if (entry)
        entry->setCompleteListener([swallowedIn](engine::spine::TrackEntry&) { swallowedIn(); });
    else
        swallowedIn();
    return 0.f;
}

void MBogBubble::updateBog() {
    if (!_eating) return;
    // The first turn end brings the count to 1 and returns; the second brings it to 2, resets it
    // and goes on to the finish.
    if (++_digestTurns < 2) return;
    _digestTurns = 0;
    _digestPending = true;
    if (!_eatLoopStarted) return;
    QCoreSpine* spine = getItemSpine();
    engine::spine::TrackEntry* entry = spine ? spine->play("eat_over", false) : nullptr;
    engine::WeakRef<MBogBubble> self(this);
    // _eating is cleared only when "eat_over" has played out, so a shot landing during that
    // animation is still refused.
    const auto hungry = [self] {
        if (MBogBubble* b = self.get()) {
            b->_eating = false;
            b->playNormal();
        }
    };
    if (entry)
        entry->setCompleteListener([hungry](engine::spine::TrackEntry&) { hungry(); });
    else
        hungry();
}

void MBogBubble::onTurnEnd(TurnEndPass& pass) {
    if (pass.phase == TurnEndPhase::Bog) updateBog();
}

bool MBogBubble::isGreedyForAim() {
    return isUsable() && isAttachValid() && !_eating;
}

// An eating bog takes the turning-away branch even when asked for "greedy".
void MBogBubble::playAnim(const std::string& name) {
    QCoreSpine* spine = getItemSpine();
    if (!spine) return;
    const char* running = spine->getRunningAnimName(0);
    if (name != "greedy" || _eating) {
        // Only a greedy pose, or no animation at all, is turned away from; an idle or chewing
        // animation keeps running undisturbed.
        if (!running || playsNow(spine, "greedy") || playsNow(spine, "greedy_in")) {
            spine->setMix("greedy_out", "greedy", 0.4f);
            spine->setMix("greedy_out", "greedy_in", 0.4f);
            spine->resetVar();
            engine::WeakRef<MBogBubble> self(this);
            spine->playSpineAnim("greedy_out", [self] {
                if (MBogBubble* b = self.get()) b->playNormal();
            });
        }
        return;
    }
    // Repeated calls during one aim must not restart the lean from its beginning.
    if (running && (playsNow(spine, "greedy") || playsNow(spine, "greedy_in"))) return;
    spine->setMix("greedy_in", "greedy_out", 0.4f);
    engine::WeakRef<QCoreSpine> held(spine);
    spine->playSpineAnim("greedy_in", [held] {
        if (QCoreSpine* s = held.get()) {
            s->setMix("greedy", "greedy_out", 1.f);
            s->play("greedy", true);
        }
    });
}

// The pop becomes a fall. If the base fall ends at 2.0 and "dead" lasts 0.5, the answer is 2.5; a
// bog already popping answers delay unchanged and starts no second fall.
float MBogBubble::explode(float delay) {
    if (isWaitExplode() != 0 || isExplode()) return delay;
    return MBubble::drop(delay) + deadLength();
}

float MBogBubble::drop(float delay) {
    return MBubble::drop(delay) + deadLength();
}

float MBogBubble::drop_ghost(float delay) {
    return MBubble::drop_ghost(delay) + deadLength();
}

// Unlike explode there is no fall: the bog leaves the grid at once and vanishes after delay.
float MBogBubble::forceExplode(float delay) {
    setExplode(true);
    MBubbleMng::getInstance()->deleteBubbleOf(this);
    return amx_disappear(delay);
}

float MBogBubble::amx_disappear(float delay) {
    if (!getItemSpine()) return delay;
    engine::WeakRef<MBogBubble> self(this);
    auto finished = engine::CallFunc::create([self] {
        if (MBogBubble* b = self.get()) b->explodeDelayFinished();
    });
    // The two branches place the 0.1 s differently. A delay of 0.5 reports the finish at 0.6 and
    // removes the node right then; a delay of 0 reports at once and removes the node 0.1 s later.
    if (delay > 0.f)
        runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::DelayTime::create(0.1f),
                                           finished, engine::RemoveSelf::create(true)));
    else
        runAction(engine::Sequence::create(finished, engine::DelayTime::create(0.1f),
                                           engine::RemoveSelf::create(true)));
    return delay;
}

float MBogBubble::dropEffectStart(float delay) {
    engine::WeakRef<MBogBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            if (MBogBubble* b = self.get()) b->dropAnim();
        },
        this, delay);
    return delay;
}

void MBogBubble::dropAnim() {
    explodeEffect_attach();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    engine::Node* layer = gameLayer ? gameLayer->getDropLayerByType(4) : nullptr;
    if (!layer) return;
    const float d = deadLength();
    MBubbleMng* board = MBubbleMng::getInstance();
    // Read before subDropNum changes the count, and used later as the order on the drop layer.
    const int order = board->getDropNum();
    board->subDropNum();
    // Taken before the bubble changes its parent; the gravity fall starts from this point.
    const engine::Vec2 screen = getScreenPosition();
    if (engine::Sprite* shadow = engine::Sprite::createWithSpriteFrameName("bf_xiaoqiuyingzi.png")) {
        shadow->setPosition(engine::Vec2(screen.x, 100.f));
        shadow->setScale(0.f);
        layer->addChild(shadow);
    }
    // Earlier actions would otherwise go on moving the node while the fall does.
    stopAllActions();
    engine::WeakRef<MBogBubble> self(this);
    engine::WeakRef<engine::Node> heldLayer(layer);
    // Moves the bubble to the drop layer before its death starts, and does nothing if the bubble
    // or the layer has gone meanwhile. "dead2" is queued to follow "dead".
    auto toLayer = engine::CallFunc::create([self, heldLayer, order] {
        MBogBubble* b = self.get();
        engine::Node* l = heldLayer.get();
        if (!b || !l) return;
        b->toOtherLayer(l, order);
        if (QCoreSpine* spine = b->getItemSpine()) {
            spine->resetVar();
            spine->play("dead", false);
            spine->playQueued("dead2", false);
        }
    });
    auto done = engine::CallFunc::create([self] {
        if (MBogBubble* b = self.get()) {
            b->dropEffect();
            b->amx_disappear_drop(0.f);
        }
    });
    // The wait of d lets "dead" play out in place before gravity takes over; without a skeleton d
    // is 0 and the fall starts directly.
    runAction(engine::Sequence::create(
        {toLayer, engine::DelayTime::create(d),
         GravityAction::create(screen, 0.f, -100.f, 500.f, 1500.f, 1.8f, nullptr), done}));
}

void MBogBubble::changeToFrozen() {
    if (QCoreSpine* spine = getItemSpine()) spine->play("frozen", false);
}

void MBogBubble::wakeupfromFrozen(float) {
    if (QCoreSpine* spine = getItemSpine()) {
        // Values that the idle animation does not key would otherwise keep their frozen pose.
        spine->setToSetupPose();
        spine->playRandom("normal_");
    }
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBog(const BubbleLoadArgs& args) {
    return args.setUp(MBogBubble::create(), BubbleMode_Spine, BubType_Bog, 0);
}
}  // namespace

// StandsBlast makes MBombBubble::explodeAround pass over the bog, so a bomb beside it does not
// make it fall.
REGISTER_BUBBLE_KIND(Bog, {BubType_Bog, "Bog", BubbleKindTrait_StandsBlast, &createBog})
