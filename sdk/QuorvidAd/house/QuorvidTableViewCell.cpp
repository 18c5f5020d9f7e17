/*
 * Reads a strip cell from its builder file and hangs an ad's icon under the node that file names.
 * The reader hands the node over through onAssignBuilderMemberVariable while Layer runs, so
 * setContent is of use only on a cell that Layer has returned.
 */
#include "QuorvidAd/house/QuorvidTableViewCell.h"

#include <new>

#include "QuorvidAd/house/HouseAdFileReader.h"
#include "QuorvidAd/house/QuorvidIconLayer.h"
#include "engine/base/Log.h"

QuorvidTableViewCell* QuorvidTableViewCell::createNode() {
    auto* cell = new (std::nothrow) QuorvidTableViewCell();
    if (!cell) return nullptr;
    return engine::finishCreate(cell, cell->init());
}

QuorvidTableViewCell* QuorvidTableViewCell::Layer() {
    HouseAdFileReader reader(kClassName, [] { return createNode(); });
    if (!reader.hasFile(kFile)) return nullptr;
    auto* cell = reader.read<QuorvidTableViewCell>(kFile);
    if (!cell) return nullptr;
    // A file without the node still gives a cell, which then stays empty because setContent
    // returns early.
    HouseAdFileReader::reportMissingNodes({{"nodeIconAd", cell->_nodeIconAd}});
    return cell;
}

QuorvidTableViewCell::~QuorvidTableViewCell() = default;

void QuorvidTableViewCell::setContent(const std::string& ccbiPath) {
    if (!_nodeIconAd) return;
    if (QuorvidIconLayer* icon = QuorvidIconLayer::Layer(ccbiPath)) icon->toParentLayer(_nodeIconAd);
}

bool QuorvidTableViewCell::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                         engine::Node* node) {
    if (target != this || name != "nodeIconAd") return false;
    _nodeIconAd = node;
    return true;
}

void QuorvidTableViewCell::onEnter() {
    engine::TableViewCell::onEnter();
    playAutoPlay();
}
