/*
 * Holds the chat lists by guild together with the requests for lives and for joining that chat
 * messages refer to. A history request sends the reply to applyChatHistory, which checks the shape
 * and size of the reply first and only then replaces the stored data. Messages are filtered
 * against the request records and the guild's members, so the records are replaced before the
 * messages are read. The getters return copies, with a default value when nothing is stored.
 */
#include "components/Guild/ChatModule.h"

#include <algorithm>

#include "SingletonRegistry.h"
#include "app/CoreFunc.h"
#include "common/support/ClampedCast.h"
#include "common/support/SingletonSlot.h"
#include "components/Guild/GuildModule.h"
#include "components/Guild/WebUtils.h"
#include "engine/base/Log.h"

namespace {

// A JSON number as a 32-bit integer (clamped), 0 for anything else.
int32_t int32Of(const json11::Json& json) {
    // The clamp matters for numbers out of range: 3000000000 becomes 2147483647 instead of an
    // undefined conversion.
    return json.is_number() ? clampedCast<int32_t>(json.number_value()) : 0;
}

bool sizedObject(const json11::Json& json, const char* what) {
    if (!json.is_object()) {
        engine::log("chat history: \"%s\" is not an object, refused", what);
        return false;
    }
    // Exactly kMaxItems entries are still accepted; one more refuses the whole reply.
    if (json.object_items().size() > ChatModule::kMaxItems) {
        engine::log("chat history: \"%s\" holds %zu entries, past %zu, refused", what,
                    json.object_items().size(), ChatModule::kMaxItems);
        return false;
    }
    return true;
}

}  // namespace

ChatModule* ChatModule::getInstance() {
    if (!SingletonSlot<ChatModule>::exists()) REGISTER_SINGLETON_RESET(ChatModule);
    return SingletonSlot<ChatModule>::get();
}

void ChatModule::resetForTest() {
    SingletonSlot<ChatModule>::reset();
}

void ChatModule::c2s_findChatHistroy(const std::string& guildId) {
    if (guildId.empty()) return;
    // The callback captures the guild id by value and fetches the instance anew, so it depends on
    // neither the caller's string nor this object still existing when the reply comes. The data
    // pointer is read only at the Ok level, and replies at other levels leave the stored chat as
    // it was.
    WebUtils::getInstance()->requestData(
        RequestProtocol_ChatHistory, {{"guild", guildId}},
        [guildId](WebReqErrLevel level, int32_t, const json11::Json* data) {
            if (level == WebReqErrLevel_Ok) getInstance()->applyChatHistory(guildId, *data);
        },
        3);
}

bool ChatModule::applyChatHistory(const std::string& guildId, const json11::Json& data) {
    if (!data.is_object()) return false;
    // A missing key gives a null value here, which looks like any other wrong type. The count
    // tests below tell an absent section, which is skipped, from a present one of the wrong type,
    // which refuses the reply.
    const json11::Json& askLives = data["ask_lives"];
    const json11::Json& askJoin = data["ask_join"];
    const json11::Json& history = data["chat_histroy"];
    const bool hasLives = data.object_items().count("ask_lives") != 0;
    const bool hasJoin = data.object_items().count("ask_join") != 0;
    const bool hasHistory = data.object_items().count("chat_histroy") != 0;
    // Checked whole before anything changes.
    if (hasLives && !sizedObject(askLives, "ask_lives")) return false;
    if (hasJoin && !sizedObject(askJoin, "ask_join")) return false;
    if (hasHistory) {
        if (!history.is_array()) {
            engine::log("chat history: \"chat_histroy\" is not a list, refused");
            return false;
        }
        if (history.array_items().size() > kMaxItems) {
            engine::log("chat history: %zu entries, past %zu, refused", history.array_items().size(),
                        kMaxItems);
            return false;
        }
    }

    GuildModule* guild = GuildModule::getInstance();
    // Taken once for the whole pass, as the filter below searches it for each message that depends
    // on a listed sender.
    const std::vector<std::string> memberIds = guild->getMyGuild().guild_member_list;
    const bool admin = guild->isImAdmin();
    const auto isListedMember = [&memberIds](const std::string& id) {
        return std::find(memberIds.begin(), memberIds.end(), id) != memberIds.end();
    };

    // An absent section keeps the old records, while an empty object clears them.
    if (hasLives) {
        _askLives.clear();
        for (const auto& entry : askLives.object_items()) {
            AskLives record = parse2askLife(entry.second);
            // Stored under the record's own id, not the key it had in the reply. If two entries
            // carry the same id, the later one in key order wins, and entries without an id share
            // the empty string.
            _askLives[record.id] = std::move(record);
        }
    }
    if (hasJoin) {
        _askJoins.clear();
        for (const auto& entry : askJoin.object_items()) {
            const json11::Json& value = entry.second;
            AskJoin record{value["sender"].string_value(), value["id"].string_value(),
                           int32Of(value["time"])};
            _askJoins[record.id] = std::move(record);
        }
    }
    // Runs after both request tables are updated, so the record checks in the filter see what this
    // same reply brought.
    if (hasHistory) {
        std::vector<ChatMsg> list;
        for (const json11::Json& item : history.array_items()) {
            ChatMsg msg;
            msg.sender = item["sender"].string_value();
            msg.catalog = parse2msgType(int32Of(item["catalog"]));
            msg.p1 = item["p1"].string_value();
            bool keep = false;
            switch (msg.catalog) {
                case ChatMsgType_AskJoin:
                    // A join request is shown only to an admin, while its record exists and the
                    // sender has not become a member yet.
                    keep = admin && exitsAdkJoin(msg.p1) && !guild->isMemberOfGuild(msg.sender);
                    break;
                case ChatMsgType_AskLives:
                    // Needs both a record under p1 and a sender who is still listed; a request for
                    // lives from someone who left is dropped.
                    keep = exitsAdkLives(msg.p1) && isListedMember(msg.sender);
                    break;
                case ChatMsgType_Message:
                    // Plain messages stay even when their sender is no longer listed.
                    keep = true;
                    break;
                case ChatMsgType_Other:
                    // Catalog numbers outside 0 to 3 arrive here too, because parse2msgType maps
                    // them to ChatMsgType_Other.
                    keep = isListedMember(msg.sender);
                    break;
            }
            // The remaining fields are read only for messages that stay.
            if (!keep) continue;
            msg.time = int32Of(item["time"]);
            msg.content = item["content"].string_value();
            msg.sender_name = item["sender_name"].string_value();
            msg.sender_gender = CoreFunc::parse2ugender(int32Of(item["sender_gender"]));
            msg.sender_user_icon = int32Of(item["sender_user_icon"]);
            list.push_back(std::move(msg));
        }
        // Replaces this guild's list as a whole and leaves those of other guilds alone. An empty
        // history, or one filtered down to nothing, stores an empty list.
        _chats[guildId] = std::move(list);
    }
    return true;
}

// The copy does not change when a later reply replaces the list, so a caller has to ask again to
// see new messages.
std::vector<ChatMsg> ChatModule::getChatList(const std::string& guildId) const {
    auto it = _chats.find(guildId);
    return it == _chats.end() ? std::vector<ChatMsg>() : it->second;
}

AskLives ChatModule::getAskLives(const std::string& id) const {
    auto it = _askLives.find(id);
    return it == _askLives.end() ? AskLives() : it->second;
}

AskJoin ChatModule::getAskJoin(const std::string& id) const {
    auto it = _askJoins.find(id);
    return it == _askJoins.end() ? AskJoin() : it->second;
}

void ChatModule::clear() {
    _chats.clear();
    _askLives.clear();
    _askJoins.clear();
}

ChatMsgType ChatModule::parse2msgType(int n) {
    // The range test comes before the cast, so 2 is cast as it is, while -1 or 4 becomes
    // ChatMsgType_Other.
    return n >= 0 && n <= 3 ? static_cast<ChatMsgType>(n) : ChatMsgType_Other;
}

AskLives ChatModule::parse2askLife(const json11::Json& json) {
    AskLives record;
    record.id = json["id"].string_value();
    record.sender = json["sender"].string_value();
    record.ask_count = int32Of(json["ask_count"]);
    record.get_count = int32Of(json["get_count"]);
    record.time = int32Of(json["time"]);
    const json11::Json& enable = json["enable"];
    // The flag is accepted as a number or as a boolean: 0 and false turn it off. With any other
    // type, or no value, the record keeps its default.
    if (enable.is_number()) record.enable = enable.number_value() != 0;
    if (enable.is_bool()) record.enable = enable.bool_value();
    const json11::Json& helpers = json["help_list"];
    // Unlike the outer lists, an overlong helper list is cut at kMaxItems instead of being
    // refused. A value that is not a list counts as empty, and an element that is not a string
    // becomes an empty string.
    const size_t count = std::min(helpers.array_items().size(), ChatModule::kMaxItems);
    for (size_t i = 0; i < count; ++i) record.help_list.push_back(helpers.array_items()[i].string_value());
    return record;
}
