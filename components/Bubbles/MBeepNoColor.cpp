/*
 * Turns a beep bubble into a star bubble of a given colour and pops that star in its place. A
 * strike supplies its own colour through triggleStarBubble, while forceExplode draws one from the
 * screen; both go on to handOver, which puts the star in the cell and removes the beep. When no
 * star can be made, the beep pops by itself. _triggered lets this happen once.
 */
#include "components/Bubbles/MBeepNoColor.h"

#include <new>

#include "CoreFunc.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr const char* kItemFile = "ball_beep_no_color";
}  // namespace

MBeepNoColor* MBeepNoColor::create() {
    auto* b = new (std::nothrow) MBeepNoColor();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// Colours are single bits: colour 4 is bit 2 and gives 1312. A value that is not one of the seven
// bits, such as 0 or 3, falls back to 1310, the same id as colour 1.
int MBeepNoColor::starIdForColour(int colour) {
    for (int bit = 0; bit < 7; ++bit)
        if (colour == (1 << bit)) return 1310 + bit;
    return 1310;
}

bool MBeepNoColor::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    if (!MBubble::initBase(index, mode, type, colour, spriteName)) return false;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI(kItemFile)) {
        item->playAnim("0");
        setItem(item);
    }
    return true;
}

float MBeepNoColor::onStriked(MBubble* shot) {
    if (!shot) return 0.f;
    // The shot is marked effective even if the beep is frozen or already triggered and the call
    // below does nothing.
    shot->setShootComboState(BubbleComboState_Effective);
    return triggleStarBubble(shot->getBubColor(), 0.f);
}

float MBeepNoColor::onAfterExplodeStrike(BubID by) {
    // The strike that thawed the beep does not replace it as well.
    if (_wakeFrame == engine::Director::getInstance()->getTotalFrames()) return 0.f;
    return triggleStarBubble(by.color, 0.f);
}

float MBeepNoColor::forceExplode(float delay) {
    // A beep that has been triggered takes the ordinary forced pop, with no second star.
    if (_triggered) return MBubble::forceExplode(delay);
    _triggered = true;
    if (isAttach(AttachType_Frozen)) return MBubble::forceExplode(0.f);
    // A colour on screen, drawn through the record so that a replay takes the same.
    const int colour = ScreenRecordController::getInstance()->draw(RecordDraw_NormalColor, [] {
        MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
        return loader ? loader->getRandomColorInScreen() : 0;
    });
    // handOver takes the beep off its parent, which may drop the last reference; this one keeps
    // the object alive until the calls here are done.
    retain();
    float end = delay;
    const bool replaced = handOver(colour, delay, end);
    // Replaced, the cell belongs to the star; else the beep pops where it stands.
    if (!replaced) end = MBubble::forceExplode(delay);
    release();
    return end;
}

void MBeepNoColor::wakeupfromFrozen(float) {
    // The frame number lets onAfterExplodeStrike recognise a strike that arrives in the frame of
    // the thaw.
    _wakeFrame = engine::Director::getInstance()->getTotalFrames();
}

MBubble* MBeepNoColor::putStarBubbleInGrid(const engine::Vec2& cell, int colour) {
    MBubLoader* loader = GameCenterController::getInstance()->getBubbleLoader();
    if (!loader) return nullptr;
    BubbleItemId none;
    MBubble* star = loader->matchBubble(starIdForColour(colour), MMap::grid2Index(cell), none);
    // The grid is changed only once the star exists, so a failure leaves the beep in its cell for
    // the caller to pop.
    if (!star) return nullptr;
    star->setShootComboState(BubbleComboState_Effective);
    MBubbleMng::getInstance()->replaceBubbleInGrid(star, cell);
    return star;
}

float MBeepNoColor::triggleStarBubble(int colour, float t) {
    if (isAttach(AttachType_Frozen) || _triggered) return 0.f;
    // Set before anything pops, so a strike that comes back to this beep during the pop answers 0.
    _triggered = true;
    retain();
    float end = 0.f;
    if (!handOver(colour, t, end)) end = explode(t);
    release();
    return end;
}

// Answers whether the star took over. end is written only in that case; otherwise the caller works
// out its own end time.
bool MBeepNoColor::handOver(int colour, float t, float& end) {
    MBubble* star = putStarBubbleInGrid(gridLocation(), colour);
    if (!star) {
        engine::log("beep bubble: no star bubble for level id %d; the beep pops in its place",
                    starIdForColour(colour));
        return false;
    }
    // The beep is marked as popped without running its own explode, as the star's pop stands for
    // it.
    _exploded = true;
    end = star->explode(t);
    if (engine::Node* holder = star->getItemNode()) {
        if (CreateBubbleItem* change = CreateBubbleItem::loadFromCCBI(kItemFile)) {
            change->setPosition(engine::Vec2(0.f, 0.f));
            // The beep's item is laid over the star so that its "change" animation plays there at
            // time t, together with the star's pop. Without an item node or file the replacement
            // still goes ahead.
            holder->addChild(change);
            engine::WeakRef<CreateBubbleItem> held(change);
            CoreFunc::delayNodeFunction(
                [held] {
                    if (CreateBubbleItem* item = held.get()) item->playAnim("change");
                },
                change, t);
        }
    }
    // The beep may have lost its parent already when its cell was replaced.
    if (getParent()) removeFromParent();
    return true;
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBeep(const BubbleLoadArgs& args) {
    return args.setUp(MBeepNoColor::create(), BubbleMode_Item, BubType_Beep, 0);
}
}  // namespace

REGISTER_BUBBLE_KIND(Beep, {BubType_Beep, "Beep", BubbleKindTrait_None, &createBeep})
