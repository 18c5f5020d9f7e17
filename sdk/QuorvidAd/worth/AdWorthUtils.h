#pragma once
// The value of every ad: the player's country, and the eCPM table of that
// country (one eCPM per ad key, the price of a thousand impressions). The
// table comes from the last server table kept in stored settings, else from
// the packaged "ad_worth.json", and is refreshed from the makers' eCPM
// endpoint at the SDK's start and whenever a new country is taken. The
// country comes from install attribution, else the codes the geo-IP lookups
// stored, else from the lookups themselves. An ad shown is valued here and
// counted into the worth totals. Created on first use (the SDK's start),
// which sets the ad units' and attribution's entries for it; kept to the end
// of the process; engine thread only (the HTTP replies arrive there).
#include <cstdint>
#include <memory>
#include <string>

#include "QuorvidAd/layer/AdTypes.h"
#include "QuorvidAd/worth/AdWorthDocuments.h"
#include "engine/base/Ref.h"

namespace engine {
class HttpResponse;
}

namespace ad {

class AdWorthUtils : public engine::Ref {
public:
    static constexpr const char* kServerTableKey = "awu_2oi2_sc2";
    static constexpr const char* kGeoIpCountryKeys[] = {"awu_2oi2_ci1", "awu_2oi2_ci2", "awu_2oi2_ci3"};
    static constexpr const char* kPackagedTableFile = "ad_worth.json";

    // The first call loads the country and table (as refreshOnCountryChanged).
    static AdWorthUtils* getInstance();
    static void resetForTest();
    ~AdWorthUtils() override;

    // Settles the country again and reloads the table; the argument is not used.
    void refreshOnCountryChanged(const std::string& country);
    // Asks the makers' endpoint for the table of the country (none while no country is known).
    void readEcpmFromServer();

    // A bidder's key is worth the entry of the key its auction matched; any
    // other key its own entry, else that of the part after its first "_", else 0.
    float getEcpmForAdKey(const std::string& adKey) const;
    // Sets one entry and stores the whole table.
    void setEcpmForAdKey(const std::string& adKey, float ecpm);
    // For a bidder's key: the pool key of its kind whose eCPM lies closest
    // below the bid price (the first among equals); otherwise adKey itself.
    std::string getAdKeyPriceLessThanBidder(const std::string& adKey) const;
    // "banner", the name of the showing interstitial or video page, or "Unknown".
    std::string getAdShowTimingString(const std::string& adKey) const;
    // One ad shown: valued, counted into the totals, a Facebook bidder's
    // encrypted CPM posted to the log endpoint, and reported to the analytics.
    void hasDisplayPlacement(const std::string& adKey, AdType adType, const std::string& adTypeName);

    const AdWorthMap& getEcpmTable() const { return ecpmTable; }

    // The player's country exactly as its source wrote it; empty until one is
    // known, never emptied again.
    std::string country;

private:
    AdWorthUtils();
    void installEntries();
    void _init();
    void _readCountry();
    void _onCountryReallyChanged(const std::string& code);
    void _getCountryFromIp1() { _getCountryFromIp(1); }
    void _getCountryFromIp2() { _getCountryFromIp(2); }
    void _getCountryFromIp3() { _getCountryFromIp(3); }
    void _getCountryFromIp(int lookup);
    void _onGeoIpReply(int lookup, engine::HttpResponse* response);
    void _onEcpmReply(engine::HttpResponse* response);
    AdWorthMap _readFromServerSaved() const;
    AdWorthMap _readFromApp() const;
    void _parseJsonObject(const AdWorthMap& entries);
    void _sendFacebookEncrptedCPMToZuvServer(const std::string& cpm);
    // The entry of key, or of the part after its first "_"; nullptr when neither exists.
    const float* entryOrSuffix(const std::string& key) const;

    AdWorthMap ecpmTable;
    // Replies to an instance that was reset are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ad
