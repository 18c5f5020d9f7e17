#pragma once
// A scroll view of cells laid out in one direction. The data source gives the
// number of cells, their sizes and the cell for an index; only the cells in
// the window exist, and cells that leave it wait in a free list for reuse
// (dequeueCell). Vertical tables fill bottom-up by default: cell 0 lowest.
#include <sys/types.h>

#include <set>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "engine/ui/TableViewCell.h"

namespace engine {

class TableView;

class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    // Defaults to cellSizeForTable.
    virtual Size tableCellSizeForIndex(TableView* table, ssize_t idx) { return cellSizeForTable(table); }
    virtual Size cellSizeForTable(TableView* table) { return Size::ZERO; }
    virtual TableViewCell* tableCellAtIndex(TableView* table, ssize_t idx) = 0;
    virtual ssize_t numberOfCellsInTableView(TableView* table) = 0;
};

class TableViewDelegate : public ScrollViewDelegate {
public:
    // A tap: the touch began and ended on the cell without dragging.
    virtual void tableCellTouched(TableView* table, TableViewCell* cell) {}
    virtual void tableCellHighlight(TableView* table, TableViewCell* cell) {}
    virtual void tableCellUnhighlight(TableView* table, TableViewCell* cell) {}
    // The cell is about to go to the free list.
    virtual void tableCellWillRecycle(TableView* table, TableViewCell* cell) {}
};

class TableView : public ScrollView, public ScrollViewDelegate {
public:
    enum class VerticalFillOrder { TOP_DOWN, BOTTOM_UP };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container = nullptr);
    ~TableView() override;
    bool initWithViewSize(const Size& viewSize, Node* container = nullptr) override;

    // Neither is owned.
    void setDataSource(TableViewDataSource* source) { _dataSource = source; }
    TableViewDataSource* getDataSource() const { return _dataSource; }
    void setDelegate(TableViewDelegate* delegate) { _tableViewDelegate = delegate; }
    TableViewDelegate* getDelegate() const { return _tableViewDelegate; }

    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return _vordering; }

    // Recycles every cell, re-reads the data source and refills the window.
    void reloadData();
    // Asks the data source again for the cell at idx (when it is in range).
    void updateCellAtIndex(ssize_t idx);
    // After the data source gained an item at idx: later cells move up one.
    void insertCellAtIndex(ssize_t idx);
    // After the data source dropped the item at idx: later cells move down one.
    void removeCellAtIndex(ssize_t idx);
    // A free cell for reuse (autoreleased), or none.
    TableViewCell* dequeueCell();
    // The cell in use at idx, or none.
    TableViewCell* cellAtIndex(ssize_t idx);

    // Lays the cells out for the current offset (the view is its own scroll delegate).
    void scrollViewDidScroll(ScrollView* view) override;
    void scrollViewDidZoom(ScrollView* view) override {}

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    TableView() = default;

    ssize_t _numberOfCells();
    // Cell index at a point of the container, clamped; -1 past the last cell.
    ssize_t _indexFromOffset(Vec2 offset);
    ssize_t __indexFromOffset(const Vec2& offset);
    // The container position of the cell at index.
    Vec2 _offsetFromIndex(ssize_t index);
    Vec2 __offsetFromIndex(ssize_t index);
    void _updateCellPositions();
    void _updateContentSize();
    void _moveCellOutOfSight(TableViewCell* cell);
    void _setIndexForCell(ssize_t index, TableViewCell* cell);
    // Puts the cell in use; it joins the container unless it is there already,
    // so an override may add it with a z order of its own first.
    virtual void _addCellIfNecessary(TableViewCell* cell);
    void _sortUsedCellsIfNeeded();
    // First and last index in the window, as the fill order sees it.
    void _visibleRange(ssize_t& startIdx, ssize_t& endIdx);
    // Recycles cells before startIdx and after endIdx, then fills the gaps.
    void _layoutCells(ssize_t startIdx, ssize_t endIdx);

    TableViewDataSource* _dataSource = nullptr;
    TableViewDelegate* _tableViewDelegate = nullptr;
    VerticalFillOrder _vordering = VerticalFillOrder::BOTTOM_UP;
    std::set<ssize_t> _indices;
    std::vector<float> _cellsPositions;
    std::vector<TableViewCell*> _cellsUsed;   // retained
    std::vector<TableViewCell*> _cellsFreed;  // retained
    TableViewCell* _touchedCell = nullptr;
    bool _isUsedCellsDirty = false;
    Direction _oldDirection = Direction::NONE;
};

}  // namespace engine
