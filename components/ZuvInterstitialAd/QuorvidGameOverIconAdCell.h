#pragma once
// A cell of the game-over house-ad table, read from
// "QuorvidGameOverIconAdCell.ccbi": a frame with the node "nodeIconAd" that
// removes itself at the end of its "close" timeline. Owned by its table.
#include <string>

#include "engine/builder/BuilderAnimationManager.h"
#include "engine/builder/BuilderReaderDelegates.h"
#include "engine/ui/TableViewCell.h"

class QuorvidGameOverIconAdCell : public engine::TableViewCell,
                                  public engine::builder::BuilderMemberVariableAssigner,
                                  public engine::builder::BuilderSelectorResolver,
                                  public engine::builder::BuilderNodeLoaderListener,
                                  public engine::builder::BuilderAnimationManagerDelegate {
public:
    static constexpr const char* kFile = "QuorvidGameOverIconAdCell.ccbi";
    static constexpr const char* kClassName = "QuorvidGameOverIconAdCell";

    // None when the file does not read.
    static QuorvidGameOverIconAdCell* Layer();
    static QuorvidGameOverIconAdCell* createNode();
    ~QuorvidGameOverIconAdCell() override;

    void setAnimationManager(engine::builder::BuilderAnimationManager* manager);
    engine::builder::BuilderAnimationManager* getAnimationManager() const { return _manager; }
    void setContent(const std::string&) {}
    void onDownloadClick(engine::Ref*) {}
    void onCloseClick(engine::Ref*) {}
    engine::Node* getNodeIconAd() const { return _nodeIconAd; }

    void onExit() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    std::function<void(engine::Node*)> onResolveBuilderCallFuncSelector(engine::Ref*,
                                                                        const std::string&) override {
        return nullptr;
    }
    void onBuilderNodeLoaded(engine::Node*, engine::builder::BuilderNodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string& name) override;

private:
    QuorvidGameOverIconAdCell() = default;
    engine::Node* _nodeIconAd = nullptr;  // a descendant
    engine::builder::BuilderAnimationManager* _manager = nullptr;
};
