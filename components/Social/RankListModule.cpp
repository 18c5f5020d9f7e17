/*
 * Fetches the rank list, turns the reply into rows and keeps them for whoever shows the list.
 * requestRankList decides whether a fetch may start, c2sGetRankList sends it, parseRows builds the
 * rows, and onFetched stores them together with the player's own row. A failed fetch leaves the
 * former list in place but is announced like a good one, so a listener can stop waiting.
 */
#include "components/Social/RankListModule.h"

#include <algorithm>
#include <cstdlib>

#include "LoadTimeDefaults.h"
#include "SingletonRegistry.h"
#include "app/CoreFunc.h"
#include "app/TimeModule.h"
#include "common/support/CustomEvents.h"
#include "common/support/SingletonSlot.h"
#include "components/Guild/WebUtils.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"

namespace {

// The reply carries its numbers as texts. A missing key, or a value that is not a text, reads as
// an empty string and so gives 0.
int numberText(const json11::Json& row, const char* key) {
    return std::atoi(row[key].string_value().c_str());
}

}  // namespace

RankListModule* RankListModule::getInstance() {
    if (!SingletonSlot<RankListModule>::exists()) REGISTER_SINGLETON_RESET(RankListModule);
    return SingletonSlot<RankListModule>::get();
}

void RankListModule::resetForTest() {
    SingletonSlot<RankListModule>::reset();
}

RankListModule::RankListModule() {
    CoreFunc::protobufLoad(RankListModuleDefaults::kDataFileName, _saved);
}

void RankListModule::dataSave() const {
    CoreFunc::protobufSave(RankListModuleDefaults::kDataFileName, _saved);
}

bool RankListModule::isMyDeviceId(const std::string&) {
    return false;
}

void RankListModule::requestRankList() {
    if (_fetching) return;
    const int64_t now = TimeModule::getLocalTime();
    // A start time of 0 means no fetch yet. The spacing runs from the start and counts failed
    // fetches too: after a start at second 100, a call at 129 is dropped and one at 130 goes out.
    if (_lastFetchTime != 0 && now - _lastFetchTime < kFetchSpacingSeconds) return;
    _lastFetchTime = now;
    MPlayerData* player = MPlayerData::getInstance();
    // Read once, then both sent and kept for onFetched, so the own row shows the values the server
    // was given even if the player advances meanwhile.
    const int maxLevel = player->getLastLevel();
    const int championCount = player->getChampionCount();
    // Has to be set before the call: for a group below kFirstGroupWithList the completion runs
    // inside c2sGetRankList, and setting the flag afterwards would leave it true and block later
    // fetches.
    _fetching = true;
    c2sGetRankList(
        [maxLevel, championCount](bool ok, const std::vector<Member>& rows) {
            getInstance()->onFetched(ok, rows, maxLevel, championCount);
        },
        maxLevel, championCount);
}

bool RankListModule::parseRows(const json11::Json& data, std::vector<Member>& rows) {
    std::string error;
    const json11::Json list = json11::Json::parse(data.string_value(), error);
    // Checked before a row is built; on refusal the caller's rows stay untouched.
    if (list.array_items().size() > kMaxRows) {
        engine::log("rank list reply: %zu rows, past %zu, refused", list.array_items().size(), kMaxRows);
        return false;
    }
    std::vector<Member> out;
    int rank = 0;
    for (const json11::Json& row : list.array_items()) {
        Member member;
        member.deviceId = row["device_id"].string_value();
        member.name = row["name"].string_value();
        member.country = row["country"].string_value();
        member.maxLevel = numberText(row, "max_level");
        member.championCount = numberText(row, "champion_count");
        // Kept within UGender's 0 to 2, so a reply of 5 becomes 2.
        member.gender = std::clamp(numberText(row, "gender"), 0, 2);
        member.avatarId = numberText(row, "user_icon");
        // The place is the position in the reply, not a field of it: the first row gets 0.
        member.rank = rank++;
        member.isOwnRow = isMyDeviceId(member.deviceId);
        out.push_back(std::move(member));
    }
    // Fillers keep rank -1 and are marked, so the table can leave them blank. A reply of 7 rows
    // gets 3 of them.
    while (out.size() < static_cast<size_t>(kMinRows)) {
        Member filler;
        filler.isFiller = true;
        out.push_back(filler);
    }
    rows = std::move(out);
    return true;
}

void RankListModule::c2sGetRankList(const Completion& completion, int maxLevel, int championCount) {
    if (CoreFunc::getUserGroup() < kFirstGroupWithList) {
        if (completion) completion(false, {});
        return;
    }
    WebUtils* web = WebUtils::getInstance();
    web->requestData(
        RequestProtocol_GetRankList,
        {{"device_id", web->getDeviceId()}, {"max_level", maxLevel}, {"champion_count", championCount}},
        [completion](WebReqErrLevel level, int32_t, const json11::Json* data) {
            std::vector<Member> rows;
            // The order matters: data is dereferenced only once the level is known to be Ok.
            const bool ok = level == WebReqErrLevel_Ok && parseRows(*data, rows);
            if (completion) completion(ok, ok ? rows : std::vector<Member>());
        },
        3);
}

void RankListModule::onFetched(bool ok, const std::vector<Member>& rows, int maxLevel, int championCount) {
    if (ok) {
        _list = rows;
        auto own = std::find_if(_list.begin(), _list.end(), [](const Member& m) { return m.isOwnRow; });
        // When no row is marked as the player's, one is built from the profile and put last, after
        // any fillers, with rank -1. Ten parsed rows thus become eleven.
        if (own != _list.end()) {
            _self = *own;
        } else {
            MPlayerData* player = MPlayerData::getInstance();
            Member self;
            self.name = player->getUserName();
            self.gender = static_cast<int32_t>(player->getGender());
            self.avatarId = player->getProfileIcon();
            self.maxLevel = maxLevel;
            self.championCount = championCount;
            self.isOwnRow = true;
            _list.push_back(self);
            _self = self;
        }
    }
    // Cleared before the event, so a listener that asks isFetching gets false.
    _fetching = false;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
        CustomEvents::kRankListUpdated);
}
