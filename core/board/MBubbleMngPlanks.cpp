// Wooden-frame planks of the board manager.
#include <cmath>
#include <set>

#include "TQSceneMng.h"
#include "components/Bubbles/MWoodenFrameBubble.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "extesions/AnimationController.h"
#include "extesions/CreateBubbleItem.h"

namespace {
constexpr float kPi = 3.14159f;

// Keys stay distinct only while rows lie in 0 to 999: column 3, row 12 gives 3012.
int cellKey(const engine::Vec2& cell) {
    return static_cast<int>(cell.x) * 1000 + static_cast<int>(cell.y);
}

// The plank's angle on screen, in degrees, from A to B.
float plankRotation(float ax, float ay, float bx, float by) {
    // Swapping the ends leaves the quotient unchanged, so the angle stays within -90 to 90
    // whichever end is A: (0,0) to (10,10) gives -45.
    return -std::atan((ay - by) / (ax - bx)) * 180.f / kPi;
}
}  // namespace

// Collects the frames and their cells first, then the touching pairs, then builds one plank per
// pair, so a frame can be matched with a neighbour that comes later in the map.
void MBubbleMng::initWoodenFrame() {
    std::vector<MWoodenFrameBubble*> frames;
    std::set<int> keys;
    for (const auto& entry : _bubbleMap) {
        auto* frame = dynamic_cast<MWoodenFrameBubble*>(entry.second);
        // A frame with this trait also stays out of keys, so no neighbour gets a plank to it.
        if (!frame || frame->hasAttachTrait(AttachTrait_Toggles)) continue;
        frames.push_back(frame);
        keys.insert(cellKey(MMap::index2Grid(entry.first)));
    }
    // Each touching pair once: the smaller index high, the larger low.
    std::set<int> pairs;
    for (MWoodenFrameBubble* frame : frames) {
        const int index = frame->getIndex();
        const engine::Vec2 cell = MMap::index2Grid(index);
        for (int i = 0; i < MMapDirection::Count; ++i) {
            const engine::Vec2 next = MMap::gridWithDirection(cell, MMapDirection::at(i));
            const int nextIndex = MMap::grid2Index(next);
            if (nextIndex < 0 || !keys.count(cellKey(next))) continue;
            // Both ends meet the pair, and the set drops the second: cells 5 and 16 give 327696
            // either way. Indices must fit in 16 bits for the unpacking below.
            pairs.insert((std::min(index, nextIndex) << 16) | std::max(index, nextIndex));
        }
    }
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    engine::Node* itemLayer = gameLayer ? gameLayer->getItemLayer() : nullptr;
    for (int pair : pairs) {
        auto* a = dynamic_cast<MWoodenFrameBubble*>(_bubbleMap.at(pair >> 16));
        auto* b = dynamic_cast<MWoodenFrameBubble*>(_bubbleMap.at(pair & 0xffff));
        if (!a || !b) continue;
        CreateBubbleItem* plank = CreateBubbleItem::loadFromCCBI("ball_178Item_1");
        // Skipping before the record is stored leaves no gap in the numbering.
        if (!plank) continue;
        if (itemLayer) itemLayer->addChild(plank);
        auto record = std::make_unique<MWoodenPlank>();
        const engine::Vec2 pa = a->getPosition(), pb = b->getPosition();
        record->ax = pa.x;
        record->ay = pa.y;
        record->bx = pb.x;
        record->by = pb.y;
        plank->setPosition(engine::Vec2((pa.x + pb.x) / 2.f, (pa.y + pb.y) / 2.f));
        plank->setRotation(plankRotation(pa.x, pa.y, pb.x, pb.y));
        // Ends one tile width apart keep scale 1; farther ones stretch the plank.
        plank->setScaleX(pa.distance(pb) / MMap::TileSize.width);
        record->node = plank;
        _planks.push_back(std::move(record));
        // The number is the slot in _planks, and both frames keep it to name their shared plank; 1
        // marks the A end, 2 the B end.
        const int number = static_cast<int>(_planks.size()) - 1;
        a->addWoodenFrame(number, 1);
        b->addWoodenFrame(number, 2);
    }
}

// Gives null for a number out of range or a destroyed plank. The manager keeps ownership, so the
// pointer is good only until destroyWoodenFrame takes that number.
const MWoodenPlank* MBubbleMng::getWoodenFrame(int number) const {
    if (number < 0 || static_cast<size_t>(number) >= _planks.size()) return nullptr;
    return _planks[static_cast<size_t>(number)].get();
}

void MBubbleMng::destroyWoodenFrame(int number) {
    if (number < 0 || static_cast<size_t>(number) >= _planks.size()) return;
    // Moving the record out empties the slot but keeps it, so other numbers stay valid and a
    // second call for this one stops at the null check.
    std::unique_ptr<MWoodenPlank> record = std::move(_planks[static_cast<size_t>(number)]);
    if (!record) return;
    // Worked out from the stored ends in case the node is already gone.
    float r = plankRotation(record->ax, record->ay, record->bx, record->by);
    if (engine::Node* node = record->node.get()) {
        r = node->getRotation();
        node->removeFromParent();
    }
    // The slope picks the sequence: 20 is still "1", 45 gives "2", -45 gives "3".
    const char* sequence = std::fabs(r) <= 20.f ? "1" : (r > 20.f ? "2" : "3");
    const engine::Vec2 middle((record->ax + record->bx) / 2.f, (record->ay + record->by) / 2.f);
    AnimationController::getInstance()->playScreenAnimation("ef_ball_178_1", sequence,
                                                            middle + getBubbleLayerPosition(), false);
}
