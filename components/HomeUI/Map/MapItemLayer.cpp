/*
 * Builds the scrolling level map and answers its table's questions about size, content and taps.
 * Layer reads the screen, onNodeLoaded picks up the named members, and setContent measures one
 * prototype per kind before the table is loaded. From then on the arithmetic turns levels into
 * cells and heights using the kind table alone, and the moving functions use it to place the view,
 * the marker and the cloud. The marker's tag holds the last level as of the latest load or
 * refresh, which isPlayNext compares with the player's current one.
 */
#include "components/HomeUI/Map/MapItemLayer.h"

#include <algorithm>

#include "AppDelegate.h"
#include "CoreFunc.h"
#include "common/support/CustomEvents.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/Map/MapItemCell.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBundleTipsModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Touch.h"
#include "uifile/NodeLoaderLibrary.h"

namespace {
float windowHeight() {
    return engine::Director::getInstance()->getWinSize().height;
}
}  // namespace

MapItemLayer* MapItemLayer::Layer(const engine::Size& size) {
    zuvream::NodeLoaderLibrary* library = getQCoreLayerLibrary();
    if (!library) return nullptr;
    // The loader has to be registered before the read, so that the screen can be built as a
    // MapItemLayer and pass the cast below.
    library->registerNodeLoader(kFileName, MapItemLayerLoader::create());
    QCoreLayer* screen = readScreen(library, std::string(kFileName) + ".zuvream", &size, kFileName);
    auto* map = dynamic_cast<MapItemLayer*>(screen);
    if (screen && !map) engine::log("level map: %s is not a level map", kFileName);
    if (!map || !map->_curLevelFlag.get() || !map->_cloud.get() || !map->_mapNode.get() ||
        !map->_scrollLayer.get()) {
        engine::log("level map: %s lacks its marker, cloud, map node or scroll layer", kFileName);
        return nullptr;
    }
    // Runs only after the members are checked, because setContent uses _mapNode without a test.
    map->setContent();
    return map;
}

void MapItemLayer::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    _curLevelFlag = getCcbVarByName<QCoreLayer>("CurLevelFlag");
    _cloud = getCcbVarByName<QCoreLayer>("cloud");
    _mapNode = getCcbVarByName<engine::Node>("mapNode");
    _scrollLayer = getCcbVarByName<engine::Node>("scrollLayer");
    if (QCoreLayer* flag = _curLevelFlag.get()) {
        flag->setTag(MPlayerData::getInstance()->getLastLevel());
        flag->setResetAuto(true);
    }
    if (QCoreLayer* cloud = _cloud.get()) cloud->setResetAuto(true);
}

void MapItemLayer::setContent() {
    _table = CustomTableView::create(this, engine::Director::getInstance()->getWinSize());
    _table->setDelegate(this);
    _table->setTouchDelegate(this);
    _table->setDirection(engine::ScrollView::Direction::VERTICAL);
    _mapNode.get()->addChild(_table);
    _table->setMapMaxOffset(100.f);
    _table->setMapMinOffset(0.f);
    for (int kind = 0; kind < kKindCount; ++kind) {
        MapItemCell* piece = MapItemCell::create(kind);
        if (!piece) {
            engine::log("level map: the piece of kind %d did not load", kind);
            // A kind that fails to load keeps its zero entry, so its cells count no levels and no
            // height.
            continue;
        }
        piece->setIndex(kind);
        // This order belongs to the prototype; tableCellAtIndex sets the cell number as the order
        // of each piece it returns.
        piece->setCellOrder(9 - kind);
        _kinds[kind] = {piece->getLevelNum(), static_cast<int>(piece->getContentSize().height)};
        _table->preLoadCcb(piece);
    }
    // Must be set before reloadData: until then numberOfCellsInTableView reports no cells.
    _kindsKnown = true;
    _table->reloadData();
    // Comes after the reload so that the height worked out from the player's last level is the one
    // written last.
    updateLayerContent();
    refreshHeadIcon();
}

// ---- arithmetic -------------------------------------------------------------------

int MapItemLayer::getLevelNumByIndex(ssize_t n) const {
    return kindsKnown() ? _kinds[getMapIndex(n)].levelCount : -1;
}

float MapItemLayer::getMapSize(ssize_t n) const {
    return kindsKnown() ? static_cast<float>(_kinds[getMapIndex(n)].height) : 0.f;
}

// Past cell 0 the kinds repeat in pairs (2, 1), so the sums below a cell have a closed form.
int MapItemLayer::getStartLevelNum(ssize_t n) const {
    if (!kindsKnown() || n <= 0) return 0;
    // Example with 10, 20 and 30 levels for kinds 0, 1 and 2: cell 4 has rest = 3, which is one
    // pair (50) and one more kind 2 (30), so it starts at level 10 + 50 + 30 = 90.
    const long long pair = _kinds[2].levelCount + _kinds[1].levelCount;
    const long long rest = n - 1;
    const long long sum = _kinds[0].levelCount + (rest / 2) * pair + (rest % 2) * _kinds[2].levelCount;
    // The sum is kept in 64 bits and capped, so a very high cell number cannot wrap to a negative
    // level.
    return static_cast<int>(std::min<long long>(sum, INT32_MAX));
}

float MapItemLayer::getBottomOfPiece(ssize_t n) const {
    if (!kindsKnown() || n <= 0) return 0.f;
    // Same form as getStartLevelNum, with heights. Tens of thousands of pieces can pass
    // 16,777,216, above which a float no longer holds every whole number, so the sum stays in
    // double and is rounded once at the end.
    const double pair = _kinds[2].height + _kinds[1].height;
    const ssize_t rest = n - 1;
    return static_cast<float>(_kinds[0].height + static_cast<double>(rest / 2) * pair +
                              static_cast<double>(rest % 2) * _kinds[2].height);
}

// The inverse of getStartLevelNum. With 10, 20 and 30 levels for kinds 0, 1 and 2, level 95 leaves
// rest = 85: one full pair, then 35 of the next, which is past the 30 of kind 2. That gives cell 1
// + 2 + 1 = 4, which holds levels 90 to 109.
ssize_t MapItemLayer::getPieceOfLevel(int level) const {
    if (!kindsKnown() || level < _kinds[0].levelCount) return 0;
    const int pair = _kinds[2].levelCount + _kinds[1].levelCount;
    // Happens when kinds 1 and 2 both have no levels; it keeps the divisions below from dividing
    // by zero.
    if (pair <= 0) return kCellCount - 1;
    const long long rest = static_cast<long long>(level) - _kinds[0].levelCount;
    const long long piece = 1 + 2 * (rest / pair) + ((rest % pair) >= _kinds[2].levelCount ? 1 : 0);
    return static_cast<ssize_t>(std::min<long long>(piece, kCellCount - 1));
}

MapItemCell* MapItemLayer::getMapItemCell(int level, int* localIndex) const {
    const ssize_t piece = getPieceOfLevel(level);
    // Written even when the piece is not in use and the result is null.
    if (localIndex) *localIndex = level - getStartLevelNum(piece);
    return _table ? static_cast<MapItemCell*>(_table->getTableViewCell(piece)) : nullptr;
}

QCoreLayer* MapItemLayer::getMapItemLevel(int level) const {
    int local = 0;
    MapItemCell* cell = getMapItemCell(level, &local);
    return cell ? cell->getMapItemLevel(local) : nullptr;
}

engine::Vec2 MapItemLayer::getOffsetByLevel(int level) const {
    const ssize_t piece = getPieceOfLevel(level);
    engine::Vec2 point;
    if (_table)
        if (auto* cell = static_cast<MapItemCell*>(_table->getTableViewCellByIndex(getMapIndex(piece))))
            point = cell->getLevelNodePos(level - getStartLevelNum(piece));
    point.y += getBottomOfPiece(piece);
    return point;
}

float MapItemLayer::getMapOffsetByLevel(int level) const {
    const ssize_t piece = getPieceOfLevel(level);
    return getBottomOfPiece(piece) + getMapSize(piece);
}

// ---- moving -----------------------------------------------------------------------

void MapItemLayer::toLevelLocation(int level, bool animated, float duration) {
    if (!_table) return;
    const float height = windowHeight();
    // The offset is zero at the bottom of the map and grows negative upwards. In a window 1136
    // high, a level at y = 3000 gives 568 - 3000 = -2432.
    float y = level == 0 ? 0.f : 0.5f * height - getOffsetByLevel(level).y;
    // Keeps the view inside the content: a level at y = 300 would give 268 and is held at 0, and
    // the top limit for content 5000 high is 1136 - 5000 = -3864.
    if (y > 0.f)
        y = 0.f;
    else if (y < height - _table->getContentSize().height)
        y = height - _table->getContentSize().height;
    const engine::Vec2 offset(getPositionX(), y);
    if (animated)
        _table->setContentOffsetInDuration(offset, duration);
    else
        _table->setContentOffset(offset, false);
}

void MapItemLayer::updateCurEffectPos(int level) {
    QCoreLayer* button = getMapItemLevel(level);
    QCoreLayer* flag = _curLevelFlag.get();
    if (!button || !flag || !flag->getParent() || !flag->getParent()->getParent()) return;
    // Button and marker hang under different parents, so the position passes through world space.
    // It is the marker's parent that moves, not the marker itself.
    const engine::Vec2 world = button->getParent()->convertToWorldSpace(button->getPosition());
    engine::Node* holder = flag->getParent();
    holder->setPosition(holder->getParent()->convertToNodeSpace(world));
}

void MapItemLayer::updateCloudAnimPos(int) {
    if (QCoreLayer* cloud = _cloud.get())
        cloud->setPositionY(getMapOffsetByLevel(MPlayerData::getInstance()->getLastLevel() + 999) + 100.f);
}

void MapItemLayer::updateLayerContent() {
    // With all levels open the content height is left as the table set it, so the map is not cut
    // off near the last level.
    if (!_table || AppDelegate::getIsLevelAllOpen()) return;
    const ssize_t piece = getPieceOfLevel(MPlayerData::getInstance()->getLastLevel() + kLevelsAhead);
    // Leaves 35% of the window height free above the top reachable piece.
    const float height = getBottomOfPiece(piece) + getMapSize(piece) + 0.35f * windowHeight();
    _table->setContentSize(engine::Size(kCellWidth, height));
}

void MapItemLayer::refreshMap() {
    if (_table) {
        // Works on a copy of the list and retains each cell, so that none can disappear during the
        // loop if a refresh changes which cells are in use.
        const std::vector<engine::TableViewCell*> cells = _table->getUsingCell();
        for (engine::TableViewCell* cell : cells) cell->retain();
        for (engine::TableViewCell* cell : cells) static_cast<MapItemCell*>(cell)->refreshUi();
        for (engine::TableViewCell* cell : cells) cell->release();
    }
    // From here isPlayNext is false until the last level grows again, so it has to be asked before
    // this call.
    if (QCoreLayer* flag = _curLevelFlag.get()) flag->setTag(MPlayerData::getInstance()->getLastLevel());
}

bool MapItemLayer::isPlayNext() const {
    QCoreLayer* flag = _curLevelFlag.get();
    // With tag 41, a last level of 42 is true, while 41 or 43 is false.
    return flag && MPlayerData::getInstance()->getLastLevel() == flag->getTag() + 1;
}

void MapItemLayer::setTouchEnable(bool enable) {
    if (_table) _table->setTouchEnabled(enable);
}

// ---- table view -------------------------------------------------------------------

engine::Size MapItemLayer::tableCellSizeForIndex(engine::TableView*, ssize_t n) {
    return engine::Size(kCellWidth, getMapSize(n));
}

engine::TableViewCell* MapItemLayer::tableCellAtIndex(engine::TableView* table, ssize_t n) {
    const int kind = getMapIndex(n);
    MapItemCell* cell =
        static_cast<MapItemCell*>(static_cast<CustomTableView*>(table)->dequeueCellByID(kind));
    if (!cell) {
        cell = MapItemCell::create(kind);
        if (!cell) return nullptr;
        cell->setIndex(kind);
    }
    cell->setCellOrder(static_cast<long>(n));
    cell->setIdx(n);
    // Has to come before refreshUi, which derives the numbers, states and stars from the start
    // level; a reused piece still carries its previous one.
    cell->setStartLevelNum(getStartLevelNum(n));
    cell->refreshUi();
    return cell;
}

void MapItemLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // Whatever the scroll layer holds moves along with the pieces.
    if (engine::Node* layer = _scrollLayer.get()) layer->setPosition(view->getContentOffset());
}

void MapItemLayer::tableCellWillRecycle(engine::TableView*, engine::TableViewCell* cell) {
    // Returns the borrowed buttons to the cache, so pieces out of view do not hold on to them.
    static_cast<MapItemCell*>(cell)->recycleLevelNode();
}

void MapItemLayer::tableCellTouchedHandle(CustomTableView*, engine::TableViewCell* cell,
                                          engine::Touch* touch) {
    const int level = static_cast<MapItemCell*>(cell)->handleTableViewCellTouch(touch->getLocation());
    // The tap hit the piece but none of its buttons.
    if (level < 0) return;
    if (!AppDelegate::getIsLevelAllOpen() && MPlayerData::getInstance()->getUserLevel(level)->getIsLock())
        return;
    if (MLevelUI* popup = MLevelUI::popup()) popup->show(LevelUIMode_Start, level, nullptr);
    if (ShopBundleTipsModule::getInstance()->isDiffcultLevelTipsPoped(level)) return;
    // The level is captured by value because the function runs 0.3 seconds later, after this call
    // has returned.
    CoreFunc::delayNodeFunction(
        [level] {
            ShopBundleTipsModule::getInstance()->setDiffcultLevelTipsPoped(level, true);
            if (ShopBundleTips* offer = ShopBundleTips::create(BundleType_SpecialOffer)) offer->popup(nullptr);
        },
        _mapNode.get(), 0.3f);
}

void MapItemLayer::onEnter() {
    QCoreLayer::onEnter();
    _iconListener = engine::EventListenerCustom::create(CustomEvents::kUserIconUpdated,
                                                        [this](engine::EventCustom*) { refreshHeadIcon(); });
    // A fixed-priority listener is not tied to a node's lifetime, and its callback captures this,
    // so onExit must remove it.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_iconListener,
                                                                                             1);
}

void MapItemLayer::onExit() {
    if (_iconListener) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_iconListener);
        _iconListener = nullptr;
    }
    QCoreLayer::onExit();
}
