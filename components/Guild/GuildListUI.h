#pragma once
// The team page's join tab: the teams the service recommends for the
// player's level, a search of teams by name, and per team a join button and a
// view popup whose button fetches the whole team into the team view. The
// search button stays disabled while a list request is pending. Read from
// "guild_join"; owned by the team page. Engine thread only.
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}
class GuildListItemUI;

class GuildListUI : public QCoreLayer,
                    public engine::TableViewDataSource,
                    public engine::TableViewDelegate,
                    public engine::EditBoxDelegate {
public:
    static constexpr const char* kFileName = "guild_join";
    static constexpr float kRowWidth = 600.f;
    static constexpr float kRowHeight = 80.f;
    static constexpr const char* kViewFailedText = "Team info get failed.";
    // The return key turns each of these into "*".
    static constexpr const char* kStarredChars = "\"%'(),:;<>=[]{}";

    // Reads the screen laid out against size; none (logged) when the file does not read.
    static GuildListUI* newUI(const engine::Size& size);
    // text with every starred character replaced, one for one.
    static std::string starred(const std::string& text);
    void initUI();
    void onFindGuildFinished();
    void viewGuildShow(GuildListItemUI* row);
    void viewGuildClose();

    void onClickSearch(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickDel(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickOpenView(engine::Ref* = nullptr, engine::Control::EventType = {});

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxEditingDidBegin(engine::EditBox* box) override;

    const std::vector<GuildModule::GuildItem>& getTeams() const { return _teams; }
    const GuildModule::GuildItem& getViewedTeam() const { return _viewed; }
    engine::EditBox* getEditBox() const { return _editBox.get(); }
    engine::TableView* getTableView() const { return _tableView.get(); }
    QCoreLayer* getViewPopup() const { return _viewPopup.get(); }
    bool isSearchPending() const;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

private:
    void showSearchPending(bool pending);
    void showList(bool found);

    std::vector<GuildModule::GuildItem> _teams;
    GuildModule::GuildItem _viewed;
    engine::WeakRef<engine::EditBox> _editBox;
    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<QCoreLayer> _viewPopup;
    engine::EventListenerCustom* _endListener = nullptr;
};

QCORE_SCREEN_LOADER(GuildListUILoader, GuildListUI);
