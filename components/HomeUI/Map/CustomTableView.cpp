/*
 * Recycles map cells by kind and turns finished touches into taps. The getIndex of a cell is its
 * kind here, which is not its position in the table. preLoadCcb puts cells into the free list and
 * dequeueCellByID takes them out, while scrolling lays out the visible range and cells join the
 * container through _addCellIfNecessary. onTouchBegan stores the start of a touch, from which
 * onTouchEnded measures the travel.
 */
#include "components/HomeUI/Map/CustomTableView.h"

#include <algorithm>
#include <cmath>

#include "engine/events/Touch.h"

CustomTableView* CustomTableView::create(engine::TableViewDataSource* dataSource,
                                         const engine::Size& viewSize, engine::Node* container) {
    auto* table = new CustomTableView();
    if (!table->initWithViewSize(viewSize, container)) {
        delete table;
        return nullptr;
    }
    table->autorelease();
    table->setDataSource(dataSource);
    // Positions come first because the content size is derived from them, and both need the data
    // source to be set.
    table->_updateCellPositions();
    table->_updateContentSize();
    return table;
}

CustomTableViewCell* CustomTableView::dequeueCellByID(int kind) {
    for (auto it = _cellsFreed.begin(); it != _cellsFreed.end(); ++it) {
        auto* cell = static_cast<CustomTableViewCell*>(*it);
        if (cell->getIndex() != kind) continue;
        _cellsFreed.erase(it);
        // Hands the list's own reference to the autorelease pool, so the caller must retain the
        // cell or add it to a parent to keep it.
        cell->autorelease();
        return cell;
    }
    return nullptr;
}

void CustomTableView::preLoadCcb(CustomTableViewCell* cell) {
    if (!cell) return;
    cell->retain();
    _cellsFreed.push_back(cell);
}

CustomTableViewCell* CustomTableView::getTableViewCell(ssize_t tableIndex) {
    return static_cast<CustomTableViewCell*>(cellAtIndex(tableIndex));
}

CustomTableViewCell* CustomTableView::getTableViewCellByIndex(int kind) const {
    for (const std::vector<engine::TableViewCell*>* list : {&_cellsUsed, &_cellsFreed})
        for (engine::TableViewCell* cell : *list) {
            auto* custom = static_cast<CustomTableViewCell*>(cell);
            if (custom->getIndex() == kind) return custom;
        }
    return nullptr;
}

void CustomTableView::_addCellIfNecessary(engine::TableViewCell* cell) {
    if (cell->getParent() != getContainer()) {
        const long order = static_cast<CustomTableViewCell*>(cell)->getCellZorder();
        // Adding the cell here, ahead of the base class, sets its z order: cell order 3 gives
        // 9997. A cell already in the container keeps the z order it has.
        getContainer()->addChild(cell, static_cast<int>(kTopZOrder - order));
    }
    engine::TableView::_addCellIfNecessary(cell);
}

void CustomTableView::scrollViewDidScroll(engine::ScrollView*) {
    // An empty table lays out nothing and its delegate is not told of the scroll.
    if (_numberOfCells() == 0) return;
    _sortUsedCellsIfNeeded();
    ssize_t startIdx = 0, endIdx = 0;
    _visibleRange(startIdx, endIdx);
    _layoutCells(startIdx, endIdx);
    if (_tableViewDelegate) _tableViewDelegate->scrollViewDidScroll(this);
}

bool CustomTableView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    _touchBeganLocation = touch->getLocation();
    return engine::TableView::onTouchBegan(touch, event);
}

void CustomTableView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isVisible()) return;
    if (_touchedCell) {
        engine::Rect box = getBoundingBox();
        // Touch locations are in world space, so the origin of the box is converted to match.
        if (getParent()) box.origin = getParent()->convertToWorldSpace(box.origin);
        if (box.containsPoint(touch->getLocation()) && _tableViewDelegate) {
            engine::TableViewCell* cell = _touchedCell;
            _tableViewDelegate->tableCellUnhighlight(this, cell);
            _tableViewDelegate->tableCellTouched(this, cell);
            const engine::Vec2 travel = touch->getLocation() - _touchBeganLocation;
            // The limit is inclusive and applies to each axis: a travel of 50 by 50 is still a
            // tap, 51 by 0 is not. The table delegate's tableCellTouched above has no such limit.
            if (std::fabs(travel.x) <= kTapSlop && std::fabs(travel.y) <= kTapSlop && _touchDelegate)
                _touchDelegate->tableCellTouchedHandle(this, cell, touch);
        }
        _touchedCell = nullptr;
    }
    // Goes straight to ScrollView, past TableView's version, because the touched cell has been
    // dealt with above.
    engine::ScrollView::onTouchEnded(touch, event);
}

void CustomTableView::onEndMove() {
    if (_touchDelegate) _touchDelegate->onEndMove();
}
