/*
 * Keeps a table from ad key to show type, ad type, platform and priority, filled from the ad
 * configuration, and answers questions about shows and worth from it. It counts nothing itself: a
 * query filters the table into a smaller one and then adds up the running totals that
 * AdWorthDataUtils holds for the keys left. The configuration arrives through a receiver set in
 * AdUnitReports by the first getInstance call; until then the table is empty and the per-key sums
 * are 0. Levels are worked out anew from the priorities on each query.
 */
#include "QuorvidAd/worth/AdWorthStatistic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "QuorvidAd/layer/AdAdapterFactory.h"
#include "QuorvidAd/layer/AdBidderFactory.h"
#include "QuorvidAd/layer/AdUnitReports.h"
#include "QuorvidAd/worth/AdWorthDataUtils.h"
#include "SingletonRegistry.h"
#include "engine/base/ClampedCast.h"
#include "engine/base/Log.h"

namespace ad {

namespace {

AdWorthStatistic*& instanceSlot() {
    static AdWorthStatistic* instance = nullptr;
    return instance;
}

const AdWorthDataUtils* totals() {
    return AdWorthDataUtils::getInstance();
}

constexpr const char* kHousePlatform = "quorvid";

// Ranks [first, last] of one level; first > last is none.
struct RankRange {
    int first;
    int last;
};
// The ranges of a row do not overlap and together cover ranks 0 to n - 1, so each candidate has
// one level. Keep this when changing a row.
struct LevelSplitRow {
    RankRange low, middle, high;
};
// First lies above last, so a loop over the range runs zero times.
constexpr RankRange kNone{1, 0};

// For n candidates (n = 20 serves every larger n), the ranks of each level, rank 0 the highest priority.
constexpr std::array<LevelSplitRow, AdWorthStatistic::kMaxLevelCandidates + 1> kLevelSplit{{
    {kNone, kNone, kNone},        // 0
    {kNone, {0, 0}, kNone},       // 1
    {{1, 1}, {0, 0}, kNone},      // 2
    {{2, 2}, {1, 1}, {0, 0}},     // 3
    {{2, 3}, {1, 1}, {0, 0}},     // 4
    {{4, 4}, {2, 3}, {0, 1}},     // 5
    {{4, 5}, {2, 3}, {0, 1}},     // 6
    {{4, 6}, {2, 3}, {0, 1}},     // 7
    {{5, 7}, {3, 4}, {0, 2}},     // 8
    {{5, 8}, {2, 4}, {0, 1}},     // 9
    {{6, 9}, {2, 5}, {0, 1}},     // 10
    {{7, 10}, {3, 6}, {0, 2}},    // 11
    {{8, 11}, {4, 7}, {0, 3}},    // 12
    {{8, 12}, {4, 7}, {0, 3}},    // 13
    {{9, 13}, {5, 8}, {0, 4}},    // 14
    {{10, 14}, {5, 9}, {0, 4}},   // 15
    {{10, 15}, {5, 9}, {0, 4}},   // 16
    {{11, 16}, {5, 10}, {0, 4}},  // 17
    {{12, 17}, {6, 11}, {0, 5}},  // 18
    {{12, 18}, {6, 11}, {0, 5}},  // 19
    {{13, 19}, {6, 12}, {0, 5}},  // 20 or more
}};

// With 7 candidates, high is ranks 0 to 1, middle 2 to 3 and low 4 to 6. With 25, the last row
// applies, and ranks 20 to 24 fall in no range.
RankRange levelRanks(size_t candidates, AdWorthLevel level) {
    const LevelSplitRow& row =
        kLevelSplit[std::min(candidates, static_cast<size_t>(AdWorthStatistic::kMaxLevelCandidates))];
    switch (level) {
        case AdWorthLevel_Low:
            return row.low;
        case AdWorthLevel_Middle:
            return row.middle;
        case AdWorthLevel_High:
            return row.high;
    }
    return kNone;
}

struct SectionRead {
    const char* name;
    AdShowType showType;
};
constexpr SectionRead kSections[] = {
    {"banners", AdShowType_Banner},
    {"interstitials", AdShowType_Interstitial},
    {"videos", AdShowType_Video},
};

// The platform and kind parts of a statistic code.
int platformAddend(const std::string& platform) {
    // Platforms not named here add 0, so they are not told apart in the statistic codes.
    if (platform == "admob") return 1000;
    // The house ads share the Facebook addend.
    if (platform == "facebook" || platform == kHousePlatform) return 2000;
    return 0;
}

int kindAddend(AdShowType showType) {
    switch (showType) {
        case AdShowType_Banner:
            return 100;
        case AdShowType_Interstitial:
            return 200;
        case AdShowType_Video:
            return 300;
        default:
            return 0;
    }
}

// A required member of an object, or null (logged) when it is missing.
const json11::Json* required(const json11::Json& object, const std::string& key, const std::string& where) {
    // For a value that is not an object, json11 gives an empty map here, so the lookup is valid
    // before the type is tested. The returned pointer leads into the given object, which has to
    // outlive it.
    const auto& members = object.object_items();
    const auto found = members.find(key);
    if (!object.is_object() || found == members.end()) {
        engine::log("ad id statistics: %s has no \"%s\"; that part is left out", where.c_str(), key.c_str());
        return nullptr;
    }
    return &found->second;
}

// Decided by the ad type and not by the platform name, so the result depends on what the factories
// returned when the table was filled.
bool isHouseAd(const AdIdInfo& info) {
    return info.adType == AdType_Native_Quorvid;
}

}  // namespace

AdWorthStatistic* AdWorthStatistic::getInstance() {
    AdWorthStatistic*& slot = instanceSlot();
    if (!slot) {
        slot = new AdWorthStatistic();
        REGISTER_SINGLETON_RESET(AdWorthStatistic);
        // The table is cleared before the receivers are set, so a configuration handed over later
        // is not wiped.
        slot->init();
        slot->installEntries();
    }
    return slot;
}

void AdWorthStatistic::resetForTest() {
    AdWorthStatistic*& slot = instanceSlot();
    AdWorthStatistic* old = slot;
    slot = nullptr;
    if (old) old->release();
}

// The pages ask for key types, and the ad manager hands over its configuration once read.
void AdWorthStatistic::installEntries() {
    AdUnitReports& reports = AdUnitReports::get();
    // Both receivers go through getInstance and capture no pointer, so after a reset they reach
    // the new instance.
    reports.adTypeByAdKey = [](const std::string& key) { return getInstance()->getAdTypeByAdKey(key); };
    reports.initAdStatistics = [](const json11::Json& ad) {
        getInstance()->initWithAdJson(ad.object_items());
    };
}

void AdWorthStatistic::init() {
    _table.clear();
}

void AdWorthStatistic::initWithAdJson(const json11::Json::object& ad) {
    // Wraps the members in a value that lives for the whole call, as the pointers returned by
    // required lead into it.
    const json11::Json document(ad);
    // Within a section the order matters: strategies create the entries, pools then give them
    // priorities, and bidders are added last. A missing part is skipped and the rest is still
    // read. Nothing is cleared here, so a second configuration adds to the first.
    for (const SectionRead& read : kSections) {
        const json11::Json* section = required(document, read.name, "the ad configuration");
        if (!section) continue;
        const AdShowType t = read.showType;
        const std::string where = std::string("section \"") + read.name + "\"";
        if (const json11::Json* strategies = required(*section, "pools_load_strategy", where)) {
            for (const auto& [name, strategyObject] : strategies->object_items()) {
                const json11::Json* strategy =
                    required(strategyObject, "strategy", where + " strategy \"" + name + "\"");
                if (!strategy) continue;
                for (const auto& [adKey, item] : strategy->object_items()) {
                    const json11::Json* platform =
                        required(item, "platform", where + " item \"" + adKey + "\"");
                    if (!platform) continue;
                    const std::string& platformName = platform->string_value();
                    // emplace leaves an existing entry alone. A key listed under both banners and
                    // videos stays a banner, because banners are read first.
                    _table.emplace(adKey,
                                   AdIdInfo{adKey, t, AdAdapterFactory::adTypeForPlatform(t, platformName),
                                            platformName, 0});
                }
            }
        }
        if (const json11::Json* pools = required(*section, "pools", where)) {
            for (const auto& [poolName, pool] : pools->object_items()) {
                for (const auto& [adKey, number] : pool.object_items()) {
                    const auto record = _table.find(adKey);
                    // Pools create no entries: a key that no strategy or bidder has brought in so
                    // far is passed over.
                    if (record == _table.end()) continue;
                    // A key listed in several pools ends with the priority read last. A value that
                    // is not a number gives 0, and one outside the int range is clamped.
                    record->second.priority =
                        number.is_number() ? engine::clampedCast<int>(number.number_value()) : 0;
                }
            }
        }
        // Bidders are optional: a missing member reads as an empty object and nothing is logged.
        // The map runs from platform to ad key, the reverse of the pools. An added key starts at
        // priority 0, while one already known keeps its whole entry.
        for (const auto& [platform, adKeyValue] : (*section)["bidders"].object_items()) {
            const std::string& adKey = adKeyValue.string_value();
            _table.emplace(adKey,
                           AdIdInfo{adKey, t, AdBidderFactory::adTypeForPlatform(t, platform), platform, 0});
        }
    }
}

AdType AdWorthStatistic::getAdTypeByAdKey(const std::string& adKey) const {
    const auto found = _table.find(adKey);
    return found == _table.end() ? AdType_Unknown : found->second.adType;
}

// Answers for banner and video keys as well as interstitial ones. An unknown key gives the unknown
// type, and so does a house ad when exceptQuorvid is set.
AdShowType AdWorthStatistic::adInterstitialAdWorthType(const std::string& adKey, bool exceptQuorvid) const {
    const auto found = _table.find(adKey);
    if (found == _table.end()) return AdShowType_Unknown;
    if (exceptQuorvid && isHouseAd(found->second)) return AdShowType_Unknown;
    return found->second.showType;
}

int AdWorthStatistic::adShow_All() const {
    // Reads the overall total and does not sum the table, so the answer does not depend on the
    // configuration having been read.
    return totals()->getUserTotalAdShow();
}

float AdWorthStatistic::adWorth_All() const {
    return totals()->getUserTotalAdWorth();
}

int AdWorthStatistic::adShow(AdShowType showType) const {
    return _sumAdShowFromMap(_filte(_table, showType));
}

float AdWorthStatistic::adWorth(AdShowType showType) const {
    return _sumAdWorthFromMap(_filte(_table, showType));
}

int AdWorthStatistic::adShowExceptQuorvid(AdShowType showType) const {
    return _sumAdShowFromMap(_filteExceptQuorvid(_table, showType));
}

int AdWorthStatistic::adShow(const std::string& platform) const {
    return _sumAdShowFromMap(_filte(_table, platform));
}

float AdWorthStatistic::adWorth(const std::string& platform) const {
    return _sumAdWorthFromMap(_filte(_table, platform));
}

int AdWorthStatistic::adShow(AdShowType showType, const std::string& platform) const {
    // The filters return tables of their own, so they can be nested: first the show type, then the
    // platform within it.
    return _sumAdShowFromMap(_filte(_filte(_table, showType), platform));
}

float AdWorthStatistic::adWorth(AdShowType showType, const std::string& platform) const {
    return _sumAdWorthFromMap(_filte(_filte(_table, showType), platform));
}

int AdWorthStatistic::adShow_Max(AdShowType showType, const std::string& platform) const {
    // Takes one key, the one of highest priority among the matches, and not a sum. With no match
    // the lookup is made with the empty key.
    return totals()->getUserTotalAdShowForKey(_maxPrioritySdkId(_filte(_filte(_table, showType), platform)));
}

float AdWorthStatistic::adWorth_Max(AdShowType showType, const std::string& platform) const {
    return totals()->getUserTotalAdWorthForAdKey(
        _maxPrioritySdkId(_filte(_filte(_table, showType), platform)));
}

int AdWorthStatistic::adInterstitialShowNum(AdWorthLevel level) const {
    return _sumAdShowFromMap(_filte(_table, AdShowType_Interstitial, level));
}

int AdWorthStatistic::adInterstitialAdWorthLevel(const std::string& adKey) const {
    // Low is also the answer for whatever the two tests do not find: unknown keys, banners,
    // videos, house ads and ranks beyond the split table. Each test filters and sorts the whole
    // table again, so avoid calling this in a tight loop.
    if (_filte(_table, AdShowType_Interstitial, AdWorthLevel_Middle).count(adKey)) return AdWorthLevel_Middle;
    if (_filte(_table, AdShowType_Interstitial, AdWorthLevel_High).count(adKey)) return AdWorthLevel_High;
    return AdWorthLevel_Low;
}

std::map<int, int> AdWorthStatistic::statisticMap() const {
    std::map<int, int> codes;
    for (const auto& [key, info] : _table) {
        // Saturating: a priority near the int limits must not overflow the code.
        const int64_t base =
            static_cast<int64_t>(platformAddend(info.platform)) + kindAddend(info.showType) + info.priority;
        // An admob interstitial of priority 5 has the base 1000 + 200 + 5 = 1205, and the two
        // offsets turn it into a show code and a worth code. Keys with the same base share both
        // codes, and the one visited last sets the values.
        const int showCode = engine::clampedCast<int>(base + kShowCodeOffset);
        const int worthCode = engine::clampedCast<int>(base + kWorthCodeOffset);
        codes[showCode] = totals()->getUserTotalAdShowForKey(key);
        // Worth is carried as a whole number of thousandths: 1.5 becomes 1500.
        codes[worthCode] = engine::clampedCast<int>(totals()->getUserTotalAdWorthForAdKey(key) * 1000.f);
    }
    return codes;
}

AdWorthStatistic::Table AdWorthStatistic::_filte(const Table& table, AdShowType showType) {
    Table result;
    for (const auto& [key, info] : table)
        if (info.showType == showType) result.emplace(key, info);
    return result;
}

AdWorthStatistic::Table AdWorthStatistic::_filteExceptQuorvid(const Table& table, AdShowType showType) {
    Table result;
    for (const auto& [key, info] : table)
        if (info.showType == showType && !isHouseAd(info)) result.emplace(key, info);
    return result;
}

AdWorthStatistic::Table AdWorthStatistic::_filte(const Table& table, const std::string& platform) {
    Table result;
    for (const auto& [key, info] : table)
        if (info.platform == platform) result.emplace(key, info);
    return result;
}

AdWorthStatistic::Table AdWorthStatistic::_filte(const Table& table, AdShowType showType,
                                                 AdWorthLevel level) {
    // Pointers into the given table avoid copying entries while sorting; the table must stay
    // unchanged until the result is built. House ads are left out before ranking, so they neither
    // take a rank nor change the row chosen.
    std::vector<const AdIdInfo*> candidates;
    for (const auto& [key, info] : table)
        if (info.showType == showType && !isHouseAd(info)) candidates.push_back(&info);
    // Stable, so equal priorities keep the table's order and their levels do not vary between
    // calls. Priorities 9, 7, 7, 1 give high the 9, middle the first 7, and low the second 7 and
    // the 1.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const AdIdInfo* a, const AdIdInfo* b) { return a->priority > b->priority; });
    const RankRange ranks = levelRanks(candidates.size(), level);
    Table result;
    // The second bound keeps the index inside the list even if a row of the split table were to
    // reach too far.
    for (int rank = ranks.first; rank <= ranks.last && rank < static_cast<int>(candidates.size()); ++rank)
        result.emplace(candidates[rank]->sdkId, *candidates[rank]);
    return result;
}

int AdWorthStatistic::_sumAdShowFromMap(const Table& table) {
    // Added up in 64 bits and clamped once at the end, so many large counts give the int limit and
    // do not wrap around.
    int64_t shows = 0;
    for (const auto& [key, info] : table) shows += totals()->getUserTotalAdShowForKey(key);
    return engine::clampedCast<int>(shows);
}

float AdWorthStatistic::_sumAdWorthFromMap(const Table& table) {
    float worth = 0.f;
    for (const auto& [key, info] : table) worth += totals()->getUserTotalAdWorthForAdKey(key);
    return worth;
}

std::string AdWorthStatistic::_maxPrioritySdkId(const Table& table) {
    // The first entry is taken whatever its priority, so negative ones can win too. The strict
    // comparison then keeps the earlier of two equals. An empty table gives the empty key.
    const AdIdInfo* top = nullptr;
    for (const auto& [key, info] : table)
        if (!top || info.priority > top->priority) top = &info;
    return top ? top->sdkId : std::string();
}

}  // namespace ad
