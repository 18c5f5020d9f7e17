#pragma once
// The level map's table view: only the cells in view exist, each of a kind and
// reused only for its kind; lower cells are drawn above higher ones by their
// cell order; a tap is reported with its touch to a second delegate; the table
// delegate hears of a scroll once the cells are laid out for it.
#include <vector>

#include "components/HomeUI/Map/CustomTableViewCell.h"
#include "components/HomeUI/Map/CustomTableViewDelegate.h"
#include "engine/ui/TableView.h"

class CustomTableView : public engine::TableView, public CustomTableViewDelegate {
public:
    // A cell of cell order n sits at local z order kTopZOrder - n in the container.
    static constexpr int kTopZOrder = 10000;
    // How far (points, along each axis) a finger may travel and still tap.
    static constexpr float kTapSlop = 50.f;

    static CustomTableView* create(engine::TableViewDataSource* dataSource, const engine::Size& viewSize,
                                   engine::Node* container = nullptr);

    // Not owned; none switches the tap reports off.
    void setTouchDelegate(CustomTableViewDelegate* delegate) { _touchDelegate = delegate; }
    // The first free cell of the kind, taken out of the free list (autoreleased); none when no such cell
    // waits.
    CustomTableViewCell* dequeueCellByID(int kind);
    // Seeds the free list with a prototype (retained).
    void preLoadCcb(CustomTableViewCell* cell);
    // The cell in use at a table index, or none.
    CustomTableViewCell* getTableViewCell(ssize_t tableIndex);
    // A cell of the kind: in use first, then free; none when neither exists.
    CustomTableViewCell* getTableViewCellByIndex(int kind) const;
    const std::vector<engine::TableViewCell*>& getUsingCell() const { return _cellsUsed; }
    size_t getFreeCellCount() const { return _cellsFreed.size(); }

    void scrollViewDidScroll(engine::ScrollView* view) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEndMove() override;

protected:
    CustomTableView() = default;
    void _addCellIfNecessary(engine::TableViewCell* cell) override;

private:
    CustomTableViewDelegate* _touchDelegate = nullptr;
    engine::Vec2 _touchBeganLocation;
};
