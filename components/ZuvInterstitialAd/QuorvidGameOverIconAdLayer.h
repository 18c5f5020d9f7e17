#pragma once
// The game-over house-ad layer, read from "QuorvidGameOverIconAdLayer.ccbi":
// a frame with the table area "nodeSlide", a table source that holds its
// cells (none are made), an inert "onUrlClick" and a "close" timeline that
// removes it. Owned by its parent.
#include <string>
#include <vector>

#include "QuorvidAd/house/HouseAdNode.h"
#include "engine/2d/Layer.h"
#include "engine/ui/TableView.h"

class QuorvidGameOverIconAdCell;

class QuorvidGameOverIconAdLayer : public HouseAdNode<engine::Layer>,
                                   public engine::TableViewDataSource,
                                   public engine::TableViewDelegate {
public:
    static constexpr const char* kFile = "QuorvidGameOverIconAdLayer.ccbi";
    static constexpr const char* kClassName = "QuorvidGameOverIconAdLayer";

    static QuorvidGameOverIconAdLayer* Layer();
    static QuorvidGameOverIconAdLayer* createNode();
    ~QuorvidGameOverIconAdLayer() override;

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

    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;
    // "onUrlClick" on this layer.
    engine::builder::BuilderButtonCallback onResolveBuilderControlSelector(engine::Ref* target,
                                                                           const std::string& name) override;
    void completedAnimationSequenceNamed(const std::string& name) override;

private:
    QuorvidGameOverIconAdLayer() = default;
    engine::Node* _nodeSlide = nullptr;              // a descendant
    std::vector<QuorvidGameOverIconAdCell*> _cells;  // one reference each
    engine::Size _cellSize;
};
