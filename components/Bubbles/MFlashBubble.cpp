/*
 * Clears the flash's whole row once it goes off. A landing shot only withdraws it from the match
 * in onStriked; onAfterExplodeStrike then sets it off through explode, and forceExplode gathers
 * the row and hits each bubble in it. Attachments are asked before each pop, and a shield that
 * takes the hit ends the call early. The item's look follows the ice, and _wokenFrame lets the
 * strike step know of a thaw in the same frame.
 */
#include "components/Bubbles/MFlashBubble.h"

#include <algorithm>
#include <new>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "StepSchedule.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Director.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

MFlashBubble* MFlashBubble::create() {
    auto* b = new (std::nothrow) MFlashBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MFlashBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Flash, colour, spriteName)) return false;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_101Item")) {
        item->playAnim("normal");
        setItem(item);
    }
    // Reached only when the base set-up worked, item or no item. Copies count as well, since copy
    // comes through here.
    ElementStatistics::getInstance()->alterGetFlashNum(1);
    return true;
}

MBubble* MFlashBubble::copy() {
    MFlashBubble* b = MFlashBubble::create();
    // create runs only init, so the copy needs its kind set here; index -1 gives it no cell.
    if (b && !b->initBase(-1, BubbleMode_Item, BubType_Flash, 0)) return nullptr;
    return b;
}

void MFlashBubble::cache() {
    AnimationController::getInstance()->cacheAnimation("ef_ball_101");
}

// ---- looks ---------------------------------------------------------------------------------------

void MFlashBubble::playLook(const char* sequence, float delay) {
    CreateBubbleItem* item = getItem();
    if (!item) return;
    if (delay <= 0.f) {
        item->playAnim(sequence);
        return;
    }
    // The item may be gone when the timer fires, so it is held weakly. The sequence is kept as a
    // bare pointer: pass string literals, or text that outlives the delay.
    engine::WeakRef<CreateBubbleItem> held(item);
    StepSchedule::after(getTimerNode(), delay, [held, sequence]() {
        if (CreateBubbleItem* i = held.get()) i->playAnim(sequence);
    });
}

void MFlashBubble::playEnterAnim() {
    playLook(isAttach(AttachType_Frozen) ? "normal1" : "normal");
}

void MFlashBubble::changeToFrozen() {
    playLook("normal1");
}

void MFlashBubble::onAfterSetAttach(AttachType) {
    playLook("normal1");
}

void MFlashBubble::wakeupfromFrozen(float delay) {
    // Stamped at once, even when the look changes later, because onAfterExplodeStrike compares it
    // within the same frame.
    _wokenFrame = engine::Director::getInstance()->getTotalFrames();
    playLook("normal", delay);
}

float MFlashBubble::openTime() {
    CreateBubbleItem* item = getItem();
    // Without an item the wait is 0 and the row is hit that much sooner.
    return item ? item->getAnimTime("open") : 0.f;
}

// ---- set off -------------------------------------------------------------------------------------

namespace {
// The hit a shield (the cane, else the web) takes in the flash's place.
AttachBlast shieldHit(float delay) {
    AttachBlast hit;
    hit.delay = delay;
    hit.shield = BlastCover::Breaks;
    hit.web = BlastCover::Breaks;
    return hit;
}
}  // namespace

bool MFlashBubble::shieldTakesHit(float delay) {
    return blastAttachments(shieldHit(delay)) != BlastCover::Passes;
}

float MFlashBubble::onStriked(MBubble*) {
    // Nothing pops here. A covered flash stays in the match, a bare one is withdrawn, and
    // onAfterExplodeStrike decides whether it goes off or comes back.
    if (blastAnswerOfAttachments(shieldHit(0.f)) == BlastCover::Passes) withdrawFromMatch();
    return 0.f;
}

float MFlashBubble::onAfterExplodeStrike(BubID) {
    // The cane is tried alone and first: when it takes the hit, the web is not touched and the
    // flash stays.
    AttachBlast cane;
    cane.shield = BlastCover::Breaks;
    if (blastAttachments(cane) != BlastCover::Passes) return 0.f;
    AttachBlast web;
    web.web = BlastCover::Breaks;
    blastAttachments(web);
    // Freed from ice in this very frame: it stays, back in play (not left withdrawn).
    if (_wokenFrame == engine::Director::getInstance()->getTotalFrames()) {
        if (isWithdrawn()) restoreWithdrawn();
        return 0.f;
    }
    setExplode(false);
    setIsValid(true);
    explode(openTime());
    // A fixed answer: the end time that explode returns is not passed on.
    return 0.6333333f;
}

float MFlashBubble::explode(float delay) {
    // Asked before the count, so that a hit taken by a shield is not counted as a used flash.
    if (shieldTakesHit(delay)) return 0.f;
    if (isUsable()) ElementStatistics::getInstance()->alterUseFlashNum(1);
    return MBubble::explode(delay);
}

float MFlashBubble::forceExplode(float t) {
    // Asked again because forceExplode can be called directly, without going through explode.
    if (shieldTakesHit(t)) return 0.f;
    GameModelController::getInstance()->addEliminateNumStatistics(1.f);
    const float d = openTime();
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    // Marks the flash itself, so that the row walk below does not take it.
    setSelected(true);
    // The row, from the flash out to the left, then out to the right.
    const int index = getIndex();
    std::vector<MBubble*> taken;
    // A flash with no cell, such as a fresh copy at -1, has no row and pops alone.
    if (index >= 0) {
        // Cells are numbered row by row, 11 to a row: index 38 is column 5 of row 3.
        const int x = index % 11, y = index / 11;
        const auto take = [&](int column) {
            MBubble* b = board->getBubbleWithGrid(
                engine::Vec2(static_cast<float>(column), static_cast<float>(y)), false);
            // Besides empty, invalid and sleeping cells this drops those already taken, which
            // matters because both loops below start at column x.
            if (!b || !b->isValid() || b->isSelected() || b->isSleep()) return;
            b->setSelected(true);
            b->setTempExplodeTime(0.f);
            taken.push_back(b);
        };
        // The order decides which cell of a big bubble is met first: from column 5 it runs 5 to 0,
        // then 5 to 10.
        for (int c = x; c >= 0; --c) take(c);
        for (int c = x; c <= 10; ++c) take(c);
    }
    // T is when the row is hit, E the latest end so far. With t 0 and d 0.5, the flash pops at 0.5
    // and the row is hit at about 0.867.
    const float T = t + d + 0.36666666666666664f;
    float E = t + d;
    std::vector<MBubble*> heads;
    const auto wasHit = [&heads](MBubble* b) { return std::find(heads.begin(), heads.end(), b) != heads.end(); };
    // Held while they are hit: a pop may take a bubble off the board.
    BubbleArray held(taken.size());
    for (MBubble* b : taken) held.pushBack(b);
    for (MBubble* b : taken) {
        // -1 means no end of its own; the maximum below then falls back to T.
        float end = -1.f;
        AttachBlast blast;
        blast.delay = T;
        blast.shield = BlastCover::Breaks;
        blast.ice = BlastCover::Breaks;
        blast.switchOff = BlastCover::Holds;
        // The cases are tried in order and the first that fits is the only one to run, so covers
        // come before the switch, the head and the bubble's own reaction.
        if (b->blastAttachments(blast) != BlastCover::Passes) {
            // A cover took the hit, or the switch is off.
        } else if (b->isSwitchOn()) {
            end = b->explode(T);
        } else if (MBubble* head = b->getStrikeHead()) {
            // A big bubble is hit once, through whichever of its cells comes first.
            if (!wasHit(head)) {
                heads.push_back(head);
                // The head's own end is not added to E; the hit counts only up to T.
                float ignored = 0.f;
                if (!head->onEffectHit(T, ignored)) head->explode(T);
            }
        } else if (float kindEnd = 0.f; !wasHit(b) && b->onEffectHit(T, kindEnd)) {
            // Remembered too, so that another cell of the row naming this bubble as its head does
            // not hit it a second time.
            heads.push_back(b);
            if (kindEnd > 0.f) end = kindEnd;
        } else if (!wasHit(b) && b->getStrikeResistance() == StrikeResistance_None) {
            end = b->explode(T);
        }
        E = std::max({E, T, end});
    }
    // The base version is named so that only the flash pops, without running the row again. It
    // goes at t + d, ahead of the row's hits at T.
    MBubble::forceExplode(t + d);
    return E;
}

// ---- effects and the drop ---------------------------------------------------------------------------

void MFlashBubble::playOpenEffect(engine::Node* holder) {
    if (holder) {
        if (CreateBubbleItem* effect = CreateBubbleItem::loadFromCCBI("ef_ball_101")) {
            effect->setPosition(getPosition());
            holder->addChild(effect);
            effect->playAnim("open", nullptr, true);
        }
    }
    // The interval check keeps several flashes going off together from piling up the same sound.
    if (CoreFunc::isIntervalTimeFinished("_flash.mp3", 100)) Sound::shared()->playSoundEffect("_flash.mp3");
}

void MFlashBubble::explodeEffect() {
    playOpenEffect(AnimationController::getInstance()->getAnimationBubbleNode());
}

void MFlashBubble::dropExplodeEffect() {
    playOpenEffect(AnimationController::getInstance()->getAnimationNode());
}

float MFlashBubble::drop(float delay) {
    GameModelController::getInstance()->setBubFlashDropped(true);
    return MBubble::drop(delay);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createFlash(const BubbleLoadArgs& args) {
    return args.setUp(MFlashBubble::create(), BubbleMode_Item, BubType_Flash, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Flash,
                     {BubType_Flash, "Flash",
                      BubbleKindTrait_TurnsAwayOppositeGreed | BubbleKindTrait_OnePerRow, &createFlash})
