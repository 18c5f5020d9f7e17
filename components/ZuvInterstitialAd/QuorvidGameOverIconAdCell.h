#pragma once
// A cell of the game-over house-ad table, read from
// "QuorvidGameOverIconAdCell.ccbi": a frame with the node "nodeIconAd" that
// removes itself at the end of its "close" timeline. Owned by its table.
#include <string>

#include "QuorvidAd/house/HouseAdNode.h"
#include "engine/ui/TableViewCell.h"

class QuorvidGameOverIconAdCell : public HouseAdNode<engine::TableViewCell> {
public:
    static constexpr const char* kFile = "QuorvidGameOverIconAdCell.ccbi";
    static constexpr const char* kClassName = "QuorvidGameOverIconAdCell";

    // None when the file does not read.
    static QuorvidGameOverIconAdCell* Layer();
    static QuorvidGameOverIconAdCell* createNode();
    ~QuorvidGameOverIconAdCell() override;

    void setContent(const std::string&) {}
    void onDownloadClick(engine::Ref*) {}
    void onCloseClick(engine::Ref*) {}
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

private:
    QuorvidGameOverIconAdCell() = default;
    engine::Node* _nodeIconAd = nullptr;  // a descendant
};
