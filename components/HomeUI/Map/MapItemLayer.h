#pragma once
// The scrolling level map of the home page: a vertical table of 50000 route
// pieces stacked upward from the first level, with the current-level marker and
// a cloud above the reachable end. A tap on an open level opens the level popup.
// A piece's place and levels come from a three-entry kind table (one prototype
// piece per kind measured at creation), so no piece has to exist to be measured.
#include <array>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/HomeUI/Map/CustomTableView.h"

class MapItemCell;
namespace engine {
class EventListenerCustom;
}

class MapItemLayer : public QCoreLayer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate,
                     public CustomTableViewDelegate {
public:
    static constexpr const char* kFileName = "MapItemLayer";
    static constexpr ssize_t kCellCount = 50000;
    static constexpr float kCellWidth = 640.f;
    static constexpr int kKindCount = 3;
    // The scrollable height reaches this many levels past the last level.
    static constexpr int kLevelsAhead = 1000;

    // The map laid out against the home page's map area; none (logged) when its file does not read.
    static MapItemLayer* Layer(const engine::Size& size);

    // Scrolls so the level's button is centred vertically, within the content.
    void toLevelLocation(int level, bool animated, float duration);
    // Moves the marker onto the level's button when the button is in view.
    void updateCurEffectPos(int level);
    // The cloud stands above the reachable end; the argument is not used.
    void updateCloudAnimPos(int level);
    // The scrollable height from the last level.
    void updateLayerContent();
    // Refreshes every piece in view and remembers the last level.
    void refreshMap();
    // Exactly one new level passed since the last refresh.
    bool isPlayNext() const;
    void setTouchEnable(bool enable);
    void refreshHeadIcon() {}

    // ---- the map's arithmetic --------------------------------------------------------
    // The kind of cell n: 0 for cell 0, then 2, 1, 2, 1, ...
    static int getMapIndex(ssize_t n) { return n == 0 ? 0 : static_cast<int>(n % 2) + 1; }
    // count(n); -1 while the kind table is empty.
    int getLevelNumByIndex(ssize_t n) const;
    // height(n); 0 while the kind table is empty.
    float getMapSize(ssize_t n) const;
    // The first level of cell n.
    int getStartLevelNum(ssize_t n) const;
    // The lowest cell whose running total of levels (itself included) exceeds the level.
    ssize_t getPieceOfLevel(int level) const;
    // The summed height of the cells below n.
    float getBottomOfPiece(ssize_t n) const;
    // The piece in view that holds the level (none when it is not in use) and the level's index in it.
    MapItemCell* getMapItemCell(int level, int* localIndex) const;
    QCoreLayer* getMapItemLevel(int level) const;
    // The level's position in the table's content.
    engine::Vec2 getOffsetByLevel(int level) const;
    // The top of the level's piece.
    float getMapOffsetByLevel(int level) const;

    CustomTableView* getTableView() const { return _table; }
    QCoreLayer* getCurLevelFlag() const { return _curLevelFlag.get(); }
    QCoreLayer* getCloud() const { return _cloud.get(); }
    engine::Node* getScrollLayer() const { return _scrollLayer.get(); }

    // ---- table view callbacks --------------------------------------------------------
    // None until the kind table is measured, so nothing is laid out with zero heights.
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return _kindsKnown ? kCellCount : 0; }
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t n) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t n) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void tableCellTouchedHandle(CustomTableView* table, engine::TableViewCell* cell,
                                engine::Touch* touch) override;

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    void onEnter() override;
    void onExit() override;

private:
    struct KindInfo {
        int levelCount = 0;
        int height = 0;
    };
    void setContent();
    bool kindsKnown() const { return _kindsKnown; }

    // Members of the UI file; the map owns them through its children.
    engine::WeakRef<QCoreLayer> _curLevelFlag;
    engine::WeakRef<QCoreLayer> _cloud;
    engine::WeakRef<engine::Node> _mapNode;
    engine::WeakRef<engine::Node> _scrollLayer;
    CustomTableView* _table = nullptr;  // a child of _mapNode
    std::array<KindInfo, kKindCount> _kinds{};
    bool _kindsKnown = false;
    engine::EventListenerCustom* _iconListener = nullptr;
};

QCORE_SCREEN_LOADER(MapItemLayerLoader, MapItemLayer);
