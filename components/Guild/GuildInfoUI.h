#pragma once
// The team page's my-team tab: the team panel of the player's team and a
// table of its members. Every member may leave; the administrator also sees
// the edit and clear-chat buttons and removes another member through the
// popup that opens beside the member's row. Holds copies of the team module's
// data, refreshed at the end of team, member and removal requests. Read from
// "guild_myguild"; owned by the team page. Engine thread only.
#include <string>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}
class GuildMemberItemUI;

class GuildInfoUI : public QCoreLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "guild_myguild";
    static constexpr float kRowWidth = 575.f;
    static constexpr float kRowHeight = 80.f;
    static constexpr const char* kAskTitle = "Are you sure?";
    static constexpr const char* kKickText = "Do you really want to \nremove this member?";
    static constexpr const char* kLeaveText = "Do you really want to \nleave your team?";
    static constexpr const char* kSuccessText = "Success";
    static constexpr const char* kFailedText = "Failed";

    // Reads the screen laid out against size; none (logged) when the file does not read.
    static GuildInfoUI* newUI(const engine::Size& size);
    void initUI();
    // The team panel from a fresh copy of my team.
    void refreshUI();
    // The member list copied again and the table reloaded.
    void onFindGuildFinished();
    void setLoadingStatus(bool loading);
    // Opens the remove popup beside row for its member; nothing while it is open.
    void showKick(GuildMemberItemUI* row);
    void closeKick();

    void onClickLeave(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickEdit(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickKick(engine::Ref* = nullptr, engine::Control::EventType = {});

    const GuildModule::GuildItem& getTeam() const { return _team; }
    const std::vector<GuildModule::GuildMember>& getMembers() const { return _members; }
    const std::string& getKickTarget() const { return _kickTarget; }
    QCoreLayer* getKickPopup() const { return _kick.get(); }
    engine::TableView* getTableView() const { return _tableView.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

private:
    GuildModule::GuildItem _team;
    std::vector<GuildModule::GuildMember> _members;
    std::string _kickTarget;
    engine::WeakRef<engine::TableView> _tableView;
    engine::WeakRef<QCoreLayer> _kick;
    engine::EventListenerCustom* _endListener = nullptr;
};

QCORE_SCREEN_LOADER(GuildInfoUILoader, GuildInfoUI);
