/*
 * Sends a star to each matching bubble and times the pops to the landings. A chain only queues the
 * bubble through onChainPop; forceExplode then runs explodeSampleColorBubbles, which plays the
 * opening look and lets callBack choose targets and schedule their pops. The time callBack answers
 * travels back up, setting when the bubble's picture leaves and when its own pop starts. Pictures
 * are optional throughout, so the board changes the same way without them.
 */
#include "components/Bubbles/MStarBubble.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "ccb/QCoreLayer.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Bubbles/MStarBubble2.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "components/ScreenRecord/LevelRandom.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/EffectRandom.h"
#include "engine/base/WeakRef.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr float kStarSpeed = 500.f;
constexpr float kBurst = 0.1f;
}  // namespace

MStarBubble* MStarBubble::create() {
    auto* b = new (std::nothrow) MStarBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

std::string MStarBubble::colourDigit(int colour) {
    const int index = BubbleCore::getInstance()->getColorIndex(colour);
    // A negative index gives an empty string, so timeline names built from it end at the
    // underscore.
    return index < 0 ? std::string() : std::to_string(index);
}

bool MStarBubble::initBase(int index, BubbleMode, BubType, int colour, const char*) {
    const bool ok = MBubble::initBase(index, BubbleMode_Item, BubType_Star, colour);
    if (CreateBubbleItem* item = CreateBubbleItem::loadFromCCBI("ball_106Item")) {
        setItem(item);
        item->playAnim(colourDigit(colour));
    }
    return ok;
}

void MStarBubble::playEnterAnim() {
    if (_item) _item->playAnim(colourDigit(_colour));
}

float MStarBubble::onChainPop(ChainPop& pop) {
    // Queued with the ring's time, while the two flags below mark the bubble as popping and no
    // longer valid at once, before any star flies.
    pop.afterDrops.push_back({this, pop.running, true});  // the turn waits for its stars
    setExplode(true);
    setIsValid(false);
    return pop.running;
}

float MStarBubble::forceExplode(float delay) {
    // The argument is worked out first, so the stars are scheduled before the base pop, which then
    // begins at their end time.
    return MBubble::forceExplode(explodeSampleColorBubbles(delay));
}

float MStarBubble::explodeSampleColorBubbles(float delay) {
    // Without its picture the stars still fly: the rule is the board's.
    if (!_item) return callBack(delay + 0.53333333f);
    if (engine::Node* holder = AnimationController::getInstance()->getAnimationBubbleNode())
        toOtherLayer(holder, 0);
    _item->playAnim("open_" + colourDigit(_colour), nullptr, false, delay);
    const float end = callBack(delay + 0.53333333f);
    engine::WeakRef<MStarBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self]() {
            // Both the bubble and its picture are tested again, as either may have gone by the end
            // time. The bubble leaves its parent only after the "out" look has finished.
            MStarBubble* s = self.get();
            if (!s || !s->_item) return;
            s->_item->playAnim("out_" + colourDigit(s->_colour), [self]() {
                if (MStarBubble* star = self.get()) {
                    star->removeItem();
                    star->removeFromParent();
                }
            });
        },
        getTimerNode(), end);
    return end;
}

float MStarBubble::callBack(float t) {
    MBubbleMng* board = MBubbleMng::getInstance();
    const engine::Vec2 from = getPosition();
    engine::Node* holder = AnimationController::getInstance()->getAnimationBubbleNode();
    std::vector<MBubble*> targets;
    float lastStart = t, lastArrival = t;
    float landed = t;  // when the last star has landed and burst on its target
    // Held in walking order (highest index first) while the stars pop them.
    BubbleArray walk(board->getBubbleMap().size());
    for (auto it = board->getBubbleMap().rbegin(); it != board->getBubbleMap().rend(); ++it)
        if (it->second) walk.pushBack(it->second);
    // A private list is walked because popping a target may change the board's map.
    for (MBubble* b : walk) {
        if (!b || b == this || !b->isUsable() || !containsSameColor(b->getBubColor(), _colour) ||
            b->isSleep() || !b->isSwitchValid())
            continue;
        // Ends the walk instead of skipping: once a matching bubble is off screen, those with a
        // lower index aren't looked at. Bubbles that don't match were passed over before this test
        // and can't end it.
        if (!b->isIphone6ScreenIn()) break;
        // Drawn once per accepted target, after the filters, so the number of level draws equals
        // the number of targets. The flight look further down uses another generator to leave this
        // sequence alone; moving either draw would change the level's later random results.
        const float r = LevelRandom::getInstance()->unit(LevelRandomUse_StarStart);
        const float start = t + 0.4f * r;
        const engine::Vec2 to = b->getPosition();
        const float travel = from.distance(to) / kStarSpeed;
        if (holder) {
            if (QCoreLayer* star = QCoreLayer::Layer("ef_ball_106")) {
                engine::Node* node = engine::Node::create();
                node->setPosition(from);
                // With x before y, atan2 measures clockwise from straight up, as the node's
                // rotation does: a target directly to the right gives 90 degrees.
                node->setRotation(std::atan2(to.x - from.x, to.y - from.y) * 180.f / 3.14159265f);
                node->addChild(star);
                holder->addChild(node);
                engine::WeakRef<QCoreLayer> heldStar(star);
                // After "in", one of its three flight looks: a picture draw, on the effects' generator.
                const std::string look = std::to_string(engine::EffectRandom::getInstance().next() % 3 + 1);
                star->playAnim(
                    "in",
                    [heldStar, look]() {
                        if (QCoreLayer* s = heldStar.get()) s->playAnim(look);
                    },
                    false, start);
                const float boom = star->getAnimTime("boom");
                // The wrapper node does the flying while the star inside plays its looks. It
                // removes itself once "boom" has had its full length, so nothing else has to clean
                // it up.
                node->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(start),
                     engine::EaseSineOut::create(engine::MoveTo::create(travel, to)),
                     engine::DelayTime::create(kBurst), engine::CallFunc::create([heldStar]() {
                         if (QCoreLayer* s = heldStar.get()) s->playAnim("boom");
                     }),
                     engine::DelayTime::create(boom), engine::RemoveSelf::create()}));
            }
        }
        // With t at 0.5, r at 0.5 and a target 250 away, start is 0.7, travel 0.5 and arrival 1.3.
        // It is already counted from the same zero as t.
        float arrival = travel + start + kBurst;
        // Attachments that answer the strike put the pop back by half a second.
        if (b->strikeAttachments(arrival)) arrival += 0.5f;
        AttachBlast shield;
        shield.delay = arrival;
        shield.shield = BlastCover::Breaks;
        AttachBlast ice;
        ice.delay = arrival;
        ice.ice = BlastCover::Holds;
        // The order decides the outcome: a shield that doesn't let the blast pass uses up the
        // star, then a two-colour target handles it by colour, and ice is asked only for the
        // remaining kinds.
        if (b->blastAttachments(shield) != BlastCover::Passes) {
            // The cane breaks in the target's place.
        } else if (auto* two = dynamic_cast<MTwoColorBubble*>(b)) {
            two->explodeByColor(_colour, arrival);
        } else if (b->blastAttachments(ice) != BlastCover::Passes) {
            // An iced target keeps its ice and stays.
        } else {
            b->explode(arrival);
        }
        lastStart = start;
        lastArrival = t + arrival;
        // Keeps the latest landing, whereas lastStart and lastArrival hold the values of the
        // target walked last, which may not be the latest.
        landed = std::max(landed, arrival);
        targets.push_back(b);
    }
    // Runs after every target has been scheduled. A bubble found in the chains of two targets is
    // called once for each.
    for (MBubble* target : targets) {
        for (MBubble* n : board->getChainedBubbles(target->gridLocation(), target->getBubColor()))
            if (isRoundExplodeBubble(n)) n->roundExplode(lastArrival + 0.1f, BubID{BubType_Star, _colour});
    }
    // With nothing to hit there is no flight to wait for, so the answer is t.
    if (targets.empty()) return t;
    // Not before the stars have landed: the turn waits for them.
    return std::max(t + std::max(t, lastStart), landed);
}

void MStarBubble::cache() {
    Sound::shared()->preload("_jian.mp3");
    Sound::shared()->preload("xingxingqiu.mp3");
}

// ---- registration ----------------------------------------------------------------------

namespace {
// Template 106 is the colourless star; any other row of the kind the coloured one.
MBubble* createStar(const BubbleLoadArgs& args) {
    if (args.templateId == BubType_Star)
        return args.setUp(MStarBubble2::create(), BubbleMode_Item, BubType_Star, 0);
    return args.setUp(MStarBubble::create(), BubbleMode_Item, BubType_Star, args.rowColour);
}
}  // namespace

REGISTER_BUBBLE_KIND(Star, {BubType_Star, "Star", BubbleKindTrait_MakesShotWait, &createStar})
