// MBubble: matching and explosion, the replacement after a pop, drops, the bat
// flight, the settle step of a shot and the landing bounce.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Bubbles/MTaichiGeneratorBubble.h"
#include "components/Bubbles/MTimePoisonBubble.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/SkillsBombCollection.h"
#include "core/board/BubbleCore.h"
#include "core/board/LandingBounce.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "extesions/AnimationController.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"
#include "extesions/CreateBubbleItem.h"
#include "extesions/GravityAction.h"

namespace {
MGameLayer* boardLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getMGameLayer() : nullptr;
}
// Delayed steps apart from the bubble's own actions, so stopping those does not cancel them.
void afterDelay(engine::Node* owner, float delay, std::function<void()> step) {
    StepSchedule::after(owner, delay, std::move(step));
}
int dropOrder = 99999999;
}  // namespace

// ---- the match -----------------------------------------------------------------------------------

float MBubble::validate(float delay, bool force) {
    _poppedInMatch = false;
    if (_exploded) return delay;
    MBubbleMng* board = MBubbleMng::getInstance();
    _valid = true;
    const engine::Vec2 cell = gridLocation();
    board->clearSelected();
    // The neighbour searches leave marked bubbles out, so the shot is marked after the clear and
    // before the first search. Swapping the two lines would let it be found as its own neighbour.
    setSelected(true);
    BubbleArray chain{this};
    BubbleArray frontier{this};
    _explodeTag = 0;
    // The six cells around the shot: searched in place, no set built.
    std::vector<MBubble*> firstRing;
    firstRing.reserve(6);
    board->getAroundBubbles(cell, 1, firstRing);
    const auto inFirstRing = [&firstRing](MBubble* b) {
        return std::find(firstRing.begin(), firstRing.end(), b) != firstRing.end();
    };

    const bool iceChain = isIce2Explode();
    if (iceChain) {
        // The list grows while it is walked. size() is read again on each pass, so a bubble added
        // here has its own neighbours searched later. The index also stays good when pushBack
        // moves the storage, which an iterator would not survive.
        for (size_t i = 0; i < frontier.size(); ++i) {
            for (MBubble* n : frontier[i]->getRelatedMBubbles(false, true)) {
                if (!n->isIce2Explode()) continue;
                // Ice members share tag 0 with the shot, so the stagger below sees them as one
                // step rather than as rings.
                n->setExplodeTag(0);
                n->setSelected(true);
                frontier.pushBack(n);
                chain.pushBack(n);
            }
        }
    }
    const int colour = chainColour();
    // Runs after the ice search, with a frontier that already holds the ice members, so the colour
    // search is given all of them and not just the shot.
    board->getChainedBubblesByTag(frontier, chain, 1, _type, colour);

    int roundCount = 0;
    float leavesDelay = 0.f;
    for (MBubble* b : chain) {
        // Round bubbles pop with the chain but do not help to make it long enough.
        if (isRoundExplodeBubble(b)) ++roundCount;
        leavesDelay = std::max(leavesDelay, b->attachmentsChainPopDelay());
    }
    // A chain of four with two round ones gives 4 - 2 = 2 and stays on the board unless force is
    // set. Three ordinary bubbles give 3 and pop.
    const int size = static_cast<int>(chain.size()) - roundCount;
    if (size <= 2 && !force) {
        // The ice state is dropped with the failed match, so the bubble does not enter a later
        // match as ice.
        if (iceChain) setIsIce2Explode(false);
        return delay;
    }
    if (iceChain) board->addValidateDelay();
    _poppedInMatch = true;
    // Holds the shot's own pop back. With 1 set, onChainPop and explode both refuse it, and
    // checkWaitState later resets the value and pops the shot. A bubble flagged as a validate
    // bubble has no such settle step to wait for and pops in the loop below.
    if (!_validateBubble) _waitExplode = 1;

    float running = delay + leavesDelay;
    int previousTag = -1;
    float end = delay;
    ChainPop pop;
    pop.delay = delay;
    pop.kind = _type;
    pop.colour = colour;
    AttachChainPop attachPop;
    attachPop.origin = this;
    attachPop.delay = delay;
    attachPop.attachDelay = leavesDelay;
    for (MBubble* b : chain) {
        // Bubbles touching the shot go at delay itself. Farther ones go 0.1 s later for each
        // change of tag, and bubbles with the same tag in a row share a time. With delay 0, after
        // a first-ring bubble, tags 2, 2, 3 pop at 0.1, 0.1 and 0.2.
        if (inFirstRing(b)) {
            running = delay;
        } else if (b->getExplodeTag() != previousTag) {
            running += 0.1f;
            previousTag = b->getExplodeTag();
        }
        float own = -1.f;
        pop.running = running;
        attachPop.running = running;
        // True means an attachment has taken the pop over, so the bubble is not popped here. own
        // then stays -1 and cannot move end.
        if (!b->chainPopAttachments(attachPop)) own = b->onChainPop(pop);
        if (own > end) end = own;
    }
    // Drops are worked out after the loop, since the pops take bubbles off the board and that
    // decides what still hangs. They start at end, so nothing falls before the last pop of the
    // chain.
    end = std::max(end, board->dropBubbles_step(end));
    // These bubbles asked in onChainPop to pop after the drop step. Their exploded flag has to be
    // cleared first, because explode returns at once for a bubble that carries it. Entries without
    // endsShot still pop but do not lengthen the shot.
    for (const ChainPop::AfterDrop& later : pop.afterDrops) {
        later.bubble->setExplode(false);
        later.bubble->setIsValid(true);
        const float popped = later.bubble->explode(later.at);
        if (later.endsShot) end = std::max(end, popped);
    }
    // previousTag is the last tag met outside the first ring. It is still -1 when there was none,
    // which gives 0 and the quietest tier of playPopSound. A last tag of 4 gives 5 and reaches the
    // second tier.
    playPopSound(previousTag + 1);
    // Ends the run of misses that checkWaitState counts up.
    MPlayerData::getInstance()->setLostShootTime(0);
    return end;
}

// Returns the pop time, or -1 when the bubble waits for its settle step. validate compares the
// value with end, so -1 has no effect there. Ice chains pop together at pop.delay, others at their
// staggered time.
float MBubble::onChainPop(ChainPop& pop) {
    if (_waitExplode != 0) return -1.f;
    return explode(isIce2Explode() ? pop.delay : pop.running);
}

// ---- the pop ---------------------------------------------------------------------------------------

float MBubble::explode(float delay) {
    if (_waitExplode != 0 || _exploded) return delay;
    // Set before the neighbours are struck, so a reaction that leads back to this bubble stops at
    // the test above and the score is booked once.
    _exploded = true;
    MBubble* related[6];
    // Neighbours are collected while the bubble still holds its cell, as forceExplode takes it off
    // the board. Six slots are enough for the cells around one cell.
    const int count = MBubbleMng::getInstance()->relatedOf(this, true, related);
    for (int i = 0; i < count; ++i) related[i]->strikeAttachments(delay);
    GameModelController* model = GameModelController::getInstance();
    model->addEliminateNumStatistics(0.7692308f);
    explodeEffectDelay(delay);
    const int score = BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Pop);
    // The score counts at once, while the number on screen waits for the pop. Code that reads the
    // score right after a match therefore sees it before the player does.
    model->addScore(score);
    explodeScore(score, delay + scoreShowDelay());
    return forceExplode(delay);
}

// The part without score, strike or burst effect. The cell is free when this returns, but the node
// lives on until amx_disappear removes it, so being on screen does not mean being on the board.
float MBubble::forceExplode(float delay) {
    _exploded = true;
    MBubbleMng::getInstance()->deleteBubbleOf(this);
    return amx_disappear(delay);
}

// Takes the bubble off the board without score or animation. The cell is freed now and the node
// goes after delay. _leaving also keeps shootAnim from shaking it in the meantime.
float MBubble::shrink(float delay, const engine::Vec2&) {
    if (_exploded) return delay;
    _exploded = true;
    _leaving = true;
    MBubbleMng::getInstance()->deleteBubbleOf(this);
    CoreFunc::delayNodeFunction([this]() { removeFromParent(); }, this, delay);
    return delay;
}

void MBubble::explodeEffectDelay(float delay) {
    // The step gets its owner as an argument and captures nothing. Attachments are asked twice,
    // before and after the burst, so those that must act under or over it can choose their moment.
    StepSchedule::after(this, delay, [](engine::Node* owner) {
        auto* b = static_cast<MBubble*>(owner);
        b->popAttachments(AttachPop::BeforeEffect);
        b->explodeEffect();
        b->postNotication();
        b->explodeEffect_attach();
    });
}

void MBubble::explodeEffect() {
    playExplodeSound();
    explodeEffect(getPosition());
}

// The argument is not used: the place is read from the bubble when the effect starts. On the board
// the effect goes into the effect node at the bubble's own coordinates; elsewhere it is played at
// the screen position. A colour without an effect name shows nothing.
void MBubble::explodeEffect(const engine::Vec2&) {
    const std::string name = CoreFunc::getNormalBubExpCcbName(_colour);
    if (name.empty()) return;
    if (_inBubbleLayer) {
        MGameLayer* layer = boardLayer();
        engine::Node* holder = layer ? layer->getEfBubbleNode() : nullptr;
        if (!holder) return;
        if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(name)) {
            item->setPosition(getPosition());
            holder->addChild(item);
            item->playAnim("1", nullptr, true);
        }
    } else {
        AnimationController::getInstance()->playScreenAnimation(name, "1", getScreenPosition(), false);
    }
}

void MBubble::explodeEffect_attach() {
    popAttachments(AttachPop::AfterEffect);
}

void MBubble::postNotication() {
    getEventDispatcher()->dispatchCustomEvent(CustomEvents::kSumOfBubble);
}

void MBubble::explodeScore(int score, float delay) {
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    // The number is placed in the animation node's space, so the world position is converted when
    // that node exists and used as it is otherwise.
    const engine::Vec2 world = CoreFunc::getWorldPosition(this);
    addScoreEffect(holder ? holder->convertToNodeSpace(world) : world, score, _colour, delay + 0.083333336f);
}

void MBubble::addScoreEffect(const engine::Vec2& position, int score, int colour, float delay) {
    static const std::string kAddScore = CustomEvents::kAddScore;
    int points = score;
    // The event carries the address of a local variable. A listener has to read the points during
    // the dispatch and must not keep the pointer. The event goes out now; delay applies to the
    // animation alone.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kAddScore, &points);
    const int index = BubbleCore::getInstance()->getColorIndex(colour);
    // A colour without an index shows its score in style 8.
    AnimationController::getInstance()->playAnimationExplodeScreenScoreEffect(position, score, index >= 0 ? index : 8,
                                                                              delay);
}

void MBubble::playExplodeSound() {
    MBubbleMng* board = MBubbleMng::getInstance();
    // The index is taken before the tag is tested, so silent bubbles move the counter too. From a
    // fresh counter, three bubbles with one tag take 1, 2 and 3 but only the first is heard, and
    // the next tag plays 4. Moving this line below the test would change the order of sounds.
    const int n = board->getSoundIndex();
    if (_explodeTag == board->getSoundTag()) return;
    board->setSoundTag(_explodeTag);
    Sound::shared()->playSoundEffect("sfx_bubble_pop_0" + std::to_string(n) + ".mp3");
}

// Picks the sound by how far the chain reached: below 5, from 5 to 8, and above 8.
void MBubble::playPopSound(int k) {
    if (k < 5) {
        const int p = MBubbleMng::getInstance()->getPopSoundIndex();
        // Indexed by the value of getPopSoundIndex, which runs from 1 to 3. Slot 0 is a filler
        // that keeps the index free of a subtraction.
        static const int kIntervals[4] = {0, 719, 651, 735};
        Sound::shared()->playSoundEffect("_BubblePong-03_" + std::to_string(p) + ".mp3", false, kIntervals[p]);
    } else if (k <= 8) {
        Sound::shared()->playSoundEffect("_BubblePong-05.mp3", false, 1281);
    } else {
        Sound::shared()->playSoundEffect("_BubblePong-09.mp3", false, 1751);
    }
}

void MBubble::explodeSoundCallback() {
    GameModelController::getInstance()->addCurDropNum();
    Sound::shared()->playSoundEffect("_BubblePong-03.mp3", false, 100);
}

// A pop's disappearance, built when its delay ends; first: whether a picture
// (item or skeleton) stands in for the sprite.
engine::FiniteTimeAction* MBubble::disappearAction(engine::Node*, const StepArgs& args) {
    // The action runs on the sprite or the item node, not on the bubble, so the steps hold the
    // bubble weakly and do nothing if it has gone before them.
    engine::WeakRef<MBubble> self(static_cast<MBubble*>(args.subject.get()));
    // Growing to 1.7 and fading out run side by side and end together after about 0.27 s.
    auto grow = engine::Spawn::create(engine::EaseOut::create(engine::ScaleTo::create(0.26666668f, 1.7f), 3.f),
                                      engine::EaseOut::create(engine::FadeTo::create(0.26666668f, 0), 3.f));
    auto stepA = engine::CallFunc::create([self]() {
        if (MBubble* b = self.get()) b->popAttachments(AttachPop::Vanish);
    });
    auto stepB = engine::CallFunc::create([self]() {
        if (MBubble* b = self.get()) {
            engine::safeRelease(b->_bubbleSprite);
            b->removeFromParent();
        }
    });
    // With a picture the node stays hidden for another 0.1 s before it is removed. The
    // attachments' Vanish step comes first in both sequences, so they leave as the growth starts.
    if (args.first) return engine::Sequence::create(stepA, grow, engine::Hide::create(), engine::DelayTime::create(0.1f), stepB);
    return engine::Sequence::create(stepA, grow, engine::Hide::create(), stepB);
}

// Chooses what plays the disappearance: the item node for bubbles drawn as item or skeleton, else
// the sprite, else nothing but a timed removal. The result is the start time; the animation comes
// on top of it.
float MBubble::amx_disappear(float delay) {
    StepArgs args;
    args.subject = engine::WeakRef<engine::Ref>(this);
    const bool picture = _mode == BubbleMode_Item || _mode == BubbleMode_Spine || _mode == BubbleMode_SpineTop;
    if (picture && (_item || _itemSpine) && _itemNode) {
        if (_bubbleSprite) _bubbleSprite->setVisible(false);
        args.first = 1;
        StepSchedule::runAfter(_itemNode, delay, disappearAction, std::move(args));
    } else if (_bubbleSprite) {
        // Running sprite actions are stopped so that they do not pull against the scale and fade.
        // This happens now, not when delay ends.
        _bubbleSprite->stopAllActions();
        StepSchedule::runAfter(_bubbleSprite, delay, disappearAction, std::move(args));
    } else {
        engine::WeakRef<MBubble> self(this);
        // There is no node to animate, so the timer node carries the wait. The Vanish step of the
        // attachments is not run on this path.
        afterDelay(getTimerNode(), delay, [self]() {
            if (MBubble* b = self.get()) b->removeFromParent();
        });
    }
    return delay;
}

void MBubble::amx_disappear_callback(float delay) {
    explodeEffectDelay(delay);
    // Centres the sprite so that it grows evenly around its middle. The fade starts at once here,
    // while the effects above wait for delay.
    if (_bubbleSprite) _bubbleSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    amx_disappear(0.f);
    explodeSoundCallback();
}

// ---- reactions of the shot's neighbours ------------------------------------------------------------

float MBubble::afterExplodeStrike() {
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    setSelected(true);
    BubbleArray list = getRelatedMBubblesStrike(true, true);
    float total = 0.f;
    bool skipPollution = false;
    // The whole list is marked before the first reaction, so a marked-bubble search started by one
    // neighbour leaves out the others.
    for (MBubble* b : list) b->setSelected(true);
    for (MBubble* b : list) {
        if (b->isSleep() || !b->isAttachValid()) continue;
        total += b->onAfterExplodeStrike(BubID{_type, _colour});
        if (BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_StopsPollution)) skipPollution = true;
        // checkWaitState compares this state to choose between the failed and the successful shot
        // event.
        if (b->hasKindTrait(BubbleKindTrait_MarksShotEffective)) _shootComboState = 0;
    }
    for (MBubble* b : list) {
        // Tested before each neighbour: once the shot has exploded or waits to explode, nothing is
        // left to swallow. A negative answer means the neighbour did not take it, so it adds no
        // time.
        if (_exploded || _waitExplode != 0) break;
        const float eaten = b->swallowShot(*this);
        if (eaten >= 0.f) total += eaten;
    }
    // One neighbour with the StopsPollution trait protects the shot from the whole ring. Otherwise
    // the first neighbour that answers with zero or more pollutes it and the search ends. It is
    // given the total so far, so it can start after the earlier reactions.
    if (!skipPollution) {
        for (MBubble* b : list) {
            if (b->isSleep() || !b->isAttachValid()) continue;
            const float polluted = b->polluteShot(*this, total);
            if (polluted < 0.f) continue;
            total += polluted;
            break;
        }
    }
    return total;
}

// Puts a struck bubble back into play when its strike is not carried out. Without the _struck
// test, a bubble that had really exploded would come back to life.
void MBubble::onStrikeSkipped() {
    if (!_struck) return;
    _struck = false;
    _exploded = false;
    _valid = true;
}

void MBubble::beSwallowed() {
    // Frees the cell at once but asks for the node to be removed 3 s later. The sprite is hidden
    // after about 0.17 s, so the player sees it go long before the node does.
    shrink(3.f, engine::Vec2());
    engine::WeakRef<engine::Sprite> sprite(_bubbleSprite);
    CoreFunc::delayNodeFunction(
        [sprite]() {
            if (engine::Sprite* s = sprite.get()) s->setVisible(false);
        },
        this, 0.16666667f);
    stopAllActions();
}

// ---- replacement after a pop ------------------------------------------------------------------------

void MBubble::putBubbleForNextIdDelay() {
    // Set now and not when the delay ends: drop and drop_ghost refuse a bubble with this flag, so
    // it keeps its cell until the replacement arrives.
    _nextIdPending = true;
    afterDelay(this, _nextIdDelay, [this]() { putBubbleForNextId(); });
}

void MBubble::putBubbleForNextId() {
    if (_nextIdPending) {
        if (MBubble* next = MBubble::create(_index, _nextId.color)) {
            // Marks the newcomer as one that has no settle step, so validate pops it directly
            // instead of leaving it waiting.
            next->setIsValidateBubble(true);
            // The last argument makes it take the cell over, which leaves the board's counters as
            // they are.
            MBubbleMng::getInstance()->putBubbleInGrid(next, gridLocation(), true);
            // Both delays count from the same start, so the wait after placing is their
            // difference. With 0.5 and 0.8 the new bubble is validated 0.3 s after it appears. A
            // negative difference means it is placed without a match test.
            const float d = _nextIdValidateDelay - _nextIdDelay;
            if (d >= 0.f) {
                engine::WeakRef<MBubble> ref(next);
                afterDelay(next, d, [ref]() {
                    if (MBubble* b = ref.get()) b->validate(0.f, false);
                });
            }
        }
    }
    explodeEffect();
    explodeEffect_attach();
}

// ---- drops -------------------------------------------------------------------------------------------

float MBubble::drop(float delay) {
    if (_waitExplode != 0 || _exploded || _nextIdPending) return delay;
    GameModelController* model = GameModelController::getInstance();
    model->addDropNumStatistics(1.f);
    dropAttachments(AttachDrop::Fall, delay);
    setNormalSleep(false);
    _leaving = true;
    _exploded = true;
    stopAllActions();
    // A monitored bubble is the placeholder of a bat flight. The event named after its cell
    // carries no data, which tells the flying bubble in addMonitorCallBack that its target is gone
    // and that it must pick another.
    if (_monitor) {
        _monitor = false;
        getEventDispatcher()->dispatchCustomEvent(std::to_string(_index));
    }
    MBubbleMng::getInstance()->deleteBubbleOf(this);
    StepSchedule::after(this, delay, [](engine::Node* owner) { static_cast<MBubble*>(owner)->toBox2dBubbleCallback(); });
    return dropScore(_colour, delay);
}

float MBubble::dropScore(int colour, float delay) {
    GameModelController* model = GameModelController::getInstance();
    // Colour 0 is worth 50 in the drop total, other colours 20. The level score is raised
    // separately by the drop value of BubbleCore.
    model->addCurDropScore(colour ? 20 : 50);
    model->addScore(BubbleCore::getInstance()->getExplodeScore(ExplodeScoreType_Drop));
    return delay;
}

// Same order of steps as drop, but the level score is not raised and no flight is told about a
// lost cell.
float MBubble::drop_ghost(float delay) {
    if (_waitExplode != 0 || _exploded || _nextIdPending) return delay;
    GameModelController* model = GameModelController::getInstance();
    model->addDropNumStatistics(1.f);
    dropAttachments(AttachDrop::GhostFall, delay);
    setNormalSleep(false);
    _leaving = true;
    _exploded = true;
    stopAllActions();
    MBubbleMng::getInstance()->deleteBubbleOf(this);
    model->addCurDropScore(_colour ? 20 : 50);
    StepSchedule::after(this, delay, [](engine::Node* owner) { static_cast<MBubble*>(owner)->toBox2dBubbleCallback(); });
    return delay;
}

void MBubble::toBox2dBubbleCallback() {
    Box2dEffectsController* physics = Box2dEffectsController::getInstance();
    MGameDropLayer* dropLayer = physics->getGameDropLayer();
    if (engine::Node* target = dropLayer ? dropLayer->getDropLayer() : nullptr) {
        toOtherLayer(target, 0);
        // The shared counter goes down with each falling bubble, so a later one is drawn behind
        // those already falling.
        if (_bubbleSprite) _bubbleSprite->setLocalZOrder(--dropOrder);
        physics->addDropBubble(this);
        return;
    }
    // Without the physics layer the bubble falls through the board's drop layer and leaves.
    MGameLayer* layer = boardLayer();
    if (!layer) return;
    toOtherLayer(layer->getDropLayer(), 0);
    if (_bubbleSprite) _bubbleSprite->setLocalZOrder(--dropOrder);
    const float fall = getDropEffectTime();
    // Moves down by the bubble's height on screen plus 100, so it ends 100 below the lower edge:
    // from 700 it travels 800. The easing makes it start slowly and speed up.
    runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(fall, engine::Vec2(0.f, -getScreenPosition().y - 100.f)), 2.f),
        engine::CallFunc::create([this]() { removeFromParent(); })));
}

// Sends the bubble to another cell by bat. It picks a target, reserves it with a hidden
// placeholder, listens for changes to that cell and starts the flight after delay. When no target
// is acceptable the bubble pops where it is.
void MBubble::drop_attachBat(float delay) {
    if (!TQSceneMng::getInstance()->getGameScene() || _exploded || _waitExplode != 0) return;
    dropAttachments(AttachDrop::BatFlight, delay);
    _exploded = true;
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 target = ScreenRecordController::getInstance()->drawCell(
        RecordDraw_BatCell, [board, this] { return board->dropAttachBubble(_type); });
    // A target in row 1 or above counts as no place, except that a OnePerRow kind may use row 1
    // itself. That exception also holds when the game is already won.
    const bool toRowOne = hasKindTrait(BubbleKindTrait_OnePerRow) && target.y == 1.f;
    if (!toRowOne && (target.y <= 1.f || GameModelController::getInstance()->isGameWin())) {
        if (_monitorIndex != -1) getEventDispatcher()->removeCustomEventListeners(std::to_string(_monitorIndex));
        board->subSumOfBubbles(this);
        // The flag was set above to keep others off the bubble. explode refuses a bubble that
        // carries it, so it is taken back first.
        _exploded = false;
        explode(delay);
        return;
    }
    const int targetIndex = MMap::grid2Index(target);
    if (MBubble* placeholder = MBubble::create(targetIndex, 1)) {
        // The placeholder keeps the target occupied during the flight. It goes in through the
        // replace path, so it is not counted as a bubble of the level.
        board->putBubbleInGrid(placeholder, target, true);
        placeholder->setIsMonitor(true);
        // The user data is the type number stored in the pointer itself. It must be cast back to
        // an integer and not followed.
        placeholder->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(_type)));
        placeholder->setVisible(false);
        // Has to come after putBubbleInGrid, which marks what it places as valid.
        placeholder->setIsValid(false);
    }
    addMonitorCallBack(targetIndex);
    _leaving = true;
    stopAllActions();
    // Clears steps that still wait on the timer node. The flight is scheduled on the same node
    // just below, so the order matters: stopping afterwards would cancel it.
    getTimerNode()->stopAllActions();
    engine::WeakRef<MBubble> self(this);
    afterDelay(getTimerNode(), delay, [self, target]() {
        if (MBubble* b = self.get()) b->attachBatAnim(target, 0.f);
    });
}

// Watches the target cell through an event named after its index. Without data the cell is lost
// and a new target is chosen. With data, three floats give a delay, a column and a row, and the
// flight is turned to that cell.
void MBubble::addMonitorCallBack(int index) {
    _monitorIndex = index;
    engine::WeakRef<MBubble> self(this);
    getEventDispatcher()->addCustomEventListener(std::to_string(index), [self](engine::EventCustom* event) {
        MBubble* b = self.get();
        if (!b) return;
        // Held until the end of the handler, because the steps below may pop the bubble or move it
        // between parents and so drop the last other reference.
        b->retain();
        const int watched = b->_monitorIndex;
        // Removed before a new target is set, otherwise an event for the old cell would still
        // reach this bubble. Removal goes by name and takes all listeners of that cell.
        if (watched != -1) b->getEventDispatcher()->removeCustomEventListeners(std::to_string(watched));
        const auto* data = static_cast<const float*>(event->getUserData());
        if (!data) {
            if (b->hasKindTrait(BubbleKindTrait_CountsAsBuddy))
                MBubbleMng::getInstance()->subNumOfBuddyBubbles();
            // drop_attachBat returns at once for an exploded bubble, and the first call left the
            // flag set.
            b->_exploded = false;
            b->drop_attachBat(0.f);
        } else {
            const engine::Vec2 grid(data[1], data[2]);
            b->_monitorIndex = MMap::grid2Index(grid);
            // Cancels a take-off that is still waiting, so the old target is not flown to after
            // the new one.
            b->getTimerNode()->stopAllActions();
            b->addMonitorCallBack(b->_monitorIndex);
            b->attachBatAnim(grid, data[0]);
        }
        b->release();
    });
}

// One flight: wait, take-off into the top layer, 0.65 s of travel, landing, and return to the
// board. The first and last steps do nothing if the carrying attachment is gone by then.
void MBubble::attachBatAnim(const engine::Vec2& grid, float delay) {
    if (!TQSceneMng::getInstance()->getGameScene()) return;
    stopAllActions();
    engine::WeakRef<MBubble> self(this);
    auto step1 = engine::CallFunc::create([self]() {
        MBubble* b = self.get();
        if (!b || !b->hasAttachTrait(AttachTrait_CarriesOff)) return;
        b->carryAttach(AttachCarry::TakeOff);
        if (MGameLayer* layer = boardLayer()) b->toOtherLayer(layer->getTopLayer(), b->_monitorIndex);
    });
    auto step2 = engine::CallFunc::create([self]() {
        MBubble* b = self.get();
        if (!b) return;
        b->carryAttach(AttachCarry::Landing);
    });
    auto step3 = engine::CallFunc::create([self, grid]() {
        MBubble* b = self.get();
        if (!b || !TQSceneMng::getInstance()->getGameScene() || !b->hasAttachTrait(AttachTrait_CarriesOff)) return;
        b->retain();
        // The bubble becomes an ordinary board member again. The flags and the watch are cleared
        // before it is put into the cell, where it takes the placeholder's seat through the
        // replace path, without being counted a second time.
        b->_exploded = false;
        if (b->_monitorIndex != -1) b->getEventDispatcher()->removeCustomEventListeners(std::to_string(b->_monitorIndex));
        b->_leaving = false;
        const int index = MMap::grid2Index(grid);
        b->backToLayer(index);
        b->setIndex(index);
        MBubbleMng::getInstance()->putBubbleInGrid(b, grid, true);
        // The game can be won while the bubble is in the air. It then pops as soon as it has
        // landed.
        if (GameModelController::getInstance()->isGameWin()) b->explode(0.f);
        b->release();
    });
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), step1,
                                       engine::MoveTo::create(0.65f, MMap::grid2Location(grid)), step2, step3));
}

// Throws the bubble in an arc to a spot near the height of the shooter. There it is collected by a
// bomb skill or bursts. Returns the landing time, or delay when no game scene is up.
float MBubble::dropEffectStart(float delay) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return delay;
    const float w = engine::Director::getInstance()->getWinSize().width;
    const engine::Vec2 from = CoreFunc::getWorldPosition(this);
    LevelRandom* random = LevelRandom::getInstance();
    const float r = random->unit(LevelRandomUse_DropJump);
    // The sideways shift is a share of the screen width around the starting point: on a width of
    // 640, r = 0.75 gives 0.25 * 0.4 * 640 = 64 to the right. The clamp keeps the landing point on
    // the screen.
    const float x = std::clamp(from.x + (r - 0.5f) * 0.4f * w, 0.f, w);
    MShooterLayer* shooter = scene->getShootLayer();
    const float shooterY = shooter && shooter->getShooterUI() ? shooter->getShooterUI()->getShootBubbleWorldPos().y : 0.f;
    const engine::Vec2 target(x, shooterY + static_cast<float>(random->below(LevelRandomUse_DropJump, 101)));
    const float d = target.distance(from);
    // The random part of the height grows with the distance. Below a distance of 20 its bound
    // would be cut to 0, so it is raised to 1.
    const float height = d * 0.35f + static_cast<float>(random->below(
                                         LevelRandomUse_DropJump, std::max(1, static_cast<int>(d * 0.05f))));
    // Longer throws take longer: a distance of 1100 needs 1.13 s.
    const float duration = d / 1100.f + 0.13f;
    engine::WeakRef<MBubble> self(this);
    engine::WeakRef<MNorGameScene> heldScene(scene);
    auto onScene = engine::CallFunc::create([self, heldScene] {
        MBubble* b = self.get();
        MNorGameScene* s = heldScene.get();
        if (b && s) b->toOtherLayer(s, 10002);
    });
    auto land = engine::CallFunc::create([self] {
        MBubble* b = self.get();
        if (!b) return;
        if (SkillsBombCollection::isCollectBubble(b)) {
            if (engine::FiniteTimeAction* collect = SkillsBombCollection::collectBubble(b)) b->runAction(collect);
            return;
        }
        b->dropEffect();
        b->amx_disappear_drop(0.f);
    });
    // The jump is made in the scene's space, where the bubble is by then.
    const engine::Vec2 to = scene->convertToNodeSpace(target);
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), onScene, engine::JumpTo::create(duration, to, height, 1), land}));
    return delay + duration;
}

float MBubble::dropEffectStart_ghost(float delay) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    engine::Node* layer = gameLayer ? gameLayer->getDropLayerByType(4) : nullptr;
    if (!layer) return delay;
    MBubbleMng* board = MBubbleMng::getInstance();
    // The current drop number serves as draw order and is then counted down, so later bubbles lie
    // behind earlier ones.
    toOtherLayer(layer, board->getDropNum());
    board->subDropNum();
    engine::Sprite* shadow = engine::Sprite::create("bf_xiaoqiuyingzi.png");
    if (shadow) {
        shadow->setPosition(engine::Vec2(getPositionX(), 100.f));
        shadow->setScale(0.f);
        layer->addChild(shadow);
    }
    GravityAction* fall =
        GravityAction::createGhost(getPosition(), 130.f, 200.f, 50.f, -500.f, 1500.f, 1.f, shadow);
    LevelRandom* random = LevelRandom::getInstance();
    const float r = random->unit(LevelRandomUse_DropJump);
    float dx = (2.f * r - 1.f) * 220.f;
    // Pushes the shift at least 10 away from zero, so no bubble drops straight down. r = 0.75
    // gives 110 and then 120; r = 0.5 gives 0 and then 10.
    dx += dx >= 0.f ? 10.f : -10.f;
    const float f = std::sqrt(dx * dx + 32400.f);
    const float s = 0.1f + 0.4f * random->unit(LevelRandomUse_DropJump);
    const float m = dx / 50.f >= 2.f ? dx / 50.f : 1.f;
    // Flight time from the straight distance, where 32400 is the square of the 180 downwards. With
    // dx = 120 and s = 0.3, f is about 216, m is 2.4 and t is about 0.58 s.
    const float t = f / 420.f * (s / m + 1.f);
    engine::WeakRef<MBubble> self(this);
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(delay), fall,
         engine::Spawn::create(engine::JumpBy::create(t, engine::Vec2(dx, -180.f), 150.f, 1),
                               engine::ScaleTo::create(t, s + 1.f)),
         engine::CallFunc::create([self] {
             if (MBubble* b = self.get()) {
                 b->dropEffect();
                 b->postNotication();
             }
         })}));
    return delay + t + (fall ? fall->getDuration() : 0.f);
}

// Plays the burst for plain balls with a colour; other kinds and colour 0 show nothing here.
void MBubble::dropExplodeEffect() {
    if (!hasKindTrait(BubbleKindTrait_PlainBall) || !_colour) return;
    AnimationController::getInstance()->playScreenAnimation(CoreFunc::getNormalBubExpCcbName(_colour), "1",
                                                            getScreenPosition(), false);
}

// ---- the settle step and the landing bounce -----------------------------------------------------------

float MBubble::checkWaitState(float delay) {
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    if (_waitExplode == 1) {
        // Must be cleared first, since explode refuses a bubble whose wait state is not 0.
        _waitExplode = 0;
        explode(_waitExplodeSec);
        return 0.f;
    }
    // State 2 comes from putBubbleInGrid, when another bubble took the shot's cell. The cell no
    // longer belongs to the shot, so it fades without a score and is taken off the count by hand.
    if (_waitExplode == 2) {
        amx_disappear(_waitExplodeSec);
        board->subSumOfBubbles(this);
        return 0.f;
    }
    Sound::shared()->playSoundEffect("_fantan.mp3");
    MPlayerData* player = MPlayerData::getInstance();
    // Counts as a miss only while the player may shoot. validate sets the count back to 0 on a
    // match.
    if (player->getIsCanShoot()) player->addLostShootTime();
    getEventDispatcher()->dispatchCustomEvent(CustomEvents::kSumOfBubble);
    if (!_exploded) {
        if (CreateBubbleItem* launch = CreateBubbleItem::loadFromCCBI("ef_bubbleLaunch")) {
            addChild(launch);
            launch->playAnim("1", nullptr, true, delay, false);
        }
    }
    if (_shootComboState == BubbleComboState_None) {
        getEventDispatcher()->dispatchCustomEvent(CustomEvents::kShootFailed);
        return 0.f;
    }
    getEventDispatcher()->dispatchCustomEvent(CustomEvents::kShootSuccessed);
    return 0.f;
}

BubbleArray MBubble::getShootAnimArray() {
    MBubbleMng::getInstance()->clearSelected();
    setSelected(true);
    MBubbleMng* board = MBubbleMng::getInstance();
    BubbleArray out(10);
    MBubble* related[6];
    // The rings hold board bubbles only while nothing runs: no references needed.
    // A bubble is marked as it joins the next ring, so the neighbours of the
    // ring's later bubbles leave it out: each ring lists its bubbles once.
    std::vector<MBubble*> ring, outer;
    for (auto* list : {&ring, &outer}) list->reserve(32);
    for (int i = 0, count = board->relatedOf(this, true, related); i < count; ++i) ring.push_back(related[i]);
    // The tags store how hard each ring is shaken, strongest next to the shot. shootAnim reads
    // them back as lengths.
    constexpr int kTags[] = {12, 9, 6, 3};
    for (const int tag : kTags) {
        for (MBubble* b : ring) {
            b->setSelected(true);
            b->setTag(tag);
            out.pushBack(b);
        }
        // The ring past the last is never shaken: not looked for.
        if (tag == kTags[std::size(kTags) - 1]) break;
        outer.clear();
        for (MBubble* b : ring) {
            for (int i = 0, count = board->relatedOf(b, true, related); i < count; ++i) {
                related[i]->setSelected(true);
                outer.push_back(related[i]);
            }
        }
        ring.swap(outer);
    }
    return out;
}

namespace {
LandingBounce* bounce(const engine::Vec2& v) {
    LandingBounce* b = LandingBounce::create(v);
    b->setTag(5);
    return b;
}
}  // namespace

void MBubble::shootAnim(const BubbleArray& bubbles) {
    const engine::Vec2 from = getPosition();
    for (MBubble* b : bubbles) {
        if (b->isLeaving() || !b->bouncesOnLanding()) continue;
        const engine::Vec2 d = b->getPosition() - from;
        const float distance = std::sqrt(d.x * d.x + d.y * d.y);
        if (distance <= 0.f) continue;
        // The kick points away from the shot and depends on the ring alone, as the distance
        // cancels out. Its length is 0.84 times the tag: about 10.1 for tag 12 and 2.5 for tag 3.
        b->runAction(bounce(d * (0.7f * (2.f * static_cast<float>(b->getTag()) / distance) * 0.6f)));
    }
    // The shot has no direction from itself, so it gets a fixed kick.
    if (TQSceneMng::getInstance()->getGameScene()) runAction(bounce(engine::Vec2(10.f, 10.f)));
}

// Pushes the two nearest rings away from this bubble and back. The first ring moves 15, the second
// 5, and the whole motion takes 0.36 s.
void MBubble::bounceBouble() {
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    setSelected(true);
    BubbleArray rings(10);
    BubbleArray first = getRelatedMBubbles(true, true);
    for (MBubble* b : first) {
        // The ring is fully marked before its neighbours are searched, so a bubble of the first
        // ring does not also turn up in the second and get a second push.
        b->setSelected(true);
        b->setTag(15);
        rings.pushBack(b);
    }
    for (MBubble* inner : first)
        for (MBubble* b : inner->getRelatedMBubbles(true, true)) {
            b->setSelected(true);
            b->setTag(5);
            rings.pushBack(b);
        }
    const engine::Vec2 from = getPosition();
    for (MBubble* b : rings) {
        engine::Vec2 away = b->getPosition() - from;
        const float length = std::sqrt(away.x * away.x + away.y * away.y);
        if (length <= 0.f) continue;
        // Scales the direction to the length held in the tag: (30, 40) has length 50, and tag 15
        // turns it into (9, 12).
        away = away * (static_cast<float>(b->getTag()) / length);
        b->runAction(engine::Sequence::create(engine::MoveBy::create(0.18f, away), engine::MoveBy::create(0.18f, -away)));
    }
}

// A won game drops the whole board. Otherwise the loose bubbles drop first and the end of that
// drop is passed on to the game-over check.
float MBubble::validateDelay() {
    MBubbleMng* board = MBubbleMng::getInstance();
    if (GameModelController::getInstance()->isGameWin()) return board->dropAllBubbles(0.f);
    return GameCenterController::getInstance()->checkGameOver(board->dropBubbles_step(0.f));
}

// ---- screen tests ----------------------------------------------------------------------------------------

namespace {
// Tests the height only, with both edges excluded. extra raises the upper edge, so isViewSizeIn
// still accepts a bubble that shows partly at the top. Without a game scene nothing counts as on
// screen.
bool screenYIn(float y, float extra) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return false;
    return GameCenterController::Origin.y + 30.f < y && y < scene->getAfterSmartScaleContentSize().height + extra;
}
}  // namespace

bool MBubble::isScreenIn() {
    return screenYIn(getScreenPosition().y, 0.f);
}

bool MBubble::isViewSizeIn() {
    return screenYIn(getScreenPosition().y, MMap::GAME_BUBBLE_RADIUS);
}

bool MBubble::isScreenInByGrid(const engine::Vec2& grid) {
    return screenYIn(MMap::grid2ScreenLocation(grid).y, 0.f);
}

bool MBubble::isScreenInByWorldPos(const engine::Vec2& pos) {
    return screenYIn(pos.y, 0.f);
}

// Checks the upper edge alone. On tall layouts half of the extra height is cut off: 1300 with a
// layout of 100 leaves a limit of 1250.
bool MBubble::isIphone6ScreenIn(const engine::Vec2& grid) {
    const engine::Vec2 p = CoreFunc::convertToSmartScaleWolrdSpace(MMap::grid2ScreenLocation(grid));
    const float limit = engine::Director::getInstance()->getWinSize().height -
                        (CoreFunc::isNeedLayout() ? CoreFunc::getLayout() * 0.5f : 0.f);
    return p.y < limit;
}
