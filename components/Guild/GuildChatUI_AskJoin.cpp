/*
 * Shows a join request and sends the player's yes or no to GuildModule. Both buttons end in
 * answer, which works on the entry copied by setInfo and first asks ChatModule whether the request
 * still exists.
 */
#include "components/Guild/GuildChatUI_AskJoin.h"

#include <new>

#include "components/Guild/GuildModule.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Social/HeadIcon.h"

GuildChatUI_AskJoin* GuildChatUI_AskJoin::create() {
    auto* row = new (std::nothrow) GuildChatUI_AskJoin();
    return row ? engine::finishCreate(row, row->init()) : nullptr;
}

// A missing layout still counts as success: the row then exists without buttons.
bool GuildChatUI_AskJoin::init() {
    if (!initWithFile(kFileName)) return false;
    if (QCoreLayer* screen = _screen.get()) {
        screen->bindControlSelector(
            this, "btn_agree", static_cast<engine::Control::Handler>(&GuildChatUI_AskJoin::onClickAgree));
        screen->bindControlSelector(
            this, "btn_refuse", static_cast<engine::Control::Handler>(&GuildChatUI_AskJoin::onClickRefuse));
    }
    return true;
}

void GuildChatUI_AskJoin::setInfo(const ChatMsg& msg) {
    _msg = msg;
    refreshUI();
}

// Avatar and name come from the chat entry itself, with no lookup in the member list.
void GuildChatUI_AskJoin::refreshUI() {
    if (QCoreLayer* screen = _screen.get())
        if (auto* head = screen->getCcbVarByName<HeadIcon>("head_icon")) {
            head->setIconId(_msg.sender_user_icon);
            head->setGender(_msg.sender_gender);
        }
    setLabel("lbl_name", _msg.sender_name);
}

void GuildChatUI_AskJoin::answer(bool pass) {
    // The row's copy can outlive the request, for instance after a newer history, so the id is
    // checked at the moment of the tap.
    if (!ChatModule::getInstance()->exitsAdkJoin(_msg.p1)) {
        ToastUI::getInstance()->show(kGoneText);
        return;
    }
    const int32_t busy = BustlingUI::getInstance()->show("");
    // The callback captures only the busy handle, so it stays valid if the row is destroyed before
    // the reply.
    GuildModule::getInstance()->c2s_guildAskJoinReply(
        _msg.sender, pass, [busy](bool) { BustlingUI::getInstance()->close(busy); });
}
