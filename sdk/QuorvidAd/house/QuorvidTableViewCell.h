#pragma once
// One cell of the strip of other house ads, read from
// "QuorvidTableViewCell.ccbi"; its "nodeIconAd" holds the ad's icon. Owned
// by the table view; the strip holds one reference.
#include <string>

#include "QuorvidAd/house/HouseAdTimeline.h"
#include "engine/builder/BuilderReaderDelegates.h"
#include "engine/ui/TableViewCell.h"

class QuorvidTableViewCell : public engine::TableViewCell,
                             public engine::builder::BuilderMemberVariableAssigner,
                             public engine::builder::BuilderAnimationManagerDelegate {
public:
    static constexpr const char* kFile = "QuorvidTableViewCell.ccbi";
    static constexpr const char* kClassName = "QuorvidTableViewCell";

    static QuorvidTableViewCell* Layer();
    static QuorvidTableViewCell* createNode();
    ~QuorvidTableViewCell() override;

    void setAnimationManager(engine::builder::BuilderAnimationManager* manager);
    // Puts the icon of ccbiPath into "nodeIconAd"; an icon that cannot be built leaves it empty.
    void setContent(const std::string& ccbiPath);
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    void onEnter() override;
    void onExit() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    void completedAnimationSequenceNamed(const std::string&) override {}

private:
    QuorvidTableViewCell() = default;
    HouseAdTimeline _timeline;
    engine::Node* _nodeIconAd = nullptr;  // a descendant
};
