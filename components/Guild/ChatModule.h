#pragma once
// What the team chat shows: the chat entries of each team, the teammates' open
// lives requests and the open requests to join my team, all from the chat
// history request, filtered against my team. A damaged history (a list past
// its bound, parts of the wrong type) is refused whole. In memory only; one
// module for the process, created on first use. Engine thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/json11/json11.h"

enum ChatMsgType : int32_t {
    ChatMsgType_Other = 0,
    ChatMsgType_Message = 1,
    ChatMsgType_AskLives = 2,  // "p1" is the id of its AskLives
    ChatMsgType_AskJoin = 3,   // "p1" is the id of its AskJoin
};

struct ChatMsg {
    std::string sender;
    std::string sender_name;
    int32_t sender_gender = 0;
    int32_t sender_user_icon = 0;
    ChatMsgType catalog = ChatMsgType_Other;
    std::string content;
    std::string p1;
    int64_t time = 0;
};

struct AskLives {
    std::string id;
    std::string sender;
    int32_t ask_count = 0;
    int32_t get_count = 0;
    int64_t time = 0;
    bool enable = true;
    std::vector<std::string> help_list;
};

struct AskJoin {
    std::string sender;
    std::string id;
    int64_t time = 0;
};

class ChatModule {
public:
    static ChatModule* getInstance();
    static void resetForTest();

    // Sends nothing for an empty id; screens hear the end through the request
    // client's end event.
    void c2s_findChatHistroy(const std::string& guildId);
    // Applies a history reply's "data" to team guildId; false (nothing
    // changed) for a damaged one.
    bool applyChatHistory(const std::string& guildId, const json11::Json& data);

    std::vector<ChatMsg> getChatList(const std::string& guildId) const;
    AskLives getAskLives(const std::string& id) const;
    AskJoin getAskJoin(const std::string& id) const;
    bool exitsAdkLives(const std::string& id) const { return _askLives.count(id) != 0; }
    bool exitsAdkJoin(const std::string& id) const { return _askJoins.count(id) != 0; }
    void updateAskLives(const AskLives& record) { _askLives[record.id] = record; }
    void clear();

    // 0 to 3 as they are, anything else 0.
    static ChatMsgType parse2msgType(int n);
    // Missing or mistyped keys read as the defaults.
    static AskLives parse2askLife(const json11::Json& json);

    // The most entries, lives requests or join requests a history may hold.
    static constexpr size_t kMaxItems = 1000;

private:
    std::map<std::string, std::vector<ChatMsg>> _chats;
    std::map<std::string, AskLives> _askLives;
    std::map<std::string, AskJoin> _askJoins;
};
