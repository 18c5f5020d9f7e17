/*
 * Reads the layer from its file and acts as the data source of a table whose cells sit in _cells.
 * Every entry there stands for one reference, which setContent gives back both after a read and on
 * destruction.
 */
#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdLayer.h"

#include <new>

#include "QuorvidAd/house/HouseAdFileReader.h"
#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdCell.h"
#include "engine/base/Log.h"

QuorvidGameOverIconAdLayer* QuorvidGameOverIconAdLayer::createNode() {
    auto* layer = new (std::nothrow) QuorvidGameOverIconAdLayer();
    if (!layer) return nullptr;
    return engine::finishCreate(layer, layer->init());
}

QuorvidGameOverIconAdLayer* QuorvidGameOverIconAdLayer::Layer() {
    HouseAdFileReader reader(
        kClassName, [] { return createNode(); }, true);
    auto* layer = reader.read<QuorvidGameOverIconAdLayer>(kFile);
    if (!layer) return nullptr;
    HouseAdFileReader::reportMissingNodes({{"nodeSlide", layer->_nodeSlide}});
    layer->setContent();
    return layer;
}

QuorvidGameOverIconAdLayer::~QuorvidGameOverIconAdLayer() {
    // The vector holds raw pointers and would not release them itself, so the references are given
    // back here.
    setContent();
}

void QuorvidGameOverIconAdLayer::setContent() {
    for (QuorvidGameOverIconAdCell* cell : _cells) cell->release();
    // Emptied right after the releases, so a second call cannot release the same cell again.
    _cells.clear();
}

engine::TableViewCell* QuorvidGameOverIconAdLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // The result is dropped: the cell returned comes from _cells, not from the table's reuse
    // queue.
    if (table) table->dequeueCell();
    // With no cells, index 0 is already out of range and gives null.
    if (idx < 0 || static_cast<size_t>(idx) >= _cells.size()) return nullptr;
    return _cells[static_cast<size_t>(idx)];
}

bool QuorvidGameOverIconAdLayer::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                               engine::Node* node) {
    if (target != this || name != "nodeSlide") return false;
    _nodeSlide = node;
    return true;
}

engine::builder::BuilderButtonCallback QuorvidGameOverIconAdLayer::onResolveBuilderControlSelector(
    engine::Ref* target, const std::string& name) {
    if (target != this || name != "onUrlClick") return nullptr;
    // The callback captures the bare layer pointer, so it must not be called once the layer is
    // gone.
    return [this](engine::Ref* sender) { onUrlClick(sender); };
}

void QuorvidGameOverIconAdLayer::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "close") removeFromParent();
}
