/*
 * Fills one row of the join list and handles its two buttons: join sends its request from here,
 * while view is handed to the owning screen. setInfo must come before any tap, and it runs again
 * with another team when the table reuses the row, so it replaces the team and the owner together
 * and redraws.
 */
#include "components/Guild/GuildListItemUI.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Guild/GuildIcon.h"
#include "components/Guild/GuildListUI.h"
#include "components/Guild/GuildPanels.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "engine/ui/Control.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildListItemUILoader>("GuildListItemUI");
}  // namespace

void GuildListItemUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Lets a touch that begins on the button also reach the table, so the list can be dragged from
    // there.
    if (auto* view = getCcbVarByName<engine::Control>("btn_view")) view->setControlSwallowTouches(false);
}

zuvream::ControlHandler GuildListItemUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this) {
        if (name == "onClickJoin") return static_cast<zuvream::ControlHandler>(&GuildListItemUI::onClickJoin);
        if (name == "onClickView") return static_cast<zuvream::ControlHandler>(&GuildListItemUI::onClickView);
    }
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildListItemUI::setInfo(const GuildModule::GuildItem& team, GuildListUI* owner) {
    _team = team;
    _owner = owner;
    refreshUI();
}

void GuildListItemUI::refreshUI() {
    char text[32];
    CountdownLabels::setLabel(this, "lbl_name", _team.guild_name);
    std::snprintf(text, sizeof(text), "%lu", static_cast<unsigned long>(_team.guild_member_list.size()));
    CountdownLabels::setLabel(this, "lbl_cnt_left", text);
    std::snprintf(text, sizeof(text), "%d", _team.guild_member_max);
    CountdownLabels::setLabel(this, "lbl_cnt_right", text);
    if (auto* badge = getCcbVarByName<GuildIcon>("head_icon")) badge->setInfo(_team.guild_icon);
}

void GuildListItemUI::onClickJoin(engine::Ref*, engine::Control::EventType) {
    // Counts the members in the row's own copy of the team. At kJoinLimit or above, the player
    // gets a message and no request is sent.
    if (_team.guild_member_list.size() >= GuildPanels::kJoinLimit) {
        ToastUI::getInstance()->show(GuildPanels::kTeamFullText);
        return;
    }
    const int32_t busy = BustlingUI::getInstance()->show("sending ...");
    // Captures the busy id and not the row, which may show another team or be gone when the reply
    // comes.
    GuildModule::getInstance()->c2s_guildAskJoin(_team.guild_id, [busy](bool ok) {
        BustlingUI::getInstance()->close(busy);
        ToastUI::getInstance()->show(ok ? kSentText : kSendFailedText);
    });
}

void GuildListItemUI::onClickView(engine::Ref*, engine::Control::EventType) {
    // The owner is held weakly, so a tap does nothing once the screen is gone.
    if (GuildListUI* owner = _owner.get()) owner->viewGuildShow(this);
}
