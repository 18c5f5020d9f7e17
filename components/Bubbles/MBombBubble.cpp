/*
 * Pops a bomb together with the awake bombs linked to it by touch, and blasts the cells around
 * each. The first bomb to explode gathers the group by breadth-first search, takes the leader mark
 * from its members and calls explode on them with growing delays; without the mark those calls
 * skip the search. explodeAround pops the neighbours that no trait, attachment or earlier pop
 * holds back.
 */
#include "components/Bubbles/MBombBubble.h"

#include <algorithm>
#include <new>
#include <vector>

#include "components/Statistics/ElementStatistics.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

MBombBubble* MBombBubble::create() {
    auto* b = new (std::nothrow) MBombBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// Each successful set-up counts one more bomb in the statistics, including those made by copy.
bool MBombBubble::initBase(int index, BubbleMode, BubType, int colour, const char* spriteName) {
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Bomb, colour, spriteName)) return false;
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_3k_111_1")) {
        item->playAnimInRange("normal_");
        setItem(item);
    }
    ElementStatistics::getInstance()->alterGetBombNum(1);
    return true;
}

void MBombBubble::playEnterAnim() {
    if (CreateBubbleItem* item = getItem()) item->playAnimInRange("normal_");
}

MBubble* MBombBubble::copy() {
    MBombBubble* b = MBombBubble::create();
    if (b && !b->initBase(getIndex(), BubbleMode_Item, BubType_Bomb, 0)) return nullptr;
    return b;
}

namespace {
// The six bubbles around a cell, into out (reused: a shot's blasts make many calls).
std::vector<MBubble*>& aroundOf(MBubble* b, std::vector<MBubble*>& out) {
    out.clear();
    MBubbleMng::getInstance()->getAroundBubbles(b->gridLocation(), 1, out);
    return out;
}
MBombBubble* asBomb(MBubble* b) {
    return b && b->getBubType() == BubType_Bomb ? static_cast<MBombBubble*>(b) : nullptr;
}
}  // namespace

float MBombBubble::explodeAround(MBubble* centre, float delay) {
    std::vector<MBubble*> around;
    around.reserve(6);
    aroundOf(centre, around);
    float end = delay;
    for (MBubble* b : around) {
        // Blasts of one group overlap; a bubble already popping from an earlier blast is not
        // popped again.
        if (b->isExplode() || b->isWaitExplode() != 0) continue;
        if (!b->isSwitchValid()) continue;
        // Bombs carry this trait too, so a blast does not set off a neighbouring bomb; linked
        // bombs go off through the group in explode.
        if (BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_StandsBlast)) continue;
        AttachBlast blast;
        blast.delay = delay;
        blast.shield = BlastCover::Breaks;
        // The attachments take the blast first, and any answer but Passes leaves the bubble itself
        // standing.
        if (b->blastAttachments(blast) != BlastCover::Passes) continue;
        end = std::max(end, b->explode(delay));
    }
    return end;
}

float MBombBubble::explode(float x) {
    // A bomb pops once: a second call blasts nothing again.
    if (isExplode() || isWaitExplode() != 0) return x;
    float end = x;
    if (_chainLeader) {
        // The group: every bomb reached through touching bombs, by BFS steps of 0.1 s.
        // The queue holds each bomb once per neighbour that reached it; a bomb's
        // delay is set by the first.
        std::vector<MBombBubble*> queue{this}, group;
        std::vector<MBubble*> around;
        around.reserve(6);
        _groupDelay = 0.f;
        _groupSeen = true;
        // Runs by index because the queue grows inside the loop, which could invalidate iterators.
        for (size_t next = 0; next < queue.size(); ++next) {
            MBombBubble* b = queue[next];
            if (b->_groupVisited) continue;
            b->_groupVisited = true;
            // A sleeping bomb neither joins the group nor passes the search on to its neighbours.
            if (b->isSleep()) continue;
            // Cleared before the group goes off, so that explode on a member does not start
            // another search.
            b->_chainLeader = false;
            group.push_back(b);
            for (MBubble* n : aroundOf(b, around)) {
                MBombBubble* bomb = asBomb(n);
                if (!bomb) continue;
                if (!bomb->_groupSeen) {
                    bomb->_groupSeen = true;
                    // For touching bombs A, B and C in a line with A struck at x = 1.0, B gets 0.1
                    // and C 0.2. A, B and C then pop at 1.0, 1.1 and 1.2, each blasting its
                    // neighbours 0.1 later.
                    bomb->_groupDelay = b->_groupDelay + 0.1f;
                }
                queue.push_back(bomb);
            }
        }
        // Resets by queue, not by group, since sleeping bombs were marked too and would be missed
        // in the next search.
        for (MBombBubble* b : queue) b->_groupSeen = b->_groupVisited = false;
        // Held while they go off: each pop takes a bomb off the board.
        BubbleArray held(group.size());
        for (MBombBubble* b : group) held.pushBack(b);
        for (MBombBubble* b : group) {
            // This bomb pops last in the code, though earliest in time, through the base call
            // below.
            if (b == this) continue;
            const float d = b->_groupDelay;
            end = std::max(end, b->explode(x + d));
            end = std::max(end, explodeAround(b, x + d + 0.1f));
        }
    }
    // Tested before the base pop, while the bomb still has the state it was struck in.
    if (isUsable()) ElementStatistics::getInstance()->alterUseBombNum(1);
    end = std::max(end, MBubble::explode(x));
    return std::max(end, explodeAround(this, x + 0.1f));
}

void MBombBubble::explodeEffect() {
    AnimationController::getInstance()->playTopScreenAnimation("ef_ball_3k_111_1", "open", getScreenPosition());
}

void MBombBubble::dropExplodeEffect() {
    explodeEffect();
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBomb(const BubbleLoadArgs& args) {
    return args.setUp(MBombBubble::create(), BubbleMode_Item, BubType_Bomb, 0);
}
}  // namespace

// EscapesBog is the trait MBogBubble::allowSwallow tests, so a hungry bog leaves a bomb shot
// alone.
REGISTER_BUBBLE_KIND(Bomb, {BubType_Bomb, "Bomb",
                            BubbleKindTrait_MakesShotWait | BubbleKindTrait_StandsBlast |
                                BubbleKindTrait_EscapesBog | BubbleKindTrait_ShownByCollectTip,
                            &createBomb})
