/*
 * Draws a teammate's lives request and lets the player answer it. refreshUI joins three sources:
 * the member record for name and avatar, ChatModule for the request's numbers, and the device id
 * to see whether this player has helped. It stores the outcome in _canHelp, which onClickHelp
 * relies on, so setInfo must run before a tap can do anything.
 */
#include "components/Guild/GuildChatUI_AskLives.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "components/Guild/GuildModule.h"
#include "components/Guild/WebUtils.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/HeadIcon.h"
#include "core/gamedata/GameDataTypes.h"
#include "core/gamedata/ItemModule.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/base/Director.h"
#include "extesions/AnimationController.h"

namespace {
// Sixteen bytes are enough for any 32-bit value: -2147483648 takes 11 characters and the
// terminator.
std::string decimal(int n) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", n);
    return text;
}
}  // namespace

GuildChatUI_AskLives* GuildChatUI_AskLives::create() {
    auto* row = new (std::nothrow) GuildChatUI_AskLives();
    return row ? engine::finishCreate(row, row->init()) : nullptr;
}

bool GuildChatUI_AskLives::init() {
    if (!initWithFile(kFileName)) return false;
    if (QCoreLayer* screen = _screen.get())
        screen->bindControlSelector(
            this, "btn_help", static_cast<engine::Control::Handler>(&GuildChatUI_AskLives::onClickHelp));
    return true;
}

void GuildChatUI_AskLives::setInfo(const ChatMsg& msg) {
    _msg = msg;
    refreshUI();
}

void GuildChatUI_AskLives::refreshUI() {
    QCoreLayer* screen = _screen.get();
    const GuildModule::GuildMember member = GuildModule::getInstance()->getGuildMember(_msg.sender);
    const AskLives ask = ChatModule::getInstance()->getAskLives(_msg.p1);
    const std::string& me = WebUtils::getInstance()->getDeviceId();
    if (screen)
        if (auto* head = screen->getCcbVarByName<HeadIcon>("head_icon")) {
            head->setIconId(member.user_icon);
            head->setGender(member.gender);
        }
    setLabel("lbl_name", member.name);
    setLabel("lbl_num_left", decimal(ask.get_count));
    setLabel("lbl_num_right", decimal(ask.ask_count));
    // The small addend avoids 0 / 0 when nothing was asked, giving 0 percent, and makes the
    // division floating point: 2 of 5 gives about 40, where integer division would give 0.
    if (screen)
        if (auto* bar = screen->getCcbVarByName<engine::ProgressTimer>("progress"))
            bar->setPercentage(static_cast<float>(ask.get_count / (ask.ask_count + 0.000001) * 100.0));
    const bool helped = std::find(ask.help_list.begin(), ask.help_list.end(), me) != ask.help_list.end();
    // An enabled request at 2 of 5 can be helped once by this player; at 5 of 5, or with the
    // player's id in the list, the disabled button is shown.
    _canHelp = ask.enable && !helped && ask.get_count < ask.ask_count;
    if (screen) {
        if (engine::Node* on = screen->getCcbVarByName<engine::Node>("btn_help_enbale"))
            on->setVisible(_canHelp);
        if (engine::Node* off = screen->getCcbVarByName<engine::Node>("btn_help_disable"))
            off->setVisible(!_canHelp);
    }
}

void GuildChatUI_AskLives::onClickHelp(engine::Ref*, engine::Control::EventType) {
    if (!_canHelp) {
        ToastUI::getInstance()->show(kAlreadyHelpedText);
        return;
    }
    const int32_t busy = BustlingUI::getInstance()->show("");
    // Nothing here touches the row, which may be gone by the time of the reply. _canHelp is not
    // changed either; the chat screen rebuilds its rows when the help request ends well.
    GuildModule::getInstance()->c2s_guildAskLivesHelp(_msg.sender, [busy](bool ok) {
        BustlingUI::getInstance()->close(busy);
        ToastUI::getInstance()->show(ok ? kHelpedText : kHelpFailedText);
        // The gold and its animation come only after a confirmed help, so a failed request pays
        // nothing.
        if (!ok) return;
        ItemModule::getInstance()->exchangeItems(IAPPlacement_GuildLivesHelp, ItemProp_Gold, kHelpReward,
                                                 nullptr, false, 0.f, -1);
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        AnimationController::getInstance()->addOneGold(
            engine::Vec2(window.width * 0.5f, window.height * 0.5f));
    });
}
