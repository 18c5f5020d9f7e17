/*
 * Needs two chains to pop: the first cracks it, the next bursts it. onChainPop hands the chain's
 * running time to changeState, and _goldState alone tells the two hits apart. Delayed steps hold
 * the bubble weakly, since it may be gone before they run.
 */
#include "components/Bubbles/MGoldBubble.h"

#include <new>

#include "CoreFunc.h"
#include "components/Bubbles/KindItemLook.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr KindItemLook kLook{"ball_3k_132", "1"};
}  // namespace

MGoldBubble* MGoldBubble::create(int index) {
    auto* b = new (std::nothrow) MGoldBubble();
    if (!b) return nullptr;
    return engine::finishCreate(b, b->init() && b->initBase(index, BubbleMode_Item, BubType_Gold, 0));
}

bool MGoldBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    // Set before the base call, so that setting the bubble up again makes it whole.
    _goldState = 1;
    if (!MBubble::initBase(index, BubbleMode_Item, BubType_Gold, colour)) return false;
    setKindItemLook(*this, kLook);
    return true;
}

float MGoldBubble::onChainPop(ChainPop& pop) {
    changeState(pop.running);
    // The running time goes back unchanged, so a crack does not lengthen the chain.
    return pop.running;
}

void MGoldBubble::changeState(float delay) {
    if (_goldState != 1) {
        explode(delay);
        return;
    }
    // The state changes now, while the cracked look waits for delay. After changeState(0.3), a
    // call with 0.4 made straight away already finds state 2 and pops the bubble.
    _goldState = 2;
    engine::WeakRef<MGoldBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self] {
            if (MGoldBubble* b = self.get())
                if (CreateBubbleItem* item = b->getItem()) item->playAnim("1_2");
        },
        this, delay);
}

float MGoldBubble::amx_disappear(float delay) {
    // The delay runs as an action on the item node, or on the sprite when there is no item.
    engine::Node* holder = getItemNode() ? getItemNode() : static_cast<engine::Node*>(getBubbleSprite());
    engine::WeakRef<MGoldBubble> self(this);
    const auto gone = [self] {
        if (MGoldBubble* b = self.get()) {
            // Must come before removeFromParent, which may drop the last reference to the bubble.
            b->explodeDelayFinished();
            b->removeFromParent();
        }
    };
    // With no node to run the wait on, the bubble goes at once, yet the answer is still delay.
    if (!holder || delay <= 0.f) {
        gone();
        return delay;
    }
    holder->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create(gone)));
    return delay;
}

void MGoldBubble::explodeEffect() {
    AnimationController::getInstance()->playScreenAnimation("ef_ball_3k_132", "132", getScreenPosition(),
                                                            false);
}

void MGoldBubble::dropExplodeEffect() {
    explodeEffect();
}

void MGoldBubble::playEnterAnim() {
    replayKindItemLook(*this, kLook);
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createGold(const BubbleLoadArgs& args) {
    return MGoldBubble::create(args.index);
}
}  // namespace

REGISTER_BUBBLE_KIND(Gold, {BubType_Gold, "Gold", BubbleKindTrait_None, &createGold})
