#pragma once
// A table-view cell of the level map: it carries a kind (its "index") and is
// reused only for cells of that kind, and a cell order that decides its
// stacking in the table's container.
#include "engine/ui/TableViewCell.h"

class CustomTableViewCell : public engine::TableViewCell {
public:
    // The kind; the table position stays getIdx().
    void setIndex(int kind) { _kind = kind; }
    int getIndex() const { return _kind; }
    void setCellOrder(long order) { _cellOrder = order; }
    long getCellZorder() const { return _cellOrder; }
    // Shows the cell's content again; nothing here.
    virtual void refreshUi() {}

protected:
    CustomTableViewCell() = default;

private:
    int _kind = 0;
    long _cellOrder = 0;
};
