#pragma once
// The second delegate of a CustomTableView: hears of taps with their touch.
namespace engine {
class TableViewCell;
class Touch;
}  // namespace engine
class CustomTableView;

class CustomTableViewDelegate {
public:
    virtual ~CustomTableViewDelegate() = default;
    // A tap on the cell: the finger ended no more than 50 points from where it began.
    virtual void tableCellTouchedHandle(CustomTableView* table, engine::TableViewCell* cell,
                                        engine::Touch* touch) {}
    virtual void onEndMove() {}
};
