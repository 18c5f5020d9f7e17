/*
 * Fills one row of a member table from a member, its position and its team. setInfo stores copies
 * of all three and calls refreshUI, which writes them into the named nodes of the layout. A row
 * may be handed another member later, so a refresh sets texts and visibility anew instead of
 * relying on what the row showed before.
 */
#include "components/Guild/GuildViewItemUI.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/Social/HeadIcon.h"
#include "engine/2d/Label.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildViewItemUILoader>("GuildViewItemUI");

std::string decimal(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}
}  // namespace

void GuildViewItemUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (auto* name = getCcbVarByName<engine::Label>("lbl_name"))
        name->setOverflow(engine::Label::Overflow::SHRINK);
}

zuvream::ControlHandler GuildViewItemUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                       const std::string& name) {
    if (target == this && name == "onClickBtn")
        return static_cast<zuvream::ControlHandler>(&GuildViewItemUI::onClickBtn);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildViewItemUI::setInfo(const GuildModule::GuildMember& member, int index,
                              const GuildModule::GuildItem& team) {
    _member = member;
    _index = index;
    _team = team;
    refreshUI();
}

void GuildViewItemUI::refreshUI() {
    // The leader is the member whose device_id equals the team's guild_admin. Both name labels are
    // filled either way, so a reused row that changes between leader and ordinary member keeps no
    // old name.
    const bool leader = _member.device_id == _team.guild_admin;
    if (auto* head = getCcbVarByName<HeadIcon>("head_icon")) {
        head->setGender(_member.gender);
        head->setIconId(_member.user_icon);
    }
    CountdownLabels::setLabel(this, "lbl_name", _member.name);
    CountdownLabels::setLabel(this, "lbl_name_admin", _member.name);
    if (engine::Node* mark = findMember("node_leader")) mark->setVisible(leader);
    if (engine::Node* name = findMember("lbl_name")) name->setVisible(!leader);
    CountdownLabels::setLabel(this, "lbl_max_level", decimal(_member.max_level));
    CountdownLabels::setLabel(this, "lbl_help_times", decimal(_member.helplive_times));
    // The index counts from 0, so the first member, index 0, shows rank 1.
    CountdownLabels::setLabel(this, "lbl_rank", decimal(_index + 1));
}
