#pragma once
// The game-over house-ad layer, read from "QuorvidGameOverIconAdLayer.ccbi":
// a frame with the table area "nodeSlide", a table source that holds its
// cells (none are made), an inert "onUrlClick" and a "close" timeline that
// removes it. Owned by its parent.
#include <string>
#include <vector>

#include "engine/2d/Layer.h"
#include "engine/builder/BuilderAnimationManager.h"
#include "engine/builder/BuilderReaderDelegates.h"
#include "engine/ui/TableView.h"

class QuorvidGameOverIconAdCell;

class QuorvidGameOverIconAdLayer : public engine::Layer,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate,
                                   public engine::builder::BuilderMemberVariableAssigner,
                                   public engine::builder::BuilderSelectorResolver,
                                   public engine::builder::BuilderNodeLoaderListener,
                                   public engine::builder::BuilderAnimationManagerDelegate {
public:
    static constexpr const char* kFile = "QuorvidGameOverIconAdLayer.ccbi";
    static constexpr const char* kClassName = "QuorvidGameOverIconAdLayer";

    static QuorvidGameOverIconAdLayer* Layer();
    static QuorvidGameOverIconAdLayer* createNode();
    ~QuorvidGameOverIconAdLayer() override;

    void setAnimationManager(engine::builder::BuilderAnimationManager* manager);
    engine::builder::BuilderAnimationManager* getAnimationManager() const { return _manager; }
    // Lets go of every cell.
    void setContent();
    void onUrlClick(engine::Ref*) {}
    engine::Node* getNodeSlide() const { return _nodeSlide; }

    engine::Size cellSizeForTable(engine::TableView*) override { return _cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_cells.size());
    }
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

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
    QuorvidGameOverIconAdLayer() = default;
    engine::Node* _nodeSlide = nullptr;  // a descendant
    engine::builder::BuilderAnimationManager* _manager = nullptr;
    std::vector<QuorvidGameOverIconAdCell*> _cells;  // one reference each
    engine::Size _cellSize;
};
