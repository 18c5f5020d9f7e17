#pragma once
// The player's running ad worth and ad show counts, per ad key and in total,
// over every ad ever shown on the install. Kept in stored settings and
// rewritten whole at every ad shown, so they survive restarts. The totals are
// kept apart from the maps: a damaged map starts empty while its total stays.
// The worth of an ad is its ad key's eCPM (not divided by 1000). Created on
// first use (the SDK's start), kept to the end of the process; engine thread only.
#include <map>
#include <string>

#include "QuorvidAd/worth/AdWorthDocuments.h"
#include "engine/base/Ref.h"

namespace ad {

class AdWorthDataUtils : public engine::Ref {
public:
    static constexpr const char* kWorthByAdKeyKey = "adwdu_213_adType";
    static constexpr const char* kTotalWorthKey = "adwdu_213_total";
    static constexpr const char* kShowsByAdKeyKey = "adwdu_213_adType_adShow";
    static constexpr const char* kTotalShowsKey = "adwdu_213_total_adShow";

    // The first call reads the stored settings.
    static AdWorthDataUtils* getInstance();
    static void resetForTest();
    ~AdWorthDataUtils() override = default;

    // One ad shown under adKey, worth worth (0 still counts the show). Writes
    // all four settings, then tells the conversion bookkeeping and the
    // ad-revenue counter.
    void addUserTotalAdWorthForAdType(const std::string& adKey, float worth);

    float getUserTotalAdWorth() const { return _totalWorth; }
    int getUserTotalAdShow() const { return _totalShows; }
    // 0 for a key never shown.
    float getUserTotalAdWorthForAdKey(const std::string& adKey) const;
    int getUserTotalAdShowForKey(const std::string& adKey) const;

private:
    AdWorthDataUtils() = default;
    void _readLocalData();

    float _totalWorth = 0.f;
    AdWorthMap _worthByAdKey;
    int _totalShows = 0;
    AdShowCountMap _showsByAdKey;
};

}  // namespace ad
