#pragma once
// A teammate's lives-request row of the team chat: the teammate's avatar and
// name, the lives got of those asked with a progress bar, and a help button
// that gives one life and earns the player one gold coin.
#include "components/Guild/GuildChatUI_Item.h"
#include "engine/ui/Control.h"

class GuildChatUI_AskLives : public GuildChatUI_Item {
public:
    static constexpr const char* kFileName = "guild_chat_a";
    static constexpr const char* kHelpedText = "Help successed!";
    static constexpr const char* kHelpFailedText = "Help failed!";
    static constexpr const char* kAlreadyHelpedText = "You already helped this teammate.";
    static constexpr int kHelpReward = 1;

    static GuildChatUI_AskLives* create();
    bool init() override;
    void setInfo(const ChatMsg& msg) override;
    void refreshUI();
    bool canHelp() const { return _canHelp; }

    void onClickHelp(engine::Ref* = nullptr, engine::Control::EventType = {});

private:
    bool _canHelp = false;
};
