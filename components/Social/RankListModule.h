#pragma once
// The global rank list: fetched from the social server for players of A/B
// group 8 and up, at most once every 30 seconds and one fetch at a time,
// padded to 10 rows and given the player's own row; every finished fetch
// announces "CustomEvent_RankListUpdated". The list lives in memory only.
// One module for the process, created on first use. Engine thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ProtoCommon.pb.h"
#include "common/json11/json11.h"

class RankListModule {
public:
    static RankListModule* getInstance();
    static void resetForTest();

    struct Member {
        std::string name;
        std::string country = "UDF";
        std::string deviceId;
        int32_t gender = 0;  // UGender
        int32_t maxLevel = 0;
        int32_t championCount = 0;
        int32_t rank = -1;  // 0-based place in the reply; -1: no place
        int32_t avatarId = 0;
        bool isOwnRow = false;
        bool isFiller = false;
    };
    // Called exactly once per fetch.
    using Completion = std::function<void(bool ok, const std::vector<Member>& rows)>;


    // Nothing while a fetch is in flight or within 30 s of the last one's start.
    void requestRankList();
    void c2sGetRankList(const Completion& completion, int maxLevel, int championCount);

    std::vector<Member> getRankList() const { return _list; }
    Member getSelfRankInfo() const { return _self; }
    bool isFetching() const { return _fetching; }
    // No row is known to be the player's: false for every id.
    static bool isMyDeviceId(const std::string& deviceId);
    void dataSave() const;

    // The rows of a success payload ("data", a text holding a JSON array),
    // padded with fillers to kMinRows; false when the text holds more than
    // kMaxRows rows.
    static bool parseRows(const json11::Json& data, std::vector<Member>& rows);

    static constexpr int kMinRows = 10;
    static constexpr size_t kMaxRows = 1000;
    static constexpr int64_t kFetchSpacingSeconds = 30;
    static constexpr int kFirstGroupWithList = 8;

    RankListModule();

private:
    void onFetched(bool ok, const std::vector<Member>& rows, int maxLevel, int championCount);

    std::vector<Member> _list;
    Member _self;
    bool _fetching = false;
    int64_t _lastFetchTime = 0;
    ProtoCommon::RankListData _saved;
};
