#pragma once
// One team row of the join-a-team screen: badge, name and member count of
// its maximum, a join button and a view button that opens the screen's view
// popup beside the row. Read from "guild_join_a"; owned by its table cell.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildListUI.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"

class GuildListItemUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "guild_join_a";
    static constexpr const char* kSentText = "Send successed";
    static constexpr const char* kSendFailedText = "Send failed";

    void setInfo(const GuildModule::GuildItem& team, GuildListUI* owner);
    GuildModule::GuildItem getGuildInfo() const { return _team; }
    void refreshUI();
    void onClickJoin(engine::Ref* = nullptr, engine::Control::EventType = {});
    void onClickView(engine::Ref* = nullptr, engine::Control::EventType = {});

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    GuildModule::GuildItem _team;
    engine::WeakRef<GuildListUI> _owner;
};

QCORE_SCREEN_LOADER(GuildListItemUILoader, GuildListItemUI);
