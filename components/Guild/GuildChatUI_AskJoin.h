#pragma once
// A join-request row of the team chat: the applicant's avatar and name, and
// agree and refuse buttons that answer the request while it is still known.
#include "components/Guild/GuildChatUI_Item.h"
#include "engine/ui/Control.h"

class GuildChatUI_AskJoin : public GuildChatUI_Item {
public:
    static constexpr const char* kFileName = "guild_chat_d";
    static constexpr const char* kGoneText = "Not exits the request.";

    static GuildChatUI_AskJoin* create();
    bool init() override;
    void setInfo(const ChatMsg& msg) override;
    void refreshUI();

    void onClickAgree(engine::Ref* = nullptr, engine::Control::EventType = {}) { answer(true); }
    void onClickRefuse(engine::Ref* = nullptr, engine::Control::EventType = {}) { answer(false); }

private:
    void answer(bool pass);
};
