#pragma once
// The rank-list popup: the module's list as a table of rows, with the own
// plane following the own row between two anchors, a waiting indicator while
// nothing has come, and the rank-rise popup when the own place has improved
// since the last update. Read from "social_leader_a", a new one per opening,
// on the prompt layer until closed. It only asks the module for fetches.
// Engine thread only.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Social/RankListItem.h"
#include "components/Social/RankListModule.h"
#include "engine/base/WeakRef.h"
#include "common/support/spine/QCoreSpine.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}

class RankListUI : public QCoreLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "social_leader_a";
    static constexpr const char* kRowFileName = "social_leader_b";
    static constexpr const char* kLastRankKey = "UserData_RankList_LastRank";
    static constexpr int kDefaultLastRank = 999;
    // The rank lists' table, the size of holder (the caller adds it there):
    // vertical, top down, rows from rows (also its delegate), dragged by the
    // screen rather than itself, its rows fading with it.
    template <class Rows>
    static engine::TableView* createRankTable(const engine::Node& holder, Rows* rows) {
        engine::TableView* table = engine::TableView::create(rows, holder.getContentSize());
        table->setPosition(engine::Vec2::ZERO);
        table->setDirection(engine::ScrollView::Direction::VERTICAL);
        table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
        table->setDelegate(rows);
        table->setMapMaxOffset(kRankTableMapOffset);
        table->setMapMinOffset(kRankTableMapOffset);
        table->setTouchEnabled(false);
        table->setCascadeOpacityEnabled(true);
        if (engine::Node* container = table->getContainer()) container->setCascadeOpacityEnabled(true);
        return table;
    }
    static constexpr float kRankTableMapOffset = 160.f;
    static constexpr int kRowTag = 9527;
    static constexpr float kCellWidth = 570.f;
    static constexpr float kCellHeight = 74.f;

    // Reads and opens the popup; none (logged) when the UI file does not read.
    static RankListUI* popup(const std::function<void()>& callback);
    void open(const std::function<void()>& callback);
    void onRankListUpdated();
    // Runs the close callback once and leaves.
    void close();
    // Where the own plane belongs now, in its parent's space.
    void refreshSelfPlanePos();

    const std::vector<RankListModule::Member>& getRows() const { return _rows; }
    engine::TableView* getTableView() const { return _tableView.get(); }
    RankListItem* getMePop() const { return _mePop.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onCloseClick(engine::Ref* sender = nullptr, engine::Control::EventType = {});
    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onExit() override;
    void update(float dt) override;

private:
    void copyFromModule();
    void fadeOutLoading();

    std::vector<RankListModule::Member> _rows;
    RankListModule::Member _self;
    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<RankListItem> _mePop;
    engine::WeakRef<engine::Node> _anchorTop;
    engine::WeakRef<engine::Node> _anchorBottom;
    engine::WeakRef<engine::Node> _loading;
    std::vector<engine::WeakRef<QCoreSpine>> _champions;  // left, right, top
    std::function<void()> _closeCallback;
    engine::EventListenerCustom* _updateListener = nullptr;
};

QCORE_SCREEN_LOADER(RankListUILoader, RankListUI);
