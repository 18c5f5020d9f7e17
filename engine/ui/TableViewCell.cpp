/*
 * Creates autoreleased cells that have no index yet, or null when init fails.
 */
#include "engine/ui/TableViewCell.h"

namespace engine {

TableViewCell* TableViewCell::create() {
    auto* cell = new TableViewCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

}  // namespace engine
