#pragma once
// One cell of the strip of other house ads, read from
// "QuorvidTableViewCell.ccbi"; its "nodeIconAd" holds the ad's icon. Owned
// by the table view; the strip holds one reference.
#include <string>

#include "QuorvidAd/house/HouseAdNode.h"
#include "engine/ui/TableViewCell.h"

class QuorvidTableViewCell : public HouseAdNode<engine::TableViewCell> {
public:
    static constexpr const char* kFile = "QuorvidTableViewCell.ccbi";
    static constexpr const char* kClassName = "QuorvidTableViewCell";

    static QuorvidTableViewCell* Layer();
    static QuorvidTableViewCell* createNode();
    ~QuorvidTableViewCell() override;

    // Puts the icon of ccbiPath into "nodeIconAd"; an icon that cannot be built leaves it empty.
    void setContent(const std::string& ccbiPath);
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    // The engine's enter, then the file's auto-play sequence.
    void onEnter() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;

private:
    QuorvidTableViewCell() = default;
    engine::Node* _nodeIconAd = nullptr;  // a descendant
};
