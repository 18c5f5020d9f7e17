#pragma once
// A plain message row of the team chat (also the blank spacer row): its text.
#include "components/Guild/GuildChatUI_Item.h"

class GuildChatUI_Normal : public GuildChatUI_Item {
public:
    static constexpr const char* kFileName = "guild_chat_c";
    static GuildChatUI_Normal* create();
    bool init() override { return initWithFile(kFileName); }
    void setInfo(const ChatMsg& msg) override;
    void refreshUI();
};
