/*
 * Pops a coloured bubble and sends a dart up the board after it. explode runs the base pop and
 * then startup, which asks dartCells for the zigzag path, schedules the dart's picture and passes
 * the bubbles found on the path to hitCell. The hits are handed out at once, with their time as an
 * argument, while the pictures wait in delayed callbacks. Those callbacks hold weak references,
 * since the bubble or the layer may be gone when they run. The path depends on the last struck
 * position, so that must be set before the pop.
 */
#include "components/Bubbles/MBoxingBubble.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/Bubbles/MHideBubble.h"
#include "components/Bubbles/MTaichiGeneratorBubble.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/BubbleCore.h"
#include "core/board/BubbleKindRegistry.h"
#include "core/board/MBubLoader.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/WeakRef.h"
#include "extesions/CreateBubbleItem.h"
#include "spine/QCoreSpine.h"

namespace {
std::string skinOf(int colour) {
    switch (colour) {
        case BubColor_Blue:
            return "1";
        case BubColor_Red:
            return "2";
        case BubColor_Yellow:
            return "3";
        case BubColor_Green:
            return "4";
        default:
            return "";
    }
}

// Gives nullptr when there is no game scene or no game layer; startup then skips the pictures but
// still deals the hits.
engine::Node* attachLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getAttachLayer() : nullptr;
}

engine::Vec2 worldOf(const engine::Vec2& cell) {
    engine::Node* bubbles = MBubbleMng::getInstance()->getBubbleLayer();
    const engine::Vec2 at = MMap::grid2Location(cell);
    return bubbles ? bubbles->convertToWorldSpace(at) : at;
}
}  // namespace

MBoxingBubble* MBoxingBubble::create() {
    auto* b = new (std::nothrow) MBoxingBubble();
    return b ? engine::finishCreate(b, b->init()) : nullptr;
}

// The mode passed in is ignored in favour of the spine mode. A skeleton that fails to load still
// answers true and leaves the bubble without a picture, so later uses of getItemSpine test for
// null.
bool MBoxingBubble::initBase(int index, BubbleMode, BubType type, int colour, const char*) {
    if (!MBubble::initBase(index, BubbleMode_Spine, type, colour)) return false;
    if (QCoreSpine* spine = QCoreSpine::createSpineBubble("spine_213dart", 1.f)) {
        spine->setSkin(skinOf(colour));
        setItemSpine(spine);
        spine->playRandom("normal_");
    }
    return true;
}

float MBoxingBubble::explode(float delay) {
    // A second call on a bubble that is popping or waiting to pop answers delay alone and throws
    // no further dart.
    if (isExplode() || isWaitExplode() != 0) return delay;
    const float popped = MBubble::explode(delay);
    return std::max(popped, startup(delay));
}

std::string MBoxingBubble::getEffectStr(int colour) {
    switch (colour) {
        case BubColor_Red:
            return "ef_dart_collition_2";
        case BubColor_Yellow:
            return "ef_dart_collition_3";
        case BubColor_Green:
            return "ef_dart_collition_4";
        case BubColor_Pink:
            return "ef_dart_collition_5";
        default:
            return "ef_dart_collition_1";
    }
}

std::vector<engine::Vec2> MBoxingBubble::dartCells() const {
    const engine::Vec2 struck = GameCenterController::getInstance()->getStrikedPos();
    const engine::Vec2 world = getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    // A shot at x 100 against a bubble at x 200 gives true, so the path starts to the right; equal
    // x starts it to the left.
    bool right = struck.x < world.x;
    std::vector<engine::Vec2> cells;
    engine::Vec2 cell = gridLocation();
    for (int i = 0; i < kMaxCells; ++i) {
        const engine::Vec2 next =
            MMap::gridWithDirection(cell, right ? MMapDirection::TopRight : MMapDirection::TopLeft);
        // Stops before row 0: a bubble in row 3 gets cells in rows 2 and 1, and one in row 1 gets
        // none.
        if (next.y <= 0.f) break;
        cells.push_back(next);
        cell = next;
        right = !right;
    }
    return cells;
}

bool MBoxingBubble::hitCell(MBubble* target, float t, std::vector<MBubble*>& hitGenerators) {
    // Grass is blasted first and on its own, so it is dealt with even when the cover below then
    // stops the hit.
    AttachBlast grass;
    grass.delay = t;
    grass.grass = BlastCover::Clears;
    target->blastAttachments(grass);
    AttachBlast cover;
    cover.delay = t;
    cover.shield = BlastCover::Breaks;
    cover.ice = BlastCover::Breaks;
    cover.switchOff = BlastCover::Breaks;
    // Hits a generator once per dart. Several cells of the path can belong to one generator, and
    // the list shared through startup remembers the heads already struck; a null or other head is
    // ignored.
    const auto hitGenerator = [&](MBubble* head) {
        auto* generator = dynamic_cast<MTaichiGeneratorBubble*>(head);
        if (!generator || std::find(hitGenerators.begin(), hitGenerators.end(), head) != hitGenerators.end())
            return;
        hitGenerators.push_back(head);
        generator->onBeingHit(t);
    };
    // The target's own answer to a dart comes before the general rules; true means the hit is
    // dealt with.
    if (target->takeDartHit(t)) return true;
    // A covered cell stands for the bubble at its head index, so the hit goes to that head and not
    // to the cell's own bubble.
    if (auto* covered = dynamic_cast<MHideBubble*>(target)) {
        hitGenerator(MBubbleMng::getInstance()->getBubbleMap().at(covered->getHeadIndex()));
    } else if (target->getBubType() == BubType_TaichiGenerator) {
        hitGenerator(target);
    } else if (target->blastAttachments(cover) != BlastCover::Passes) {
        // The cover took the hit: the bubble stays, and startup draws no burst for this cell.
        return false;
    } else {
        target->explode(t);
    }
    return true;
}

float MBoxingBubble::startup(float x) {
    _fired = true;
    const std::vector<engine::Vec2> cells = dartCells();
    if (cells.empty()) return x;
    const int n = static_cast<int>(cells.size());
    char animation[16];
    // The number of cells picks the animation: three cells play fire_3.
    std::snprintf(animation, sizeof animation, "fire_%d", n);
    const float length = getItemSpine() ? getItemSpine()->getAnimDuration(animation) : 0.f;
    // Both sides come from gridWithDirection with the same start, so an exact comparison holds.
    // The dart is turned round when its first step goes left.
    const bool mirrored = MMap::gridWithDirection(gridLocation(), MMapDirection::TopLeft) == cells.front();
    engine::Node* layer = attachLayer();
    if (layer) {
        // Colour and position are taken now, because the bubble may be gone by the time the
        // callback runs.
        const int colour = getBubColor();
        const engine::Vec2 world =
            getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
        engine::WeakRef<MBoxingBubble> self(this);
        engine::WeakRef<engine::Node> heldLayer(layer);
        const std::string name = animation;
        CoreFunc::delayNodeFunction(
            [self, heldLayer, colour, world, mirrored, name, n] {
                engine::Node* l = heldLayer.get();
                if (!l) return;
                if (MBoxingBubble* b = self.get()) b->setVisible(false);
                QCoreSpine* dart = QCoreSpine::createSpineBubble("spine_213dart", 1.f);
                if (!dart) return;
                dart->setSkin(std::to_string(colour));
                if (mirrored) dart->setRotationSkewY(180.f);
                dart->setPosition(l->convertToNodeSpace(world));
                l->addChild(dart);
                dart->playSpineAnim(name, nullptr, true);
                dart->setEventCallBack(
                    [n](engine::spine::TrackEntry*, const char* event, const engine::spine::Event*) {
                        // The number after sound_ is checked against the dart's cell count: with n
                        // = 3, sound_2 is heard and sound_5 is dropped.
                        if (!event || std::strncmp(event, "sound_", 6) != 0) return;
                        const int k = std::atoi(event + 6);
                        if (k < 0 || k > n) return;
                        Sound::shared()->playSoundEffect(
                            "sg_boxing_" + std::to_string(std::rand() % 6 + 1) + ".mp3", false, 0);
                    });
            },
            layer, x);
    }
    std::vector<BubColor> colours;
    BubbleCore::getColors(getBubColor(), colours);
    const std::string effect = getEffectStr(colours.empty() ? 0 : colours.front());
    std::vector<MBubble*> hitGenerators;
    MBubbleMng* board = MBubbleMng::getInstance();
    for (int i = 0; i < n; ++i) {
        // With x = 0.5 the third cell is hit at 0.5 + 0.96 = 1.46.
        const float t = x + _animTimeMatrix[i];
        MBubble* target = board->getBubbleWithGrid(cells[static_cast<size_t>(i)], true);
        if (!target || target->isExplode()) continue;
        // hitCell stands first in the test so that the hit happens even without a layer; only the
        // burst needs one.
        if (!hitCell(target, t, hitGenerators) || !layer) continue;
        const engine::Vec2 world = worldOf(cells[static_cast<size_t>(i)]);
        engine::WeakRef<engine::Node> heldLayer(layer);
        CoreFunc::delayNodeFunction(
            [heldLayer, effect, world] {
                engine::Node* l = heldLayer.get();
                if (!l) return;
                if (CreateBubbleItem* burst = CreateBubbleItem::loadFromCCBI(effect)) {
                    burst->setPosition(l->convertToNodeSpace(world));
                    l->addChild(burst);
                    burst->playAnim("color_1", nullptr, true);
                }
            },
            layer, t);
    }
    // An animation of 1 s started at x = 0.5 counts as ended at 1.2.
    return x + 0.7f * length;
}

void MBoxingBubble::changeToFrozen() {
    if (QCoreSpine* spine = getItemSpine()) spine->play("frozen", false);
}

// Resumes with a random normal_ animation, just as initBase starts with one.
void MBoxingBubble::wakeupfromFrozen(float) {
    if (QCoreSpine* spine = getItemSpine()) spine->playRandom("normal_");
}

// ---- registration ----------------------------------------------------------------------

namespace {
MBubble* createBoxing(const BubbleLoadArgs& args) {
    return args.setUp(MBoxingBubble::create(), BubbleMode_Spine, BubType_Boxing, args.colourOrPool());
}
}  // namespace

REGISTER_BUBBLE_KIND(Boxing, {BubType_Boxing, "Boxing", BubbleKindTrait_None, &createBoxing})
