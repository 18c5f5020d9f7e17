#include "components/Bubbles/MBombBubble.h"

#include <algorithm>
#include <deque>
#include <map>
#include <new>
#include <set>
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

float MBombBubble::explodeAround(MBubble* centre, float delay) {
    std::vector<MBubble*> around;
    MBubbleMng::getInstance()->getAroundBubbles(centre->gridLocation(), 1, around);
    float end = delay;
    for (MBubble* b : around) {
        if (b->isExplode() || b->isWaitExplode() != 0) continue;
        if (b->isAttach(AttachType_Switch) && !b->isSwitchOn()) continue;
        if (BubbleKindRegistry::has(b->getBubType(), BubbleKindTrait_StandsBlast)) continue;
        if (b->isAttach(AttachType_Cane)) {
            b->deleteAttach(AttachType_Cane, delay);
            continue;
        }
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
        MBubbleMng* board = MBubbleMng::getInstance();
        std::deque<MBubble*> queue{this};
        std::map<MBubble*, float> delays{{this, 0.f}};
        std::set<MBubble*> visited;
        std::vector<MBombBubble*> group;
        std::vector<MBubble*> around;
        while (!queue.empty()) {
            MBubble* b = queue.front();
            queue.pop_front();
            if (!visited.insert(b).second) continue;
            auto* bomb = b && !b->isSleep() ? dynamic_cast<MBombBubble*>(b) : nullptr;
            if (!bomb) continue;
            bomb->_chainLeader = false;
            group.push_back(bomb);
            const float g = delays[b];
            around.clear();
            board->getAroundBubbles(b->gridLocation(), 1, around);
            for (MBubble* n : around) {
                if (!dynamic_cast<MBombBubble*>(n)) continue;
                delays.emplace(n, g + 0.1f);
                queue.push_back(n);
            }
        }
        // Held while they go off: each pop takes a bomb off the board.
        BubbleArray held(group.size());
        for (MBombBubble* b : group) held.pushBack(b);
        for (MBombBubble* b : group) {
            if (b == this) continue;
            const float d = delays[b];
            end = std::max(end, b->explode(x + d));
            end = std::max(end, explodeAround(b, x + d + 0.1f));
        }
    }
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

REGISTER_BUBBLE_KIND(Bomb, {BubType_Bomb, "Bomb", BubbleKindTrait_MakesShotWait | BubbleKindTrait_StandsBlast,
                            &createBomb})
