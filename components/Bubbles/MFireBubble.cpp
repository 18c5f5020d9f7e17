/*
 * Pops itself and the two rings of cells around it, one ring after another. A landing shot starts
 * the pop through onStriked, and forceExplode does the blast: it walks the grid outward, collects
 * bubbles with their times, then pops them. The board's selected flags carry the state of that
 * walk, so the flags are cleared first and set on each bubble as it is taken.
 */
#include "components/Bubbles/MFireBubble.h"

#include <algorithm>
#include <new>
#include <vector>

#include "Sound.h"
#include "TQSceneMng.h"
#include "components/Bubbles/KindItemLook.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "extesions/AnimationController.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_109", "normal"};
}  // namespace

MFireBubble* MFireBubble::create(int index) {
    auto* b = new (std::nothrow) MFireBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_Fire, 0));
}

bool MFireBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Fire, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

float MFireBubble::onStriked(MBubble*) {
    return explode(0.01f);
}

void MFireBubble::explodeEffect() {
    AnimationController::getInstance()->playBubbleAnimation("ef_ball_3k_109", "open", getPosition(), false);
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->shakeScreen();
}

void MFireBubble::dropExplodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_109", "open", getScreenPosition(),
                                                            false);
}

float MFireBubble::forceExplode(float delay) {
    setIsValid(true);
    setOpacity(255);
    MBubbleMng* board = MBubbleMng::getInstance();
    board->clearSelected();
    // Read before the base pop, which may take this bubble off the board.
    const engine::Vec2 centre = gridLocation();
    float end = std::max(delay, MBubble::forceExplode(delay));
    // Later rings lead back over this cell; the flag keeps the fire from blasting itself.
    setSelected(true);
    // Ring by ring from the fire's own cell; the outer ring takes sleepers too.
    std::vector<std::pair<MBubble*, float>> blast;
    std::vector<engine::Vec2> ring{centre};
    // The next ring is not freed of duplicates: six cells give 36 entries, the centre and ring 1
    // among them. The selected flag makes a repeated cell harmless.
    for (int r = 0; r < 3; ++r) {
        std::vector<engine::Vec2> next;
        for (const engine::Vec2& cell : ring) {
            if (r > 0 || cell != centre) {
                MBubble* b = board->getBubbleWithGrid(cell, true);
                // A sleeper in ring 1 is passed over unselected, so the last ring can still reach
                // it from a neighbouring cell and take it with the later delay.
                if (b && !b->isSelected() && (r == 2 || !b->isSleep())) {
                    b->setSelected(true);
                    // With delay 0.01, ring 1 pops at about 0.143 and ring 2 at about 0.277.
                    blast.emplace_back(b, delay + animFireTimeList[r]);
                }
            }
            if (r < 2)
                for (int i = 0; i < MMapDirection::Count; ++i)
                    next.push_back(MMap::gridWithDirection(cell, MMapDirection::at(i)));
        }
        ring.swap(next);
    }
    // The list above holds bare pointers; these references keep later bubbles alive while earlier
    // ones pop.
    engine::RefVector<MBubble> held;
    for (auto& [b, at] : blast) held.pushBack(b);
    for (auto& [b, at] : blast) end = std::max(end, b->explode(at));
    Sound::shared()->playSoundEffect("_ba_bomb.mp3");
    return end;
}

MBubble* MFireBubble::copy() {
    // Index -1 keeps the copy from claiming this bubble's cell.
    return MFireBubble::create(-1);
}

void MFireBubble::cache() {
    Sound::shared()->preload("baozha.mp3");
}

void MFireBubble::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createFire(const BubbleLoadArgs& args) {
    return MFireBubble::create(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(Fire, {BubType_Fire, "Fire", BubbleKindTrait_MakesShotWait | BubbleKindTrait_EscapesBog,
                            &createFire})
