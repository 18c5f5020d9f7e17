/*
 * Fires a one-shot dart up the board. startup compares the last strike with the bubble's place to
 * pick the first side, lets pathFrom list the cells crossed, then schedules a pop for each bubble
 * found there at the time hitTime gives. The flight picture, its sounds and the hit effects run
 * separately in the layer, so the pops do not depend on them. Pops and animation must agree on the
 * number of cells.
 */
#include "components/Bubbles/Attach/MAttachDart.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "extesions/CreateBubbleItem.h"
#include "common/support/spine/QCoreSpine.h"
#include "core/board/BubbleCore.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {
// _animTimeMatrix: row n - 1 holds the hit times of n cells.
constexpr float kHitTimes[6][6] = {
    {0.33f},
    {0.33f, 0.46f},
    {0.33f, 0.5f, 0.66f},
    {0.33f, 0.5f, 0.66f, 0.8f},
    {0.33f, 0.5f, 0.66f, 0.8f, 0.9f},
    {0.33f, 0.5f, 0.66f, 0.8f, 0.86f, 0.93f},
};
// Also the size of the table above, so a longer path needs another row and column.
constexpr int kMaxSteps = 6;
}  // namespace

MAttachDart* MAttachDart::create() {
    auto* attach = new (std::nothrow) MAttachDart();
    return attach ? engine::finishCreate(attach, attach->engine::Node::init()) : nullptr;
}

bool MAttachDart::init(int value) {
    _spine = makeSpine("spine_213dart", false);
    if (_spine) {
        addChild(_spine);
        _spine->play("normal", false);
    }
    return true;
}

float MAttachDart::hitTime(int n, int i) {
    // Shorter rows are padded with zeros, so i must stay below n and not merely below six. With n
    // 3 and i 1 the answer is 0.5.
    if (n < 1 || n > kMaxSteps || i < 0 || i >= n) return 0.f;
    return kHitTimes[n - 1][i];
}

std::vector<engine::Vec2> MAttachDart::pathFrom(const engine::Vec2& cell, bool topRightFirst) {
    std::vector<engine::Vec2> cells;
    engine::Vec2 at = cell;
    bool right = topRightFirst;
    for (int step = 0; step < kMaxSteps; ++step) {
        const engine::Vec2 next =
            MMap::gridWithDirection(at, right ? MMapDirection::TopRight : MMapDirection::TopLeft);
        // The path ends at the first cell off the map or with y at 0 or below; nothing beyond it
        // is tried, so the list has no gaps.
        if (next.y <= 0.f || !MMap::isValidGrid(next)) break;
        cells.push_back(next);
        at = next;
        right = !right;
    }
    return cells;
}

float MAttachDart::startup(float start) {
    MBubble* bubble = getMaster();
    if (!bubble) return start;
    const engine::Vec2 from = bubble->getScreenPosition();
    const bool topRightFirst = GameCenterController::getInstance()->getStrikedPos().x < from.x;
    const std::vector<engine::Vec2> cells = pathFrom(bubble->gridLocation(), topRightFirst);
    if (cells.empty()) return start;
    MBubbleMng* board = MBubbleMng::getInstance();
    BubbleArray hit;
    std::vector<bool> holds;
    for (const engine::Vec2& cell : cells) {
        MBubble* b = board->getBubbleWithGrid(cell, false);
        holds.push_back(b != nullptr);
        // Empty cells stay in holds but not in hit, which is why the pop loop below needs its own
        // index, next, into hit.
        if (b) hit.pushBack(b);
    }
    const int n = static_cast<int>(cells.size());
    char fire[32];
    // The animation goes by path length, empty cells included: four cells with one bubble among
    // them still play fire_4.
    std::snprintf(fire, sizeof fire, "fire_%lu", static_cast<unsigned long>(n));
    float length = 0.f;
    engine::Node* layer = layerOf(false);
    if (QCoreSpine* flight = layer ? makeSpine("spine_213dart", false) : nullptr) {
        // The flight goes top-right first as drawn; the skew mirrors it for a path that starts
        // top-left.
        if (!topRightFirst) flight->setRotationSkewY(180.f);
        flight->setPosition(bubble->getPosition());
        layer->addChild(flight);
        flight->setEventCallBack([holds](engine::spine::TrackEntry*, const char* name, const engine::spine::Event*) {
            if (!name || std::strncmp(name, "sound_", 6) != 0) return;
            // The number in the event name counts from 1. Text without a number becomes 0 and is
            // turned away by the range check.
            const int k = std::atoi(name + 6);
            if (k < 1 || k > static_cast<int>(holds.size())) return;
            Sound::shared()->playSoundEffect("sg_a_30.mp3");
            if (holds[static_cast<size_t>(k - 1)]) Sound::shared()->playSoundEffect("sg_210_1.mp3");
        });
        length = flight->getAnimDuration(fire);
        flight->play(fire, false);
        flight->runAction(engine::Sequence::create(engine::DelayTime::create(length), engine::RemoveSelf::create()));
    }
    setVisible(false);
    std::vector<BubColor> colours;
    BubbleCore::getColors(bubble->getBubColor(), colours);
    const int colourIndex = colours.empty() ? 0 : BubbleCore::getInstance()->getColorIndex(colours.front());
    size_t next = 0;
    for (int i = 0; i < n; ++i) {
        if (!holds[static_cast<size_t>(i)]) continue;
        MBubble* target = hit.at(next++);
        // Times keep the cell's place on the path. With start 2, three cells and the middle one
        // empty, the pops come at 2.33 and 2.66.
        const float t = start + hitTime(n, i);
        // Read now, because the bubble may be gone when the effect plays at t.
        const engine::Vec2 where = target->getScreenPosition();
        target->explode(t);
        if (!layer) continue;
        CoreFunc::delayNodeFunction(
            [layer, where, colourIndex] {
                if (CreateBubbleItem* effect =
                        CreateBubbleItem::loadFromCCBI("ef_dart_collition_" + std::to_string(colourIndex))) {
                    effect->setPosition(layer->convertToNodeSpace(where));
                    layer->addChild(effect);
                    effect->playAnim("color_1", nullptr, true);
                }
            },
            layer, t);
    }
    return start + length;
}
