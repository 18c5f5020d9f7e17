#pragma once
// The team model: my team, its members, the found and the recommended teams,
// and the thirteen team requests that fill and change them through the
// request client. Everything lives in memory for the run. A reply that is
// damaged (a list past its bound, a list that is not a list) is refused: the
// model stays as it was and the completion hears false. The server must check
// the ids that kick, join-reply and update requests carry: they are the
// sender's own word. One module for the process, created on first use.
// Engine thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/json11/json11.h"

class GuildModule {
public:
    static GuildModule* getInstance();
    static void resetForTest();

    struct GuildItem {
        std::string guild_id;  // empty in my team: the player is in no team
        std::string guild_name;
        int32_t guild_icon = 0;
        std::string guild_desc;
        std::string guild_admin;
        int32_t guild_member_max = 0;
        int64_t guild_create_time = 0;
        int32_t guild_type = 0;
        int32_t guild_level_limit = 0;
        int32_t guild_helplives_cnt = 0;
        std::vector<std::string> guild_member_list;
    };
    struct GuildMember {
        std::string name;
        std::string device_id;
        std::string country;
        int32_t gender = 1;
        int32_t user_icon = 0;
        int32_t max_level = 0;
        int32_t helplive_times = 0;
    };
    using Done = std::function<void(bool ok)>;
    // Both pointers are null after a failure and valid only during the call.
    using FullInfoDone = std::function<void(const GuildItem*, const std::vector<GuildMember>*)>;


    bool isMyGuildInited() const { return _myGuildInited; }
    bool isImInGuild() const { return !_myGuild.guild_id.empty(); }
    bool isMemberOfGuild(const std::string& deviceId) const;
    bool isImAdmin() const;
    int getGuildMemberCount() const { return static_cast<int>(_members.size()); }
    GuildItem getMyGuild() const { return _myGuild; }
    std::vector<GuildItem> getFindedGuildList() const { return _found; }
    std::vector<GuildItem> getRecommendGuildList() const { return _recommended; }
    std::vector<GuildMember> getGuildMemberList() const { return _members; }
    // The default member (gender 1) when no member has that id.
    GuildMember getGuildMember(const std::string& deviceId) const;

    bool setupMyGuildInfo(const GuildItem& item);
    // Empties the search results and the member list.
    void clear();

    // Every value is read as a JSON string (numbers through atoi); never fails.
    static GuildItem parse2guildItem(const json11::Json& json);
    static GuildMember parse2guildMember(const json11::Json& json);
    // A JSON array of teams or members; false (out untouched) for anything
    // else, or past kMaxListItems.
    static bool parseGuildList(const json11::Json& json, std::vector<GuildItem>& out);
    static bool parseMemberList(const json11::Json& json, std::vector<GuildMember>& out);

    static bool isInvalidCharForTitle(char c);
    static bool isInvalidCharForContent(char c);
    static int getStrLineCount(const std::string& text);
    // Keeps the first maxLines lines of a longer text.
    static std::string limitStringLineCnt(const std::string& text, int maxLines);

    void c2s_guildGetInfo(const Done& done);
    void c2s_guildCreate(const std::string& name, int icon, const std::string& desc, int guildType,
                         int levelLimit, const Done& done);
    // type 0 fills the recommended teams, any other the search results.
    void c2s_guildFind(int type, int levelLimit, const std::string& name, const Done& done);
    void c2s_guildGetMemberList(const Done& done);
    void c2s_guildSendMsg(const std::string& content, const Done& done);
    void c2s_guildAskLives(const Done& done);
    // An empty done means nothing at all happens on the reply.
    void c2s_guildAskJoin(const std::string& guildId, const Done& done);
    void c2s_guildAskLivesHelp(const std::string& asker, const Done& done);
    void c2s_guildAskJoinReply(const std::string& deviceId, bool pass, const Done& done);
    void c2s_guildUpdateInfo(const std::string& desc, int guildType, int levelLimit, const Done& done);
    void c2s_guildExit(const Done& done);
    void c2s_guildMemberKick(const std::string& deviceId, const Done& done);
    void c2s_guildGetInfoFull(const std::string& guildId, const FullInfoDone& done);

    // The most teams or members a reply's list may hold.
    static constexpr size_t kMaxListItems = 500;
    static constexpr int kAttempts = 3;

private:
    std::vector<GuildItem> _found;
    std::vector<GuildItem> _recommended;
    std::vector<GuildMember> _members;
    GuildItem _myGuild;
    bool _myGuildInited = false;
};
