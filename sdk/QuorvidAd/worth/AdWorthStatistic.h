#pragma once
// The ad-id table: one record per ad key that the ad configuration names
// (kind, unit type, platform, priority), built once at the ad manager's
// start, joined with the worth totals' per-key counts on every query. It
// answers a key's type and kind, show and worth sums over kinds and
// platforms, the interstitial worth levels and the statistic codes of the
// usage reports. Created on first use, which sets the ad layer's entries for
// it; kept to the end of the process; engine thread only.
#include <map>
#include <string>

#include "QuorvidAd/layer/AdTypes.h"
#include "engine/base/Ref.h"
#include "json11/json11.h"

namespace ad {

// The priority groups of one kind's candidate keys.
enum AdWorthLevel : int {
    AdWorthLevel_Low = 0,
    AdWorthLevel_Middle = 1,
    AdWorthLevel_High = 2,
};

// One ad key as the configuration names it; no running counts.
struct AdIdInfo {
    std::string sdkId;  // the ad key
    AdShowType showType = AdShowType_Unknown;
    AdType adType = AdType_Unknown;
    std::string platform;
    int priority = 0;  // the key's number in the pools; 0 until a pool names it
};

class AdWorthStatistic : public engine::Ref {
public:
    using Table = std::map<std::string, AdIdInfo>;

    static constexpr int kShowCodeOffset = 10000;
    static constexpr int kWorthCodeOffset = 20000;
    // Row n of the level split serves every n from here on.
    static constexpr int kMaxLevelCandidates = 20;

    static AdWorthStatistic* getInstance();
    static void resetForTest();
    ~AdWorthStatistic() override = default;

    // Empties the table.
    void init();
    // Adds the records of the "banners", "interstitials" and "videos"
    // sections: their strategies, then their pools' priorities, then their
    // bidders. A key already recorded keeps its record; only a pool changes
    // its priority. A required member that is missing is logged and its part skipped.
    void initWithAdJson(const json11::Json::object& ad);

    // 999 for a key without a record.
    AdType getAdTypeByAdKey(const std::string& adKey) const;
    // The record's kind; 999 without a record, or for a house ad with exceptQuorvid.
    AdShowType adInterstitialAdWorthType(const std::string& adKey, bool exceptQuorvid) const;

    int adShow_All() const;
    float adWorth_All() const;
    int adShow(AdShowType showType) const;
    float adWorth(AdShowType showType) const;
    int adShowExceptQuorvid(AdShowType showType) const;
    int adShow(const std::string& platform) const;
    float adWorth(const std::string& platform) const;
    int adShow(AdShowType showType, const std::string& platform) const;
    float adWorth(AdShowType showType, const std::string& platform) const;
    // Of the one key of highest priority (the first in key order among equals); 0 when none.
    int adShow_Max(AdShowType showType, const std::string& platform) const;
    float adWorth_Max(AdShowType showType, const std::string& platform) const;
    // Shows of the non-house interstitial keys of a level.
    int adInterstitialShowNum(AdWorthLevel level) const;
    // 1 in the interstitial Middle level, 2 in High, else 0.
    int adInterstitialAdWorthLevel(const std::string& adKey) const;
    // Base code (platform + kind + priority) + 10000: the key's shows; + 20000:
    // its worth in thousandths. A later key of the same base code wins.
    std::map<int, int> statisticMap() const;

    const Table& table() const { return _table; }

private:
    AdWorthStatistic() = default;
    void installEntries();

    static Table _filte(const Table& table, AdShowType showType);
    static Table _filteExceptQuorvid(const Table& table, AdShowType showType);
    static Table _filte(const Table& table, const std::string& platform);
    static Table _filte(const Table& table, AdShowType showType, AdWorthLevel level);
    static int _sumAdShowFromMap(const Table& table);
    static float _sumAdWorthFromMap(const Table& table);
    static std::string _maxPrioritySdkId(const Table& table);

    Table _table;
};

}  // namespace ad
