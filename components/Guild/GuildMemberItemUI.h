#pragma once
// One member row of the my-team screen: avatar, name (marked for the team's
// administrator), rank, highest level and lives given; the administrator's tap
// on another member's row opens the screen's remove popup. Read from
// "guild_myguild_a.ccbi"; owned by its table cell.
#include "ccb/QCoreLayer.h"
#include "ccb/QCoreScreenLoader.h"
#include "components/Guild/GuildInfoUI.h"
#include "components/Guild/GuildModule.h"
#include "engine/base/WeakRef.h"

class GuildMemberItemUI : public QCoreLayer {
public:
    static constexpr const char* kFileName = "guild_myguild_a";

    void setInfo(const GuildModule::GuildItem& team, const GuildModule::GuildMember& member,
                 GuildInfoUI* owner, int index);
    GuildModule::GuildMember getMemberInfo() const { return _member; }
    void refreshUI();
    void onClickBtn(engine::Ref* = nullptr, engine::Control::EventType = {});

    void onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) override;
    zuvream::ControlHandler onResolveZUVCCControlSelector(engine::Ref* target,
                                                          const std::string& name) override;

private:
    GuildModule::GuildMember _member;
    GuildModule::GuildItem _team;
    engine::WeakRef<GuildInfoUI> _owner;
    int _index = 0;
};

QCORE_SCREEN_LOADER(GuildMemberItemUILoader, GuildMemberItemUI);
