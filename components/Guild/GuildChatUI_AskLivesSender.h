#pragma once
// The player's own lives-request row of the team chat: the player's avatar and
// name and the lives got so far with a progress bar; no button.
#include "components/Guild/GuildChatUI_Item.h"

class GuildChatUI_AskLivesSender : public GuildChatUI_Item {
public:
    static constexpr const char* kFileName = "guild_chat_b";
    static GuildChatUI_AskLivesSender* create();
    bool init() override { return initWithFile(kFileName); }
    // Also copies the entry's lives request.
    void setInfo(const ChatMsg& msg) override;
    void refreshUI();

private:
    AskLives _ask;
};
