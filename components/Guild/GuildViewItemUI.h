#pragma once
// One member row of the team view: avatar, name (marked for the team's
// leader), rank, highest level and lives given; a tap does nothing. Read from
// "guild_guildinfo_a.ccbi"; owned by its table cell.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildModule.h"

class GuildViewItemUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "guild_guildinfo_a";

    void setInfo(const GuildModule::GuildMember& member, int index, const GuildModule::GuildItem& team);
    GuildModule::GuildMember getMemberInfo() const { return _member; }
    void refreshUI();
    void onClickBtn(engine::Ref* = nullptr, engine::Control::EventType = {}) {}

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    GuildModule::GuildMember _member;
    GuildModule::GuildItem _team;
    int _index = 0;
};

QCORE_SCREEN_LOADER(GuildViewItemUILoader, GuildViewItemUI);
