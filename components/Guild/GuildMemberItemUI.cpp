/*
 * Shows one team member and decides whether a tap may open the remove popup. setInfo stores copies
 * of the team, the member and the position, then redraws; the table calls it again whenever it
 * reuses the row. The team copy serves to recognise the administrator, and the device id tells the
 * player's own row from the others.
 */
#include "components/Guild/GuildMemberItemUI.h"

#include <cstdio>

#include "ccb/ScreenLoaderRegistry.h"
#include "components/Guild/GuildInfoUI.h"
#include "components/Guild/WebUtils.h"
#include "components/HomeUI/CountdownLabels.h"
#include "components/Social/HeadIcon.h"
#include "engine/2d/Label.h"
#include "engine/ui/Control.h"

namespace {
const bool kScreenLoader = ScreenLoaderRegistry::add<GuildMemberItemUILoader>("GuildMemberItemUI");

std::string decimal(int n) {
    // Room for any 32-bit int: "-2147483648" takes 11 characters plus the terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}
}  // namespace

void GuildMemberItemUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Long names are scaled down to the label's size instead of running over the columns beside
    // it.
    if (auto* name = getCcbVarByName<engine::Label>("lbl_name"))
        name->setOverflow(engine::Label::Overflow::SHRINK);
    // Leaves drags that start on the row's button available to the table for scrolling.
    if (auto* button = getCcbVarByName<engine::Control>("btn")) button->setControlSwallowTouches(false);
}

zuvream::ControlHandler GuildMemberItemUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                         const std::string& name) {
    if (target == this && name == "onClickBtn")
        return static_cast<zuvream::ControlHandler>(&GuildMemberItemUI::onClickBtn);
    return QCoreLayer::onResolveZUVCCControlSelector(target, name);
}

void GuildMemberItemUI::setInfo(const GuildModule::GuildItem& team, const GuildModule::GuildMember& member,
                                GuildInfoUI* owner, int index) {
    _team = team;
    _member = member;
    _owner = owner;
    _index = index;
    refreshUI();
}

void GuildMemberItemUI::refreshUI() {
    // The two flags are independent: an administrator looking at their own row has both set.
    const bool self = _member.device_id == WebUtils::getInstance()->getDeviceId();
    const bool admin = _member.device_id == _team.guild_admin;
    if (auto* head = getCcbVarByName<HeadIcon>("head_icon")) {
        head->setGender(_member.gender);
        head->setIconId(_member.user_icon);
    }
    CountdownLabels::setLabel(this, "lbl_name", _member.name);
    // Both labels get the name and the flag below shows one of them, so a reused row can change
    // between plain and administrator without leftovers.
    CountdownLabels::setLabel(this, "lbl_name_admin", _member.name);
    auto show = [this](const char* name, bool visible) {
        if (engine::Node* node = findMember(name)) node->setVisible(visible);
    };
    show("lbl_name", !admin);
    show("lbl_name_admin", admin);
    show("lbl_des_admin", admin);
    CountdownLabels::setLabel(this, "lbl_max_level", decimal(_member.max_level));
    CountdownLabels::setLabel(this, "lbl_help_times", decimal(_member.helplive_times));
    // The rank is the position in the member list, counted from one: index 0 shows "1". It is
    // right only as long as the list arrives in rank order.
    CountdownLabels::setLabel(this, "lbl_rank", decimal(_index + 1));
    show("node_self", self);
    show("node_player", !self);
}

void GuildMemberItemUI::onClickBtn(engine::Ref*, engine::Control::EventType) {
    // Asked at the time of the tap and not taken from the row's team copy, which may be older.
    if (!GuildModule::getInstance()->isImAdmin()) return;
    // Administrators can't remove themselves here; leaving the team goes through the screen's
    // leave button.
    if (_member.device_id == WebUtils::getInstance()->getDeviceId()) return;
    // Passes the row itself, since showKick reads the member from it and places the popup beside
    // it.
    if (GuildInfoUI* owner = _owner.get()) owner->showKick(this);
}
