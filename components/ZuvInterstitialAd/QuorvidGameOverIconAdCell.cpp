/*
 * Creates the cell through a file reader that gets createNode as its factory. The node is taken by
 * name in onAssignBuilderMemberVariable, which is why missing nodes are reported only after the
 * read.
 */
#include "components/ZuvInterstitialAd/QuorvidGameOverIconAdCell.h"

#include <new>

#include "QuorvidAd/house/HouseAdFileReader.h"
#include "engine/base/Log.h"

QuorvidGameOverIconAdCell* QuorvidGameOverIconAdCell::createNode() {
    auto* cell = new (std::nothrow) QuorvidGameOverIconAdCell();
    // A nothrow allocation answers null on failure, so this test has to come before init is
    // called.
    if (!cell) return nullptr;
    return engine::finishCreate(cell, cell->init());
}

QuorvidGameOverIconAdCell* QuorvidGameOverIconAdCell::Layer() {
    HouseAdFileReader reader(kClassName, [] { return createNode(); });
    auto* cell = reader.read<QuorvidGameOverIconAdCell>(kFile);
    if (!cell) return nullptr;
    HouseAdFileReader::reportMissingNodes({{"nodeIconAd", cell->_nodeIconAd}});
    return cell;
}

QuorvidGameOverIconAdCell::~QuorvidGameOverIconAdCell() = default;

bool QuorvidGameOverIconAdCell::onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                                              engine::Node* node) {
    // False leaves the name unclaimed; only "nodeIconAd" aimed at this very cell is taken.
    if (target != this || name != "nodeIconAd") return false;
    _nodeIconAd = node;
    return true;
}

void QuorvidGameOverIconAdCell::completedAnimationSequenceNamed(const std::string& name) {
    if (name == "close") removeFromParent();
}
