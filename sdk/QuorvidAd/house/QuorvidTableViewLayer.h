#pragma once
// The strip of the placement's other house ads inside the interstitial, read
// from "QuorvidTableViewLayer.ccbi": one cell per complete icon pack except
// the ad on screen, sliding in from the left over 0.3 seconds in "nodeSlide";
// a touched icon switches the interstitial to that ad. Hidden with fewer than
// two icon packs. Owned by the interstitial's "nodeTableView".
#include <string>
#include <vector>

#include "QuorvidAd/house/HouseAdNode.h"
#include "QuorvidAd/house/QuorvidAd.h"
#include "engine/2d/Layer.h"
#include "engine/ui/TableView.h"

class QuorvidTableViewCell;

class QuorvidTableViewLayer : public HouseAdNode<engine::Layer>,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr const char* kFile = "QuorvidTableViewLayer.ccbi";
    static constexpr const char* kClassName = "QuorvidTableViewLayer";
    static constexpr float kSlideSec = 0.3f;

    static QuorvidTableViewLayer* Layer();
    static QuorvidTableViewLayer* createNode();
    ~QuorvidTableViewLayer() override;

    void setContent();
    const std::vector<QuorvidTableViewCell*>& getCells() const { return _cells; }
    const std::vector<IconCcbiPathData>& getIconPaths() const { return _iconPaths; }
    engine::TableView* getTableView() const { return _tableView; }

    engine::Size cellSizeForTable(engine::TableView*) override { return _cellSize; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return _cellCount; }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The engine's enter, then the file's auto-play sequence.
    void onEnter() override;
    bool onAssignBuilderMemberVariable(engine::Ref* target, const std::string& name,
                                       engine::Node* node) override;

private:
    QuorvidTableViewLayer() = default;
    void releaseCells();

    ssize_t _cellCount = 0;
    engine::Size _cellSize;
    engine::Node* _nodeSlide = nullptr;         // a descendant
    engine::TableView* _tableView = nullptr;    // a child of _nodeSlide
    std::vector<QuorvidTableViewCell*> _cells;  // one reference each
    std::vector<IconCcbiPathData> _iconPaths;
};
