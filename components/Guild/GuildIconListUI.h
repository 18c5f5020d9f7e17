#pragma once
// The badge chooser: a modal popup of the badges, four to a row, in which the
// player marks one; closing hands the marked number (-1 when none was marked)
// to the opener's callback, once. Read from "guild_icon_choose", on the prompt
// layer until its "close" timeline ends. Engine thread only.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildIcon.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/TableView.h"

class GuildIconListUI : public QCoreLayer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "guild_icon_choose";
    static constexpr int kBadgeCount = 27;
    static constexpr int kColumns = 4;
    static constexpr float kRowSize = 110.f;
    static constexpr float kRowLeft = 6.f;
    // The marker sits this far right of and below the marked badge.
    static constexpr float kMarkerOffset = 30.f;

    // A new popup, not yet shown; none (logged) when its file does not read.
    static GuildIconListUI* newUI();
    // Keeps callback, plays "open", goes onto the prompt layer and builds the table.
    void show(const std::function<void(int)>& callback);
    // Hands the chosen number to the callback once, plays "close" and leaves after it.
    void close();
    void onGuildIconClick(GuildIcon* badge);

    int getChosenNumber() const { return _chosen; }
    engine::TableView* getTableView() const { return _tableView.get(); }
    bool isClosing() const { return _closing; }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    // Full rows only: the 24 badges 0 to 23.
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onClickConfirm(engine::Ref* = nullptr, engine::Control::EventType = {}) {}
    void onClickClose(engine::Ref* = nullptr, engine::Control::EventType = {}) { close(); }

private:
    void createTableView();

    std::vector<int> _numbers;
    std::function<void(int)> _closeCallback;
    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<engine::Node> _tableHolder;
    engine::WeakRef<QCoreLayer> _marker;
    int _chosen = -1;
    bool _closing = false;
};

QCORE_SCREEN_LOADER(GuildIconListUILoader, GuildIconListUI);
