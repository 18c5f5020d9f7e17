#pragma once
// Another team's details, as the join-a-team screen fetched them: the team
// panel, its members with the leader marked, and a join button. A modal
// screen on the prompt layer that keeps its own copies of the team and its
// members. Read from "guild_guildinfo"; removed after its "out" timeline.
// Engine thread only.
#include <functional>
#include <vector>

#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"
#include "engine/ui/TableView.h"

namespace engine {
class EventListenerCustom;
}

class GuildViewUI : public QCoreLayer, public engine::TableViewDataSource, public engine::TableViewDelegate {
public:
    static constexpr const char* kFileName = "guild_guildinfo";
    static constexpr float kRowWidth = 540.f;
    static constexpr float kRowHeight = 75.f;
    static constexpr const char* kSentText = "Send successed";
    static constexpr const char* kSendFailedText = "Send failed";

    // A new screen, not yet shown; none (logged) when the file does not read.
    static GuildViewUI* newUI();
    void initUI();
    // Copies team and members (either may be null: nothing of it), plays "in",
    // goes onto the prompt layer and builds the member table.
    void show(const GuildModule::GuildItem* team, const std::vector<GuildModule::GuildMember>* members,
              const std::function<void()>& closeCallback);
    // Runs the close callback once, plays "out" and leaves after it.
    void close();
    void refreshUI();
    void onClickJoin(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickClose(engine::Ref* = nullptr, engine::Control::EventType = {}) { close(); }

    const GuildModule::GuildItem& getTeam() const { return _team; }
    const std::vector<GuildModule::GuildMember>& getMembers() const { return _members; }
    engine::TableView* getTableView() const { return _tableView.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;
    void onEnter() override;
    void onExit() override;

private:
    std::function<void()> _closeCallback;
    GuildModule::GuildItem _team;
    std::vector<GuildModule::GuildMember> _members;
    engine::WeakRef<engine::TableView> _tableView;
    engine::EventListenerCustom* _endListener = nullptr;
};

QCORE_SCREEN_LOADER(GuildViewUILoader, GuildViewUI);
