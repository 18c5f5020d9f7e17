/*
 * Turns JSON replies into the team model and reports the outcome to the caller. Request methods
 * capture their callback by value, since the reply can come when the method's arguments are gone.
 * Where a reply changes this module, the change is made before done runs, so the callback can read
 * the new state. Lists pass through readList, which replaces its target whole or leaves it alone
 * on a refusal. An empty guild_id marks the player as teamless, and requests that name the
 * player's own team take its id from _myGuild as they are sent.
 */
#include "components/Guild/GuildModule.h"

#include <algorithm>
#include <cstdlib>

#include "SingletonRegistry.h"
#include "app/CoreFunc.h"
#include "common/support/SingletonSlot.h"
#include "components/Guild/ChatModule.h"
#include "components/Guild/WebUtils.h"
#include "components/PromptBox/ToastUI.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/base/Log.h"

namespace {

// A value read as a JSON string; anything else reads as empty.
const std::string& text(const json11::Json& json, const char* key) {
    return json[key].string_value();
}
// The digits must arrive inside a JSON string: "12" gives 12 and "7x" gives 7, while a bare JSON
// 12, a missing key or an empty string gives 0.
int32_t number(const json11::Json& json, const char* key) {
    return static_cast<int32_t>(std::atoi(text(json, key).c_str()));
}

// Cuts a semicolon-separated list and keeps empty pieces: "a;;b" gives "a", "" and "b", and "a;"
// gives "a" and "". An empty list is handled first because the loop would otherwise return one
// empty id for it.
std::vector<std::string> splitIds(const std::string& list) {
    std::vector<std::string> ids;
    if (list.empty()) return ids;
    size_t start = 0;
    while (true) {
        const size_t cut = list.find(';', start);
        // The last piece has no separator after it, so it runs to the end of the text; the loop
        // stops only after storing it.
        ids.push_back(list.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return ids;
}

// Plain ASCII ranges keep the answer independent of the locale. The bytes of a multi-byte UTF-8
// character lie outside them, so accented letters and emoji are refused byte by byte.
bool allowedTitleChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '.';
}

// Shared by the team and member lists: read turns one array element into a T, and what only names
// the list in the log.
template <class T, class Read>
bool readList(const json11::Json& json, std::vector<T>& out, Read read, const char* what) {
    // A null or absent list counts as an empty one and succeeds, so old contents are dropped
    // rather than kept.
    if (json.is_null()) {
        out.clear();
        return true;
    }
    if (!json.is_array()) {
        engine::log("team reply: the %s list is not a list, refused", what);
        return false;
    }
    // The bound is tested before the reserve, so an oversized reply costs no allocation here.
    // Exactly kMaxListItems entries still pass.
    if (json.array_items().size() > GuildModule::kMaxListItems) {
        engine::log("team reply: the %s list holds %zu entries, past %zu, refused", what,
                    json.array_items().size(), GuildModule::kMaxListItems);
        return false;
    }
    // Built aside and moved over at the end, so out goes from the old list to the new one in a
    // single step.
    std::vector<T> items;
    items.reserve(json.array_items().size());
    for (const json11::Json& item : json.array_items()) items.push_back(read(item));
    out = std::move(items);
    return true;
}

WebUtils* web() {
    return WebUtils::getInstance();
}

}  // namespace

GuildModule* GuildModule::getInstance() {
    if (!SingletonSlot<GuildModule>::exists()) REGISTER_SINGLETON_RESET(GuildModule);
    return SingletonSlot<GuildModule>::get();
}

void GuildModule::resetForTest() {
    SingletonSlot<GuildModule>::reset();
}

// Looks in the id list that came with my team's info, not in _members, so it can answer before a
// member list has been fetched.
bool GuildModule::isMemberOfGuild(const std::string& deviceId) const {
    if (!isImInGuild()) return false;
    const auto& ids = _myGuild.guild_member_list;
    return std::find(ids.begin(), ids.end(), deviceId) != ids.end();
}

// The team test matters because a default GuildItem has an empty guild_admin, which would match an
// empty device id.
bool GuildModule::isImAdmin() const {
    return isImInGuild() && _myGuild.guild_admin == web()->getDeviceId();
}

GuildModule::GuildMember GuildModule::getGuildMember(const std::string& deviceId) const {
    for (const GuildMember& member : _members)
        if (member.device_id == deviceId) return member;
    return GuildMember();
}

// The flag is set for an empty team as well. It means that the answer is known, which lets callers
// tell "in no team" from "not asked yet".
bool GuildModule::setupMyGuildInfo(const GuildItem& item) {
    _myGuild = item;
    _myGuildInited = true;
    return true;
}

// The recommended teams and my own team stay; c2s_guildExit empties the latter separately through
// setupMyGuildInfo.
void GuildModule::clear() {
    _found.clear();
    _members.clear();
}

// Missing keys leave empty strings and zeros, so a reply without a guild_id yields an item that
// isImInGuild reads as no team.
GuildModule::GuildItem GuildModule::parse2guildItem(const json11::Json& json) {
    GuildItem item;
    item.guild_id = text(json, "guild_id");
    item.guild_name = text(json, "guild_name");
    item.guild_icon = number(json, "guild_icon");
    item.guild_desc = text(json, "guild_desc");
    item.guild_admin = text(json, "guild_admin");
    item.guild_member_max = number(json, "guild_member_max");
    // Held at the 64-bit limits when the text lies past them.
    item.guild_create_time =
        static_cast<int64_t>(std::strtoll(text(json, "guild_create_time").c_str(), nullptr, 10));
    item.guild_type = number(json, "guild_type");
    item.guild_level_limit = number(json, "guild_level_limit");
    item.guild_helplives_cnt = number(json, "guild_helplives_cnt");
    item.guild_member_list = splitIds(text(json, "guild_member_list"));
    return item;
}

GuildModule::GuildMember GuildModule::parse2guildMember(const json11::Json& json) {
    GuildMember member;
    member.name = text(json, "name");
    member.device_id = text(json, "device_id");
    member.country = text(json, "country");
    member.gender = CoreFunc::parse2ugender(number(json, "gender"));
    member.user_icon = number(json, "user_icon");
    member.max_level = number(json, "max_level");
    member.helplive_times = number(json, "helplive_times");
    return member;
}

bool GuildModule::parseGuildList(const json11::Json& json, std::vector<GuildItem>& out) {
    return readList(json, out, &GuildModule::parse2guildItem, "team");
}

bool GuildModule::parseMemberList(const json11::Json& json, std::vector<GuildMember>& out) {
    return readList(json, out, &GuildModule::parse2guildMember, "member");
}

bool GuildModule::isInvalidCharForTitle(char c) {
    return !allowedTitleChar(c);
}

// Differs from the title rule in one character: a description may hold line breaks, a title may
// not.
bool GuildModule::isInvalidCharForContent(char c) {
    return !allowedTitleChar(c) && c != '\n';
}

// Counts line breaks plus one, so an empty text is one line and "a\n" is two.
int GuildModule::getStrLineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

std::string GuildModule::limitStringLineCnt(const std::string& text, int maxLines) {
    if (getStrLineCount(text) <= maxLines) return text;
    if (maxLines <= 0) return "";
    size_t cut = 0;
    // Each pass moves cut just past the next line break. With "a\nb\nc" and maxLines 2, cut
    // becomes 2, then 4, and the substr below keeps 3 characters, "a\nb". The find cannot miss,
    // because a text with more than maxLines lines has at least maxLines breaks.
    for (int line = 0; line < maxLines; ++line) cut = text.find('\n', cut) + 1;
    return text.substr(0, cut - 1);
}

// ---- requests ---------------------------------------------------------------------

void GuildModule::c2s_guildGetInfo(const Done& done) {
    web()->requestData(
        RequestProtocol_GuildGetInfo, {{"device_id", web()->getDeviceId()}},
        [done](WebReqErrLevel level, int32_t, const json11::Json* data) {
            const bool ok = level == WebReqErrLevel_Ok;
            if (ok) getInstance()->setupMyGuildInfo(parse2guildItem(*data));
            if (done) done(ok);
        },
        kAttempts);
}

void GuildModule::c2s_guildCreate(const std::string& name, int icon, const std::string& desc, int guildType,
                                  int levelLimit, const Done& done) {
    web()->requestData(
        RequestProtocol_GuildCreate,
        {{"device_id", web()->getDeviceId()},
         {"name", name},
         {"icon", icon},
         {"desc", desc},
         {"guild_type", guildType},
         {"level_limit", levelLimit}},
        [done](WebReqErrLevel level, int32_t code, const json11::Json* data) {
            const bool ok = level == WebReqErrLevel_Ok;
            if (ok) {
                // The creation reply is read with the same keys as a team info reply, so the new
                // team is in place without a second request.
                getInstance()->setupMyGuildInfo(parse2guildItem(*data));
            } else {
                char message[64];
                // Level 2 with code 105 would show as "error code:[2-105]". Two 32-bit numbers of
                // the greatest length still fit the 64 bytes.
                std::snprintf(message, sizeof message, "error code:[%d-%d]", static_cast<int>(level), code);
                ToastUI::getInstance()->show(message);
            }
            if (done) done(ok);
        },
        kAttempts);
}

// The type is captured along with done because it picks the target list when the reply arrives. A
// refused list turns ok to false and leaves that target as it was.
void GuildModule::c2s_guildFind(int type, int levelLimit, const std::string& name, const Done& done) {
    web()->requestData(
        RequestProtocol_GuildFind, {{"type", type}, {"name", name}, {"level_limit", levelLimit}},
        [done, type](WebReqErrLevel level, int32_t, const json11::Json* data) {
            bool ok = level == WebReqErrLevel_Ok;
            if (ok) {
                GuildModule* module = getInstance();
                ok = parseGuildList(*data, type == 0 ? module->_recommended : module->_found);
            }
            if (done) done(ok);
        },
        kAttempts);
}

void GuildModule::c2s_guildGetMemberList(const Done& done) {
    web()->requestData(
        RequestProtocol_GuildGetMembers, {{"guild_id", _myGuild.guild_id}},
        [done](WebReqErrLevel level, int32_t, const json11::Json* data) {
            bool ok = level == WebReqErrLevel_Ok;
            // Parsed and sorted in a local list, so _members keeps its old contents until a whole
            // valid list is ready.
            std::vector<GuildMember> members;
            if (ok) ok = parseMemberList(*data, members);
            if (ok) {
                // Highest level first. std::sort is not stable, so members of equal level may come
                // out in any order.
                std::sort(members.begin(), members.end(), [](const GuildMember& a, const GuildMember& b) {
                    return a.max_level > b.max_level;
                });
                getInstance()->_members = std::move(members);
            }
            if (done) done(ok);
        },
        kAttempts);
}

namespace {

// Adapts a Done for requests whose reply leaves this module unchanged: the error level becomes a
// bool and the data is ignored. An empty done is accepted.
WebReqCompletion reportOnly(const GuildModule::Done& done) {
    return [done](WebReqErrLevel level, int32_t, const json11::Json*) {
        if (done) done(level == WebReqErrLevel_Ok);
    };
}

}  // namespace

void GuildModule::c2s_guildSendMsg(const std::string& content, const Done& done) {
    web()->requestData(RequestProtocol_GuildSendMsg,
                       {{"sender", web()->getDeviceId()}, {"guild", _myGuild.guild_id}, {"content", content}},
                       reportOnly(done), kAttempts);
}

void GuildModule::c2s_guildAskLives(const Done& done) {
    // The tally is altered at the moment of asking and does not depend on the reply.
    GTUserCustomIntDicMgr::getInstance()->alterAskLiveTimes(1);
    web()->requestData(RequestProtocol_GuildAskLives,
                       {{"device_id", web()->getDeviceId()}, {"guild", _myGuild.guild_id}}, reportOnly(done),
                       kAttempts);
}

void GuildModule::c2s_guildAskJoin(const std::string& guildId, const Done& done) {
    web()->requestData(
        RequestProtocol_GuildAskJoin, {{"sender", web()->getDeviceId()}, {"guild", guildId}},
        [done](WebReqErrLevel level, int32_t, const json11::Json* data) {
            if (!done) return;
            const bool ok = level == WebReqErrLevel_Ok;
            done(ok);
            // This reply is a bare JSON number, not a string field. On 2 my team is fetched again,
            // after done has run, so the callback still sees the earlier team.
            if (ok && data->is_number() && data->int_value() == 2) getInstance()->c2s_guildGetInfo(nullptr);
        },
        kAttempts);
}

void GuildModule::c2s_guildAskLivesHelp(const std::string& asker, const Done& done) {
    GTUserCustomIntDicMgr::getInstance()->alterAskLiveHelpTimes(1);
    web()->requestData(
        RequestProtocol_GuildAskLivesHelp,
        {{"asker", asker}, {"helper", web()->getDeviceId()}, {"guild", _myGuild.guild_id}},
        [done](WebReqErrLevel level, int32_t, const json11::Json* data) {
            const bool ok = level == WebReqErrLevel_Ok;
            if (done) done(ok);
            // Runs after done, so a callback that reads the chat model sees it before this update.
            if (ok) ChatModule::getInstance()->updateAskLives(ChatModule::parse2askLife(*data));
        },
        kAttempts);
}

// The decision travels as 1 or 0. The member list is not touched here; GuildUI fetches it again
// when it hears that this request ended well.
void GuildModule::c2s_guildAskJoinReply(const std::string& deviceId, bool pass, const Done& done) {
    web()->requestData(RequestProtocol_GuildAskJoinReply,
                       {{"device_id", deviceId},
                        {"guild", _myGuild.guild_id},
                        {"pass", pass ? 1 : 0},
                        {"signer", web()->getDeviceId()}},
                       reportOnly(done), kAttempts);
}

// Success does not write the new values into _myGuild; they appear there with the next team info
// reply.
void GuildModule::c2s_guildUpdateInfo(const std::string& desc, int guildType, int levelLimit,
                                      const Done& done) {
    web()->requestData(RequestProtocol_GuildUpdateInfo,
                       {{"guild_id", _myGuild.guild_id},
                        {"desc", desc},
                        {"guildType", guildType},
                        {"levelLimit", levelLimit}},
                       reportOnly(done), kAttempts);
}

void GuildModule::c2s_guildExit(const Done& done) {
    web()->requestData(
        RequestProtocol_GuildExit, {{"device_id", web()->getDeviceId()}},
        [done](WebReqErrLevel level, int32_t, const json11::Json*) {
            const bool ok = level == WebReqErrLevel_Ok;
            if (ok) {
                // Chat, lists and team are emptied before done runs. Storing a default GuildItem
                // keeps the module initialised, so screens see a player without a team rather than
                // one still waiting for an answer.
                ChatModule::getInstance()->clear();
                GuildModule* module = getInstance();
                module->clear();
                module->setupMyGuildInfo(GuildItem());
            }
            if (done) done(ok);
        },
        kAttempts);
}

void GuildModule::c2s_guildMemberKick(const std::string& deviceId, const Done& done) {
    web()->requestData(
        RequestProtocol_GuildMemberKick, {{"device_id", deviceId}},
        [done, deviceId](WebReqErrLevel level, int32_t, const json11::Json*) {
            const bool ok = level == WebReqErrLevel_Ok;
            if (ok) {
                auto& members = getInstance()->_members;
                // Drops the member locally instead of fetching the list again. If the id is no
                // longer in the list, nothing is erased.
                members.erase(std::remove_if(members.begin(), members.end(),
                                             [&](const GuildMember& m) { return m.device_id == deviceId; }),
                              members.end());
            }
            if (done) done(ok);
        },
        kAttempts);
}

// Looks at a team without storing it: the item and members are locals of the reply handler, so a
// callback that needs them later must copy them. A missing member_list succeeds with no members,
// whereas a damaged one gives two null pointers.
void GuildModule::c2s_guildGetInfoFull(const std::string& guildId, const FullInfoDone& done) {
    web()->requestData(
        RequestProtocol_GuildGetInfoFull, {{"guild_id", guildId}},
        [done](WebReqErrLevel level, int32_t, const json11::Json* data) {
            if (!done) return;
            std::vector<GuildMember> members;
            if (level != WebReqErrLevel_Ok || !parseMemberList((*data)["member_list"], members)) {
                done(nullptr, nullptr);
                return;
            }
            const GuildItem item = parse2guildItem((*data)["base_info"]);
            done(&item, &members);
        },
        kAttempts);
}
