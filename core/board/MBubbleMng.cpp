/*
 * Keeps the board of the running level: which bubble holds which cell, how many count towards the
 * goal, how far the rows reach and where the layer stands. A level is set up by one of the
 * configUI methods, which fill the map, measure the rows and start the opening camera move;
 * afterConfigUI then wakes the bubbles. During play, bubbles enter through the put and replace
 * methods and leave through the delete methods, which keep the counters in step with the map.
 * Searches share one selection mark per bubble, so it has to be cleared before a new search
 * starts.
 */
#include "core/board/MBubbleMng.h"

#include <cmath>
#include <cstdlib>

#include "CoreFunc.h"
#include "SingletonRegistry.h"
#include "TQSceneMng.h"
#include "components/Bubbles/Attach/MBubbleAttach.h"
#include "components/Bubbles/MRotMouseBubble.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/GhostNode.h"
#include "core/board/MMap.h"
#include "core/gamedata/LevelGameMode.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/2d/Node.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"

namespace {
// Hands out the pointer by reference, so getInstance and resetForTest work on the same slot and
// the next getInstance after a reset builds a new object.
MBubbleMng*& instanceSlot() {
    static MBubbleMng* instance = nullptr;
    return instance;
}
// Start values turned the wrong way round on purpose: the first row measured is below one and
// above the other and so replaces both.
constexpr float kNoMinLine = 10000.f;
constexpr float kNoMaxLine = -10000.f;
}  // namespace

MBubbleMng* MBubbleMng::getInstance() {
    MBubbleMng*& slot = instanceSlot();
    if (!slot) {
        slot = new MBubbleMng();
        slot->reset();
        REGISTER_SINGLETON_RESET(MBubbleMng);
    }
    return slot;
}

void MBubbleMng::resetForTest() {
    engine::safeRelease(instanceSlot());
}

MBubbleMng::MBubbleMng() = default;

MBubbleMng::~MBubbleMng() {
    if (engine::Node* layer = _bubbleLayer.get()) layer->removeFromParent();
    _noBuddyMap.clear();
    _planks.clear();
    _bubbleMap.clear();
}

// Returns the counters, lines and maps to their state before a level. The layer is not touched;
// fillBoard sets it for the next level.
void MBubbleMng::reset() {
    _bubbleMap.clear();
    _normalCount = 0;
    _buddyCount = 0;
    _minLine = kNoMinLine;
    _maxLine = kNoMaxLine;
    _dropNum = 10000;
    _soundTag = -1;
    _soundCounter = 0;
    _popSoundCounter = 0;
    _validateDelay = 0.01f;
    _noBuddyMap.clear();
    _planks.clear();
    _struckByShot.clear();
    _anchorMemo.forget();
}

// ---- cells -----------------------------------------------------------------------------

MBubble* MBubbleMng::getBubbleWithGrid(const engine::Vec2& grid, bool includeMonitored) const {
    const int index = MMap::grid2Index(grid);
    if (index < 0) return nullptr;
    MBubble* bubble = _bubbleMap.at(index);
    if (!bubble) return nullptr;
    if (!includeMonitored && bubble->isMonitor()) return nullptr;
    return bubble;
}

MBubble* MBubbleMng::getHeadBubbleWithGrid(const engine::Vec2& grid) const {
    MBubble* bubble = getBubbleWithGrid(grid, true);
    if (!bubble || !bubble->hasKindTrait(BubbleKindTrait_CoverCell)) return bubble;
    // A covered cell belongs to a larger bubble, so the answer is the bubble that takes the strike
    // for it.
    return bubble->getStrikeHead();
}

// Places a bubble in a cell and makes it valid. With replace false it is added to the counters.
// With replace true the former holder gives way and the counters stay unchanged, so the caller
// answers for any difference between the two.
void MBubbleMng::putBubbleInGrid(MBubble* bubble, const engine::Vec2& grid, bool replace) {
    if (!bubble) return;
    const int index = MMap::grid2Index(grid);
    bubble->retain();
    bubble->setPosition(MMap::grid2Location(grid));
    bubble->setIsValid(true);
    bubble->toBubbleLayerState();
    engine::Node* layer = _bubbleLayer.get();
    if (!bubble->getParent() && layer) layer->addChild(bubble);
    if (!replace) {
        addBubbleNum(bubble);
    } else if (MBubble* old = index >= 0 ? _bubbleMap.at(index) : nullptr) {
        MBubble* shot = _preBubble.get();
        // In the shot's own cell the old bubble is not removed here. If the shot is no longer
        // usable it gets wait state 2, and checkWaitState lets it fade in its settle step.
        if (shot && old->gridLocation() == shot->gridLocation()) {
            if (!shot->isUsable()) shot->setIsWaitExplode(2);
        } else if (old != bubble) {
            old->removeFromParent();
        }
    }
    if (index >= 0) _bubbleMap.insert(index, bubble);
    bubble->release();
}

void MBubbleMng::replaceBubbleInGrid(MBubble* bubble, const engine::Vec2& grid) {
    if (!bubble) return;
    const int index = MMap::grid2Index(grid);
    bubble->retain();
    engine::Vec2 position = MMap::grid2Location(grid);
    // The wrapper's offset is taken off, and on tall layouts the extra height is added, unlike in
    // putBubbleInGrid.
    position.y -= _wrapperOffset;
    if (CoreFunc::isNeedLayout()) position.y += CoreFunc::getLayout();
    bubble->setPosition(position);
    bubble->setIsValid(true);
    engine::Node* layer = _bubbleLayer.get();
    if (!bubble->getParent() && layer) layer->addChild(bubble);
    MBubble* old = index >= 0 ? _bubbleMap.at(index) : nullptr;
    if (old && old != bubble) {
        MBubbleAttach* holder = old->getMBubbleAttach();
        if (holder) {
            // The attachment moves from the old bubble to the new one. It is retained because
            // leaving its parent could free it, and it is released once the new bubble has taken
            // it over. init comes last, when the new owner is known.
            holder->retain();
            holder->removeFromParent();
        }
        old->removeFromParentCustom(true);
        bubble->replaceAttach(holder);
        if (holder) {
            holder->init(bubble);
            holder->release();
        }
    }
    if (index >= 0) _bubbleMap.insert(index, bubble);
    bubble->release();
}

void MBubbleMng::deleteBubbleWithGrid(const engine::Vec2& grid) {
    deleteBubbleAt(MMap::grid2Index(grid));
}

void MBubbleMng::deleteBubbleOf(const MBubble* bubble) {
    // As the grid round trip: no cell for a negative index or an even row's eleventh column.
    const int index = bubble->getIndex();
    // Index 10 is the eleventh column of row 0 and is refused; index 21 is the eleventh column of
    // row 1 and goes through.
    if (index < 0 || (index % 11 == 10 && ((index / 11) & 1) == 0)) return;
    deleteBubbleAt(index);
}

void MBubbleMng::deleteBubbleAt(int index) {
    if (index < 0) return;
    MBubble* bubble = _bubbleMap.at(index);
    if (!bubble) return;
    // The counters are read off the bubble before the cell is emptied, since the map may hold the
    // last reference. The node stays in its layer, so a pop can still be animated.
    if (bubble->hasKindTrait(BubbleKindTrait_CountsAsBuddy)) --_buddyCount;
    subSumOfBubbles(bubble);
    _bubbleMap.empty(index);
}

void MBubbleMng::deleteBubbleWithLayer(const engine::Vec2& grid) {
    const int index = MMap::grid2Index(grid);
    if (index < 0) return;
    MBubble* bubble = _bubbleMap.at(index);
    if (!bubble) return;
    // Both the parent and the map let go of the bubble below, so it is held until the last line
    // has used it. Unlike deleteBubbleAt, this also takes the node off the screen at once.
    bubble->retain();
    if (bubble->hasKindTrait(BubbleKindTrait_CountsAsBuddy)) --_buddyCount;
    subSumOfBubbles(bubble);
    bubble->setIsValid(false);
    bubble->removeFromParent();
    _bubbleMap.empty(index);
    bubble->release();
}

void MBubbleMng::removeAllBubbleFromLayer() {
    // The keys are copied first because the second loop erases entries, which must not happen to a
    // map that is being walked.
    std::vector<int> keys;
    for (const auto& entry : _bubbleMap)
        if (entry.second) keys.push_back(entry.first);
    for (int key : keys) {
        MBubble* bubble = _bubbleMap.at(key);
        if (!bubble) continue;
        bubble->retain();
        // The board is cleared, nothing pops: the attachments go at once,
        // without their leaving effects (which would wait on frames on the
        // layers, with their skeletons' updates, and count as eliminations).
        if (MBubbleAttach* holder = bubble->getMBubbleAttach()) holder->removeAttachFromParent();
        bubble->removeFromParentCustom(true);
        _bubbleMap.erase(key);
        bubble->release();
    }
}

bool MBubbleMng::boardUnmarked() const {
    // The last clearing still holds if no mark has been set and no bubble inserted anywhere since.
    // Both counters are compared, as an inserted bubble may bring its mark along.
    return _unmarked.none && _unmarked.marks == MBubble::selectedMarks() &&
           _unmarked.inserts == BubbleMap::inserts();
}

void MBubbleMng::noteCleared(bool marksLeft) {
    _unmarked = {MBubble::selectedMarks(), BubbleMap::inserts(), !marksLeft};
}

// Clears the marks and shows each bubble to see in the same walk. Bubbles that are neither valid
// nor monitored keep their mark. If one of them is marked the board is not noted as clear, and the
// next call walks it again.
template <class See>
void MBubbleMng::clearMarksSeeing(See&& see) {
    bool left = false;
    _bubbleMap.forEachObject([&](MBubble* b) {
        if (b->isValid() || b->isMonitor())
            b->setSelected(false);
        else
            left |= b->isSelected();
        see(b);
    });
    // Recorded after the walk, so that the counters noted are those the clearing itself left
    // behind.
    noteCleared(left);
}

void MBubbleMng::clearSelected() {
    if (!boardUnmarked()) clearMarksSeeing([](MBubble*) {});
}

bool MBubbleMng::clearSelectedSeeingCovers() {
    const auto cover = [](const MBubble* b) { return b->hasKindTrait(BubbleKindTrait_CoverCell); };
    // With nothing to clear, the search can stop at the first cover instead of walking the whole
    // board.
    if (boardUnmarked()) return _bubbleMap.anyObject(cover);
    bool covers = false;
    clearMarksSeeing([&](const MBubble* b) { covers |= cover(b); });
    return covers;
}

// ---- counters ---------------------------------------------------------------------------------

void MBubbleMng::addBubbleNum(MBubble* bubble) {
    addSumOfBubbles(bubble);
    if (bubble && bubble->hasKindTrait(BubbleKindTrait_CountsAsBuddy)) ++_buddyCount;
}

void MBubbleMng::addSumOfBubbles(MBubble* bubble) {
    if (bubble && bubble->hasKindTrait(BubbleKindTrait_CountsAsPlain)) ++_normalCount;
}

void MBubbleMng::subSumOfBubbles(MBubble* bubble) {
    if (bubble && bubble->hasKindTrait(BubbleKindTrait_CountsAsPlain)) --_normalCount;
}

int MBubbleMng::getSumOfBubbles() {
    int n = 0;
    // Counts by walking the map, so it follows the present state of the bubbles and not the
    // running counters.
    for (const auto& entry : getInstance()->_bubbleMap)
        if (entry.second && entry.second->isUsable()) ++n;
    return n;
}

int MBubbleMng::getSumOfTargets() const {
    const int mode = MMapData::getInstance()->getLevelMode();
    // Other modes have no bubble targets and give 0.
    if (mode != LevelGameMode_Normal && mode != LevelGameMode_NoBuddy) return 0;
    int n = 0;
    for (const auto& entry : _bubbleMap) {
        const MBubble* b = entry.second;
        if (!b) continue;
        if (mode == LevelGameMode_Normal && b->hasKindTrait(BubbleKindTrait_CountsAsBuddy)) ++n;
        if (mode == LevelGameMode_NoBuddy && b->hasKindTrait(BubbleKindTrait_NoBuddyTarget)) ++n;
    }
    return n;
}

// ---- lines and extent --------------------------------------------------------------------------------

void MBubbleMng::updateMinMaxLineOfBubbles() {
    _minLine = kNoMinLine;
    _maxLine = kNoMaxLine;
    for (const auto& entry : _bubbleMap) {
        if (!entry.second || entry.first < 0) continue;
        const engine::Vec2 grid = MMap::index2Grid(entry.first);
        if (!MMap::isValidGrid(grid)) continue;
        const float y = MMap::grid2Location(grid).y;
        if (y < _minLine) _minLine = y;
        if (y > _maxLine) _maxLine = y;
    }
    _boardHeight = std::fabs(_maxLine - _minLine);
}

float MBubbleMng::getTopYofBubbleLayer() {
    updateMinMaxLineOfBubbles();
    // Comes to _bottomLine - _minLine, as the height cancels _maxLine: with 620, -50 and -1500 it
    // is 620 + 50 + 1450 = 2120.
    return _bottomLine - _maxLine + _boardHeight;
}

int MBubbleMng::getMaxYofBubbleMap() const {
    const MBubble* last = _bubbleMap.lastObject();
    return last ? static_cast<int>(last->gridLocation().y) : 0;
}

int MBubbleMng::lowestRowHoldingBubble() const {
    const int end = _bubbleMap.objectKeysEnd();
    // The end is one past the last key in use. With eleven columns an end of 23 gives 22 / 11 =
    // row 2. An empty board gives -1.
    return end > 0 ? (end - 1) / static_cast<int>(MMap::MapSize.x) : -1;
}

// Joins the colours of the lowest eleven rows as bits. The walk runs from the last key backwards:
// with the last usable bubble in row 20, rows 20 to 10 count and row 9 ends it.
int MBubbleMng::getValidColorInBubbleMap() const {
    int colours = 0;
    bool haveBase = false;
    float baseRow = 0.f;
    for (auto it = _bubbleMap.rbegin(); it != _bubbleMap.rend(); ++it) {
        const MBubble* b = it->second;
        if (!b || !b->isUsable()) continue;
        const float row = b->gridLocation().y;
        if (!haveBase) {
            haveBase = true;
            baseRow = row;
        } else if (baseRow - row >= 11.f) {
            break;
        }
        colours |= b->getBubColor();
    }
    return colours;
}

// ---- scroll helpers ---------------------------------------------------------------------------------------

float MBubbleMng::getCurrentOffset() const {
    const engine::Node* layer = _bubbleLayer.get();
    return layer ? layer->getPositionY() - _wrapperOffset : 0.f;
}

engine::Vec2 MBubbleMng::getBubbleLayerPosition() const {
    const engine::Node* layer = _bubbleLayer.get();
    return layer ? layer->getPosition() : engine::Vec2();
}

engine::Vec2 MBubbleMng::worldPointToBubblePoint(const engine::Vec2& world) const {
    const engine::Node* layer = _bubbleLayer.get();
    return layer ? layer->convertToNodeSpace(world) : world;
}

void MBubbleMng::cleanUndo() {
    if (const engine::Node* layer = _bubbleLayer.get()) _undoPosition = layer->getPosition();
}

void MBubbleMng::useUndo() {
    if (engine::Node* layer = _bubbleLayer.get()) layer->setPosition(_undoPosition);
}

// ---- level set-up -------------------------------------------------------------------------------

void MBubbleMng::fillBoard(engine::Node* layer, BubbleMap* map) {
    _bubbleLayer = layer;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    engine::Node* wrapper = scene ? scene->getGameWrapperLayer() : nullptr;
    _wrapperOffset = wrapper ? wrapper->getPositionY() : 0.f;
    if (map) {
        for (const auto& entry : *map) {
            MBubble* bubble = entry.second;
            if (!bubble) continue;
            _bubbleMap.insert(entry.first, bubble);
            if (!bubble->getParent() && layer) layer->addChild(bubble);
            const engine::Vec2 position = MMap::grid2Location(MMap::index2Grid(entry.first));
            bubble->setPosition(position);
            if (position.y < _minLine) _minLine = position.y;
            if (position.y > _maxLine) _maxLine = position.y;
            addBubbleNum(bubble);
        }
    }
    // The number of buddies at the start is kept here, because _buddyCount goes down during play.
    _buddyTotal = _buddyCount;
    _boardHeight = std::fabs(_maxLine - _minLine);
}

void MBubbleMng::fillBoardWithLayoutLines(engine::Node* layer, BubbleMap* map) {
    fillBoard(layer, map);
    const bool tall = CoreFunc::isNeedLayout();
    // Without extra height the limit is 1136 * 0.96 = 1090.56. A layout of 200 gives (100 + 1136)
    // * 0.96 = 1186.56 and a bottom line of 720.
    _minHeight = tall ? (CoreFunc::getLayout() * 0.5f + 1136.f) * 0.96f : 1090.56f;
    _bottomLine = 620.f + (tall ? CoreFunc::getLayout() * 0.5f : 0.f);
    _moveFinished = true;
}

void MBubbleMng::configUI(engine::Node* layer, BubbleMap* map) {
    // The bottom-line mark, when the art has it.
    engine::SpriteFrame* mark =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("_guandixian.png");
    if (mark && layer) {
        engine::Sprite* line = engine::Sprite::createWithSpriteFrame(mark);
        line->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        line->setPosition(engine::Vec2(engine::Director::getInstance()->getWinSize().width / 2.f, -45.f));
        layer->addChild(line, 10, kBottomLineTag);
    }
    fillBoardWithLayoutLines(layer, map);
    const float top = getTopYofBubbleLayer();
    const float height = gameAreaHeight();
    // A board shorter than the visible area moves just as far as the minimum height asks; a taller
    // one moves by what sticks out. With height 1136 and limit 1090.56, a top of 900 gives -45.44
    // and a top of 2000 gives 864.
    const float distance = top < height ? _minHeight - height : top - height;
    startOpeningMove(height, 0.6f, distance);
}

void MBubbleMng::configUIGhost(engine::Node* layer, BubbleMap* map) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* gameLayer = scene ? scene->getMGameLayer() : nullptr;
    GhostNode* ghost = gameLayer ? gameLayer->getGhostNode() : nullptr;
    if (ghost) ghost->addInTop();
    fillBoard(layer, map);
    // The values below must be set before getTopYofBubbleLayer, which reads _bottomLine. The layer
    // starts at 0.6 of the area height, so the distances are measured from there.
    _moveFinished = true;
    _bottomLine = 620.f;
    const float height = gameAreaHeight();
    const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    const float design =
        view ? view->getDesignResolutionSize().height : engine::Director::getInstance()->getWinSize().height;
    _minHeight = design * 0.9f;
    const float top = getTopYofBubbleLayer();
    const float distance =
        _bottomLine - _minLine < _minHeight ? _minHeight - 0.6f * height : top - 0.6f * height;
    startOpeningMove(0.6f * height, 0.6f, distance);
    if (ghost) ghost->addGhost();
}

engine::Vec2 MBubbleMng::getBubbleMapCenter() {
    const float w = engine::Director::getInstance()->getWinSize().width;
    const engine::Vec2 g = MMap::location2Grid(engine::Vec2(w / 2.f, _minLine - 100.f));
    // The centre lies 100 below the lowest row. If that point falls into an even row, the height
    // of the next row is used instead, so the centre sits in an odd one.
    const float y = (static_cast<int>(g.y) & 1) == 0 ? MMap::grid2Location(engine::Vec2(g.x, g.y + 1.f)).y
                                                     : _minLine - 100.f;
    return engine::Vec2(w / 2.f, y);
}

void MBubbleMng::handleGhostTouchMove(const engine::Vec2& cell, bool ended) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    if (GhostNode* ghost = layer ? layer->getGhostNode() : nullptr) ghost->handleGhostTouchMove(cell, ended);
}

void MBubbleMng::configUINoBuddy(engine::Node* layer, BubbleMap* map) {
    fillBoardWithLayoutLines(layer, map);
    const float top = getTopYofBubbleLayer();
    // The layer starts at the minimum height, so a board that fits below it does not move at all.
    startOpeningMove(_minHeight, 1.1f, top < _minHeight ? 0.f : top - _minHeight);
}

float MBubbleMng::gameAreaHeight() const {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getAfterSmartScaleContentSize().height : 0.f;
}

void MBubbleMng::startOpeningMove(float layerY, float delay, float distance) {
    // The layer is put in its starting place before the camera move, which goes on from there.
    if (engine::Node* layer = _bubbleLayer.get()) layer->setPositionY(layerY);
    GameCenterController::getInstance()->moveCameraDown(delay, distance);
}

void MBubbleMng::afterConfigUI() {
    for (const auto& entry : _bubbleMap) {
        MBubble* b = entry.second;
        if (!b) continue;
        // Attachments of sleeping, exploded or invalid bubbles are not told that the board is
        // ready. The bubble itself is told in any case, after its attachment.
        if (b->isValid() && !b->isExplode() && b->checkSleep(0.f) == SleepCheck::None) {
            if (MBubbleAttach* holder = b->getMBubbleAttach()) holder->onBoardReady();
        }
        b->onBoardReady();
    }
    initWoodenFrame();
}

// ---- sounds -------------------------------------------------------------------------------------

int MBubbleMng::getSoundIndex() {
    // Gives 1, 2, 3, 4 and then 1 again. Each call moves on, even if the caller plays nothing.
    const int n = _soundCounter % 4 + 1;
    _soundCounter = (_soundCounter + 1) % 4;
    return n;
}

int MBubbleMng::getPopSoundIndex() {
    // Stays within 1 to 3, which playPopSound relies on when it uses the value as an array index.
    const int n = _popSoundCounter % 3 + 1;
    _popSoundCounter = (_popSoundCounter + 1) % 3;
    return n;
}

float MBubbleMng::getButtomLine() const {
    // u lies between -1 and 1, so the line falls between 300 and 400. It is drawn anew on each
    // call; a caller that needs a steady line has to keep the value.
    const float u = static_cast<float>(rand()) / (static_cast<float>(RAND_MAX) + 1.f) * 2.f - 1.f;
    return 350.f + 50.f * u;
}
