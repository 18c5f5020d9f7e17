/*
 * Loads a one-line chat row from its UI file and redraws its label whenever setInfo stores another
 * message.
 */
#include "components/Guild/GuildChatUI_Normal.h"

#include <new>

GuildChatUI_Normal* GuildChatUI_Normal::create() {
    auto* row = new (std::nothrow) GuildChatUI_Normal();
    return row ? engine::finishCreate(row, row->init()) : nullptr;
}

void GuildChatUI_Normal::setInfo(const ChatMsg& msg) {
    _msg = msg;
    refreshUI();
}

void GuildChatUI_Normal::refreshUI() {
    setLabel("lbl_content", _msg.content);
}
