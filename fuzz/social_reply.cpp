// A reply of the social server from arbitrary bytes: the envelope gives one of
// its levels and a payload only on success; the payload then goes through
// every module's reader (team and member lists, the chat history, gifts, rank
// rows), which refuse or read it within their bounds, never crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "components/Guild/ChatModule.h"
#include "components/Guild/GuildModule.h"
#include "components/Guild/WebProtocol.h"
#include "components/Social/RankListModule.h"
#include "components/Social/UserInfoModule.h"
#include "engine/base/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    engine::LogCapture quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const WebReplyEnvelope envelope = WebReplyEnvelope::read(text);
    if (envelope.level < WebReqErrLevel_Ok || envelope.level > WebReqErrLevel_ServerError) __builtin_trap();
    if (envelope.level != WebReqErrLevel_Ok) {
        if (!envelope.data.is_null()) __builtin_trap();
        return 0;
    }
    const json11::Json& payload = envelope.data;
    std::vector<GuildModule::GuildItem> teams;
    if (GuildModule::parseGuildList(payload, teams) && teams.size() > GuildModule::kMaxListItems)
        __builtin_trap();
    std::vector<GuildModule::GuildMember> members;
    if (GuildModule::parseMemberList(payload, members) && members.size() > GuildModule::kMaxListItems)
        __builtin_trap();
    (void)GuildModule::parse2guildItem(payload);
    ChatModule::resetForTest();
    ChatModule::getInstance()->applyChatHistory("g", payload);
    if (ChatModule::getInstance()->getChatList("g").size() > ChatModule::kMaxItems) __builtin_trap();
    (void)ChatModule::parse2askLife(payload);
    std::vector<UserInfoModule::LivesGiftItem> gifts;
    if (UserInfoModule::parseGiftList(payload, gifts) && gifts.size() > UserInfoModule::kMaxGifts)
        __builtin_trap();
    std::vector<RankListModule::Member> rows;
    if (RankListModule::parseRows(payload, rows) && rows.size() < RankListModule::kMinRows) __builtin_trap();
    return 0;
}
