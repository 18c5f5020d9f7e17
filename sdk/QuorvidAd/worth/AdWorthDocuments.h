#pragma once
// The texts of the ad-value code, read and written in one place: the stored
// maps from ad key to worth or show count, the packaged eCPM table, the
// eCPM endpoint's query and reply, the geo-IP replies and the encrypted-CPM
// report. A reader answers what it could read (a damaged text gives nothing
// and says why); numbers outside a float's range are clamped, NaN reads 0.
// Pure functions; any thread.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "json11/json11.h"

namespace ad {

using AdWorthMap = std::map<std::string, float>;
using AdShowCountMap = std::map<std::string, int>;

class AdWorthDocuments {
public:
    // A JSON number as a float: clamped to the float range, NaN and non-numbers 0.
    static float worthNumber(const json11::Json& value);

    // A JSON object from ad key to number; nullopt (with the reason) for a
    // text that does not parse or is not an object. A member that is not a
    // number reads 0.
    static std::optional<AdWorthMap> readWorthMap(const std::string& text, std::string* reason);
    // The same with counts, truncated toward zero and clamped to int.
    static std::optional<AdShowCountMap> readShowCountMap(const std::string& text, std::string* reason);
    static std::string writeWorthMap(const AdWorthMap& map);
    static std::string writeShowCountMap(const AdShowCountMap& map);

    // The packaged table "ad_worth.json": the object of country inside its
    // "countries"; nullopt with the reason when any step is missing.
    static std::optional<AdWorthMap> readPackagedTable(const std::string& text, const std::string& country,
                                                       std::string* reason);
    // The eCPM endpoint's reply: "Adwords", then "Facebook" over it. nullopt
    // for a reply that does not parse; an object without either gives an empty map.
    static std::optional<AdWorthMap> readEcpmReply(const std::string& text, std::string* reason);
    // "packagename=P&country=C", each value percent-encoded.
    static std::string ecpmQuery(const std::string& packageName, const std::string& country);

    // The smaato prices of one reply, per ad kind; kNoSmaatoPrice for a kind
    // the reply does not give as a number.
    static constexpr float kNoSmaatoPrice = -999.f;
    struct SmaatoPrices {
        float banner = kNoSmaatoPrice;
        float inter = kNoSmaatoPrice;
        float video = kNoSmaatoPrice;
    };
    // The smaato endpoint's reply once Base64-decoded: a JSON object with the
    // optional numbers "banner", "inter" and "video"; nullopt (with the
    // reason) for a text that does not parse or is not an object.
    static std::optional<SmaatoPrices> readSmaatoEcpmReply(const std::string& decoded, std::string* reason);
    // "country=C&packagename=P", each value percent-encoded.
    static std::string smaatoEcpmQuery(const std::string& country, const std::string& packageName);

    // The country a geo-IP lookup (1, 2 or 3) answers; nullopt when the reply
    // is dropped, an empty text when it names no country.
    static std::optional<std::string> readGeoIpCountry(int lookup, const std::string& body);

    // The report of a Facebook bidder's encrypted CPM, its members in key order.
    static std::string encryptedCpmReport(const std::string& cpm, int64_t localTime,
                                          const std::string& packageName, const std::string& uuid);
};

}  // namespace ad
