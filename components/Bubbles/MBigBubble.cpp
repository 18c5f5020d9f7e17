/*
 * Spreads one bubble over three grid cells and makes them act as one. initBase fixes the cell
 * count, then initAroundBubble3 fills _cells and puts a hidden bubble into each lower cell of the
 * level being loaded. The neighbour, visibility and removal methods all read that list, so before
 * it is filled they find no cells. The drop and pop overrides clear the covered cells first and
 * leave the head to MBubble.
 */
#include "components/Bubbles/MBigBubble.h"

#include <new>
#include <string>

#include "CoreFunc.h"
#include "components/Bubbles/MHideBubble.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/base/WeakRef.h"

namespace {
constexpr int kCellCount = 3;
// With this count setPosition leaves the pictures centred on the node instead of lowering them.
constexpr int kRingCellCount = 7;
}  // namespace

MBigBubble* MBigBubble::create() {
    auto* b = new (std::nothrow) MBigBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

bool MBigBubble::initBase(int index, BubbleMode mode, BubType type, int colour, const char* spriteName) {
    _cellCount = kCellCount;
    return MBubble::initBase(index, mode, type, colour, spriteName);
}

// Rows hold 11 cells and odd rows sit half a cell aside. Index 24 is in row 2 (even) and covers 35
// and 36; index 13 is in row 1 (odd) and covers 23 and 24.
std::pair<int, int> MBigBubble::coveredCellsOf(int index) {
    const int row = index / 11;
    return row % 2 == 0 ? std::make_pair(index + 11, index + 12) : std::make_pair(index + 10, index + 11);
}

// Needs initBase first: the loop runs up to _cellCount, which is 0 until then, and no hidden
// bubble would be placed.
void MBigBubble::initAroundBubble3(int index) {
    const auto [left, right] = coveredCellsOf(index);
    _cells = {{0, index}, {1, left}, {2, right}};
    // A web's neighbour test reads the cells: the anchor walk reads them.
    AnchorWrites::note();
    MBubLoader* loader = MBubLoader::loading();
    CustomMap<int, MBubble>* map = loader ? loader->getBubbleMap() : nullptr;
    for (int position = 1; position < _cellCount; ++position) {
        const int cell = _cells[position];
        MHideBubble* hidden = MHideBubble::create();
        if (!hidden || !hidden->init(cell, index)) continue;
        if (!map) continue;
        // An earlier hidden bubble is replaced silently; any other kind is logged, because the
        // level then loses a bubble.
        if (MBubble* earlier = map->at(cell); earlier && earlier->getBubType() != BubType_Hide)
            engine::log("level file: the entry at cell %d lies under the multi-cell bubble at %d; dropped", cell,
                        index);
        map->insert(cell, hidden);
    }
}

void MBigBubble::removeOtherBigBubble() {
    MBubbleMng* board = MBubbleMng::getInstance();
    // Starts at 1, so the head stays for the base call that follows in drop, drop_ghost and
    // forceExplode.
    for (int position = 1; position < _cellCount; ++position) {
        auto it = _cells.find(position);
        if (it != _cells.end()) board->deleteBubbleWithLayer(MMap::index2Grid(it->second));
    }
}

// The map iterates by position, which is what puts the head (position 0) first.
std::vector<int> MBigBubble::getHiddleBubbles() const {
    std::vector<int> out;
    for (const auto& entry : _cells) out.push_back(entry.second);
    return out;
}

BubbleArray MBigBubble::getRelatedMBubbles(bool anyColour, bool) {
    BubbleArray out(12);
    MBubbleMng* board = MBubbleMng::getInstance();
    const std::vector<int> own = getHiddleBubbles();
    const auto isOwn = [&own](int index) { return std::find(own.begin(), own.end(), index) != own.end(); };
    for (int cell : own) {
        for (int i = 0; i < MMapDirection::Count; ++i) {
            const engine::Vec2 grid = MMap::gridWithDirection(MMap::index2Grid(cell), MMapDirection::at(i));
            MBubble* b = board->getBubbleWithGrid(grid, true);
            // The three cells touch each other and share neighbours: isOwn drops a step from one
            // own cell to another, and contains keeps a shared neighbour from being listed twice.
            if (!b || !b->isValid() || b->isSelected() || isOwn(MMap::grid2Index(grid)) || out.contains(b)) continue;
            if (!anyColour && !b->isChained(_colour)) continue;
            out.pushBack(b);
        }
    }
    return out;
}

// A cell without a bubble makes the answer true whatever the rectangle is; false needs every
// listed cell present and outside it.
bool MBigBubble::intersectsTest(const engine::Rect& rect) {
    MBubbleMng* board = MBubbleMng::getInstance();
    bool everyCell = true;
    for (int cell : getHiddleBubbles()) {
        MBubble* b = board->getBubbleWithGrid(MMap::index2Grid(cell), true);
        if (!b) {
            everyCell = false;
            continue;
        }
        // The head must go to the base test, as the virtual call would come back here without end.
        if (b == this ? MBubble::intersectsTest(rect) : b->intersectsTest(rect)) return true;
    }
    return !everyCell;
}

void MBigBubble::setPosition(const engine::Vec2& position) {
    if (_cellCount == kRingCellCount) {
        MBubble::setPosition(position);
    } else if (_cellCount == kCellCount) {
        // The base call places the pictures a radius lower, then the plain node call puts the node
        // itself back on the head cell; the reverse order would leave the node low. Before
        // initBase the count is 0 and nothing moves.
        MBubble::setPosition(engine::Vec2(position.x, position.y - MMap::GAME_BUBBLE_RADIUS));
        engine::Node::setPosition(position);
    }
}

float MBigBubble::drop(float delay) {
    removeOtherBigBubble();
    return MBubble::drop(delay);
}

float MBigBubble::drop_ghost(float delay) {
    removeOtherBigBubble();
    return MBubble::drop_ghost(delay);
}

float MBigBubble::forceExplode(float delay) {
    removeOtherBigBubble();
    return MBubble::forceExplode(delay);
}

float MBigBubble::amx_disappear(float delay) {
    engine::Node* runner = _bubbleSprite;
    if (_item && _itemNode) {
        if (_bubbleSprite) _bubbleSprite->setVisible(false);
        runner = _itemNode;
    }
    if (!runner) runner = getTimerNode();
    engine::WeakRef<MBubble> self(this);
    CoreFunc::delayNodeFunction(
        [self, runner] {
            if (MBubble* b = self.get()) b->explodeDelayFinished();
            CoreFunc::delayNodeFunction(
                [self] {
                    if (MBubble* b = self.get()) b->removeFromParent();
                },
                runner, 0.1f);
        },
        runner, delay > 0.f ? delay : 0.f);
    return delay;
}

// For n = 3 the frame is "bubbles_ball_1003_1.png". Only direct child sprites change, and an
// unknown frame changes nothing.
void MBigBubble::changeSpriteFrame(engine::Node* node, int n) {
    if (!node) return;
    const std::string name = "bubbles_ball_100" + std::to_string(n) + "_1.png";
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return;
    for (engine::Node* child : node->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setSpriteFrame(frame);
}
