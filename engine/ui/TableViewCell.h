#pragma once
// One row (or column) of a TableView; cells are reused, so the index changes
// as the table scrolls.
#include <sys/types.h>

#include "engine/2d/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ssize_t INVALID_INDEX = -1;

    static TableViewCell* create();

    ssize_t getIdx() const { return _idx; }
    void setIdx(ssize_t idx) { _idx = idx; }
    // Forgets the index; the table calls it when the cell leaves the view.
    void reset() { _idx = INVALID_INDEX; }

protected:
    TableViewCell() = default;

    ssize_t _idx = INVALID_INDEX;
};

}  // namespace engine
