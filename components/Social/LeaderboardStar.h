#pragma once
// The star tournament's table: a modal popup ("ac_star_a") listing the 50 rows
// in ranking order, with a copy of the player's row pinned in view between two
// anchors, the countdown while the tournament runs, and the reward collected
// when it opens after the end. Built once and kept for the program's life
// (retained by its slot); open adds it to the prompt layer, close takes it off.
// Engine thread only.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Social/LeaderboardStarItem.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}

class LeaderboardStar : public QCoreLayer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "ac_star_a";
    static constexpr const char* kTickKey = "reset_cd_tick";
    static constexpr const char* kNotificationTipsKey = "UserData_Leaderboard_NotificationTips";
    static constexpr int kRowTag = 9527;

    // None (logged) when the UI file does not read.
    static LeaderboardStar* getInstance();
    static void resetForTest();

    // callback runs once, when the popup closes.
    void open(std::function<void()> callback);
    void close();
    // Recalculates, pays an ended tournament's reward and refills the rows.
    void setContent();
    void timerTick();
    // Places the pinned row at the player's row, kept between the anchors.
    void refreshSlefInfoPlanePos();
    void refreshUI() {}

    const std::vector<LeaderboardStarRow>& getRows() const { return _rows; }
    engine::TableView* getTableView() const { return _tableView.get(); }
    LeaderboardStarItem* getMePop() const { return _mePop.get(); }
    int getSelfRank() const { return _selfRank; }

    // Table data source and delegate.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onCloseClick(engine::Ref* = nullptr, engine::Control::EventType = {});

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<engine::Node> _tableHolder;
    engine::WeakRef<LeaderboardStarItem> _mePop;
    engine::WeakRef<engine::Node> _anchorTop;
    engine::WeakRef<engine::Node> _anchorBottom;
    float _rowScale = 1.f;
    int _selfRank = 50;
    std::vector<LeaderboardStarRow> _rows;
    std::function<void()> _closeCallback;
    engine::EventListenerCustom* _renameListener = nullptr;
};

QCORE_SCREEN_LOADER(LeaderboardStarLoader, LeaderboardStar);
