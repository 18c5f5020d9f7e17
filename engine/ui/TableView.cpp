/*
 * Keeps cells in the container only for the indexes that show in the window and recycles the rest.
 * Cell sizes from the data source become running start positions, which give the content size, a
 * cell's place and, by binary search, the index at an offset. A scroll step finds the visible
 * index range, frees cells outside it and asks the data source for missing ones. The used and free
 * lists hold one reference per cell, and _indices mirrors the indexes in use. After a change of
 * items, positions must be recomputed before the content size, and both before cells are placed.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize, Node* container) {
    auto* table = new TableView();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    // Positions come first, since the content size is read from their last entry.
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

TableView::~TableView() {
    for (TableViewCell* cell : _cellsUsed) cell->release();
    for (TableViewCell* cell : _cellsFreed) cell->release();
}

bool TableView::initWithViewSize(const Size& viewSize, Node* container) {
    if (!ScrollView::initWithViewSize(viewSize, container)) return false;
    _vordering = VerticalFillOrder::BOTTOM_UP;
    setDirection(Direction::VERTICAL);
    // TableView::setDelegate hides the base setter and takes a table delegate, so the qualified
    // call is needed to route scroll steps to scrollViewDidScroll.
    ScrollView::setDelegate(this);
    return true;
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (_vordering == order) return;
    _vordering = order;
    if (!_cellsUsed.empty()) reloadData();
}

ssize_t TableView::_numberOfCells() {
    if (!_dataSource) return 0;
    const ssize_t count = _dataSource->numberOfCellsInTableView(this);
    return count > 0 ? count : 0;
}

void TableView::reloadData() {
    // Makes _updateContentSize treat the direction as new and set the starting offset again.
    _oldDirection = Direction::NONE;
    for (TableViewCell* cell : _cellsUsed) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
        _cellsFreed.push_back(cell);  // takes over the reference held by the used list
        cell->reset();
        if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
    }
    _cellsUsed.clear();
    _indices.clear();
    _touchedCell = nullptr;
    _updateCellPositions();
    _updateContentSize();
    if (_numberOfCells() > 0) scrollViewDidScroll(this);
}

TableViewCell* TableView::cellAtIndex(ssize_t idx) {
    if (!_indices.count(idx)) return nullptr;
    for (TableViewCell* cell : _cellsUsed)
        if (cell->getIdx() == idx) return cell;
    return nullptr;
}

TableViewCell* TableView::dequeueCell() {
    if (_cellsFreed.empty()) return nullptr;
    TableViewCell* cell = _cellsFreed.front();
    _cellsFreed.erase(_cellsFreed.begin());
    // Passes the free list's reference to the autorelease pool: the cell must be retained or added
    // to a parent before the pool drains.
    cell->autorelease();
    return cell;
}

void TableView::updateCellAtIndex(ssize_t idx) {
    if (idx == TableViewCell::INVALID_INDEX || idx < 0 || !_dataSource) return;
    const ssize_t count = _numberOfCells();
    if (count == 0 || idx >= count) return;
    // The old cell is freed before the data source is asked, so dequeueCell can hand that same
    // cell back.
    if (TableViewCell* old = cellAtIndex(idx)) _moveCellOutOfSight(old);
    TableViewCell* cell = _dataSource->tableCellAtIndex(this, idx);
    if (!cell) {
        // The index stays out of _indices, so the next layout that includes it asks again.
        log("table view: the data source gave no cell for index %zd", idx);
        return;
    }
    // A cell handed out again while still in use at another index leaves that index.
    auto inUse = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (inUse != _cellsUsed.end()) {
        // Drops the old entry and its reference, because _addCellIfNecessary lists the cell afresh
        // and takes a new one.
        _indices.erase(cell->getIdx());
        _cellsUsed.erase(inUse);
        cell->release();
    }
    // The index must be set before the cell is added, as _addCellIfNecessary records
    // cell->getIdx() in _indices.
    _setIndexForCell(idx, cell);
    _addCellIfNecessary(cell);
}

void TableView::insertCellAtIndex(ssize_t idx) {
    if (idx < 0 || !_dataSource) return;
    const ssize_t count = _numberOfCells();
    if (count == 0 || idx >= count) return;
    _updateCellPositions();
    _indices.clear();
    // With cells 0 to 4 in use and idx 2, cells 2, 3 and 4 become 3, 4 and 5, which leaves 2 free
    // for the new cell.
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() >= idx) cell->setIdx(cell->getIdx() + 1);
        _indices.insert(cell->getIdx());
    }
    _isUsedCellsDirty = true;
    _updateContentSize();
    // Placed only after the size update: in a top-down table a cell's position depends on the
    // container's height.
    for (TableViewCell* cell : _cellsUsed) _setIndexForCell(cell->getIdx(), cell);
    updateCellAtIndex(idx);
    scrollViewDidScroll(this);
}

void TableView::removeCellAtIndex(ssize_t idx) {
    if (idx < 0 || !_dataSource) return;
    // Taken out before the shift, or it would share its index with the next cell. Removing 2 from
    // 0 to 4 turns 3 and 4 into 2 and 3.
    if (TableViewCell* cell = cellAtIndex(idx)) _moveCellOutOfSight(cell);
    _updateCellPositions();
    _indices.clear();
    for (TableViewCell* cell : _cellsUsed) {
        if (cell->getIdx() > idx) cell->setIdx(cell->getIdx() - 1);
        _indices.insert(cell->getIdx());
    }
    _isUsedCellsDirty = true;
    _updateContentSize();
    for (TableViewCell* cell : _cellsUsed) _setIndexForCell(cell->getIdx(), cell);
    if (_numberOfCells() > 0) scrollViewDidScroll(this);
}

// ---- geometry -----------------------------------------------------------------

void TableView::_updateCellPositions() {
    // Stores running sums with one entry more than there are cells, the last being the total
    // extent. Heights 40, 60 and 50 give 0, 40, 100, 150; an empty table gives a single 0.
    const ssize_t count = _numberOfCells();
    _cellsPositions.assign(static_cast<size_t>(count) + 1, 0.f);
    float position = 0.f;
    for (ssize_t i = 0; i < count; ++i) {
        _cellsPositions[i] = position;
        const Size size = _dataSource->tableCellSizeForIndex(this, i);
        position += getDirection() == Direction::HORIZONTAL ? size.width : size.height;
    }
    _cellsPositions[count] = position;
}

void TableView::_updateContentSize() {
    const ssize_t count = _numberOfCells();
    Size size;
    if (count > 0 && static_cast<size_t>(count) < _cellsPositions.size()) {
        const float extent = _cellsPositions[count];
        size = getDirection() == Direction::HORIZONTAL ? Size(extent, _viewSize.height)
                                                       : Size(_viewSize.width, extent);
    }
    setContentSize(size);
    // Later size changes in the same direction keep the current offset.
    if (_oldDirection != getDirection()) {
        // First layout in this direction: show the start of the list.
        if (getDirection() == Direction::HORIZONTAL)
            setContentOffset(Vec2::ZERO);
        else
            setContentOffset(Vec2(0.f, minContainerOffset().y));
        _oldDirection = getDirection();
    }
}

Vec2 TableView::__offsetFromIndex(ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _cellsPositions.size()) return Vec2::ZERO;
    const float position = _cellsPositions[index];
    return getDirection() == Direction::HORIZONTAL ? Vec2(position, 0.f) : Vec2(0.f, position);
}

Vec2 TableView::_offsetFromIndex(ssize_t index) {
    Vec2 offset = __offsetFromIndex(index);
    if (_dataSource && getDirection() != Direction::HORIZONTAL && _vordering == VerticalFillOrder::TOP_DOWN) {
        const Size cellSize = _dataSource->tableCellSizeForIndex(this, index);
        // Flips the start edge to measure from the top. With heights 40, 60 and 50, cell 1 starts
        // at 40 and lands at 150 - 40 - 60 = 50, just below cell 0 at 110.
        offset.y = getContainer()->getContentSize().height - offset.y - cellSize.height;
    }
    return offset;
}

// Binary search over the start positions. Both edges of a cell count as inside, so a shared border
// goes to whichever cell is probed first. With positions 0, 40, 100, 150, an offset of -10 gives 0
// and 170 gives -1.
ssize_t TableView::__indexFromOffset(const Vec2& offset) {
    const ssize_t count = _numberOfCells();
    if (count == 0 || _cellsPositions.size() < static_cast<size_t>(count) + 1) return -1;
    const float search = getDirection() == Direction::HORIZONTAL ? offset.x : offset.y;
    ssize_t low = 0, high = count - 1;
    while (high >= low) {
        const ssize_t index = low + (high - low) / 2;
        const float start = _cellsPositions[index];
        const float end = _cellsPositions[index + 1];
        if (search >= start && search <= end) return index;
        if (search < start)
            high = index - 1;
        else
            low = index + 1;
    }
    return low <= 0 ? 0 : -1;
}

ssize_t TableView::_indexFromOffset(Vec2 offset) {
    const ssize_t maxIdx = _numberOfCells() - 1;
    // Mirrors the flip in _offsetFromIndex: at content height 150, a point at y 130 is 20 from the
    // top and falls in cell 0.
    if (getDirection() != Direction::HORIZONTAL && _vordering == VerticalFillOrder::TOP_DOWN)
        offset.y = getContainer()->getContentSize().height - offset.y;
    ssize_t index = __indexFromOffset(offset);
    if (index != -1) index = std::max<ssize_t>(0, std::min(index, maxIdx));
    return index;
}

// ---- cells ------------------------------------------------------------------------

void TableView::_moveCellOutOfSight(TableViewCell* cell) {
    // The delegate is told first, while the cell still has its index and parent.
    if (_tableViewDelegate) _tableViewDelegate->tableCellWillRecycle(this, cell);
    auto it = std::find(_cellsUsed.begin(), _cellsUsed.end(), cell);
    if (it == _cellsUsed.end()) return;
    _cellsUsed.erase(it);
    _cellsFreed.push_back(cell);  // the used list's reference moves to the free list
    _isUsedCellsDirty = true;
    // Must precede reset(), which wipes the index that is erased here.
    _indices.erase(cell->getIdx());
    if (cell == _touchedCell) _touchedCell = nullptr;
    cell->reset();
    if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void TableView::_setIndexForCell(ssize_t index, TableViewCell* cell) {
    // _offsetFromIndex gives the cell's bottom-left corner, so the anchor has to match.
    cell->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    cell->setPosition(_offsetFromIndex(index));
    cell->setIdx(index);
}

void TableView::_addCellIfNecessary(TableViewCell* cell) {
    if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
    // A cell taken from the free list without dequeueCell leaves it here.
    auto freed = std::find(_cellsFreed.begin(), _cellsFreed.end(), cell);
    // The free list's reference passes to the used list here; a cell from elsewhere needs a retain
    // of its own.
    if (freed != _cellsFreed.end()) {
        _cellsFreed.erase(freed);
    } else {
        cell->retain();
    }
    _cellsUsed.push_back(cell);
    _indices.insert(cell->getIdx());
    _isUsedCellsDirty = true;
}

void TableView::_sortUsedCellsIfNeeded() {
    if (!_isUsedCellsDirty) return;
    std::sort(_cellsUsed.begin(), _cellsUsed.end(),
              [](const TableViewCell* a, const TableViewCell* b) { return a->getIdx() < b->getIdx(); });
    _isUsedCellsDirty = false;
}

void TableView::_visibleRange(ssize_t& startIdx, ssize_t& endIdx) {
    const ssize_t count = _numberOfCells();
    const float scaleX = getContainer()->getScaleX(), scaleY = getContainer()->getScaleY();
    Vec2 offset = getContentOffset() * -1.f;
    const bool topDown = getDirection() != Direction::HORIZONTAL && _vordering == VerticalFillOrder::TOP_DOWN;
    // Top-down indexes grow downwards, so the search starts at the window's upper edge. With
    // content 150, view height 100, scale 1 and container y -50, the edges are 150 and 50; flipped
    // they become 0 and 100, which gives cells 0 to 1 for heights 40, 60 and 50.
    if (topDown) offset.y += _viewSize.height / scaleY;
    startIdx = _indexFromOffset(offset);
    if (startIdx == -1) startIdx = count - 1;
    if (topDown)
        offset.y -= _viewSize.height / scaleY;
    else
        offset.y += _viewSize.height / scaleY;
    offset.x += _viewSize.width / scaleX;
    endIdx = _indexFromOffset(offset);
    // The window reaches past the last cell, so the range ends there.
    if (endIdx == -1) endIdx = count - 1;
}

void TableView::_layoutCells(ssize_t startIdx, ssize_t endIdx) {
    const ssize_t maxIdx = std::max<ssize_t>(_numberOfCells() - 1, 0);
    // Relies on _cellsUsed being sorted by index, so only its two ends need checking. For cells 2
    // to 6 and a range of 4 to 8, 2 and 3 go and 7 and 8 are requested below.
    while (!_cellsUsed.empty() && _cellsUsed.front()->getIdx() < startIdx)
        _moveCellOutOfSight(_cellsUsed.front());
    while (!_cellsUsed.empty()) {
        const ssize_t idx = _cellsUsed.back()->getIdx();
        if (idx > maxIdx || idx <= endIdx) break;
        _moveCellOutOfSight(_cellsUsed.back());
    }
    // Filling comes after recycling so that the cells just freed can serve the new indexes.
    for (ssize_t i = startIdx; i <= endIdx; ++i) {
        if (_indices.count(i)) continue;
        updateCellAtIndex(i);
    }
}

void TableView::scrollViewDidScroll(ScrollView*) {
    if (_numberOfCells() == 0) return;
    // Sorting has to precede _layoutCells; updateCellAtIndex appends cells at the end whatever
    // their index.
    _sortUsedCellsIfNeeded();
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
    ssize_t startIdx = 0, endIdx = 0;
    _visibleRange(startIdx, endIdx);
    _layoutCells(startIdx, endIdx);
}

// ---- touches --------------------------------------------------------------------------

bool TableView::onTouchBegan(Touch* touch, Event* event) {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const bool claimed = ScrollView::onTouchBegan(touch, event);
    // The base class has already run, so _touches reflects this touch. One finger picks a cell; a
    // further one ends the highlight and rules out a tap.
    if (_touches.size() == 1) {
        // Container space already accounts for scrolling and zoom.
        const Vec2 point = getContainer()->convertToNodeSpace(touch->getLocation());
        const ssize_t index = _indexFromOffset(point);
        _touchedCell = index == -1 ? nullptr : cellAtIndex(index);
        if (_touchedCell && _tableViewDelegate) _tableViewDelegate->tableCellHighlight(this, _touchedCell);
    } else if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
    return claimed;
}

void TableView::onTouchMoved(Touch* touch, Event* event) {
    ScrollView::onTouchMoved(touch, event);
    // Once the finger has moved far enough to drag, the touch can no longer become a tap.
    if (_touchedCell && isTouchMoved()) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

void TableView::onTouchEnded(Touch* touch, Event* event) {
    if (!isVisible()) {
        ScrollView::onTouchEnded(touch, event);
        return;
    }
    if (_touchedCell) {
        Rect box = getBoundingBox();
        if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation()) && _tableViewDelegate) {
            // The local copy keeps the cell for the second callback, since a delegate that reloads
            // the table in the first one clears _touchedCell.
            TableViewCell* cell = _touchedCell;
            _tableViewDelegate->tableCellUnhighlight(this, cell);
            _tableViewDelegate->tableCellTouched(this, cell);
        }
        _touchedCell = nullptr;
    }
    ScrollView::onTouchEnded(touch, event);
}

void TableView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    // A cancelled touch ends the highlight without reporting a tap.
    if (_touchedCell) {
        if (_tableViewDelegate) _tableViewDelegate->tableCellUnhighlight(this, _touchedCell);
        _touchedCell = nullptr;
    }
}

}  // namespace engine
