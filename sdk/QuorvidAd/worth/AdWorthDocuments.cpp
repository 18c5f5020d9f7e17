/*
 * Turns the JSON and semicolon-separated texts of the ad-value code into maps, prices or a
 * country, and builds the texts that go out. The JSON readers share one path: parseObject checks
 * that the text is a JSON object, then the reader picks its members, worths passing through
 * worthNumber. A text that fails as a whole ends in nullopt, while a worth, count or price that is
 * not a number costs only its own entry. No state is held between calls.
 */
#include "QuorvidAd/worth/AdWorthDocuments.h"

#include <cmath>
#include <limits>

#include "engine/base/ClampedCast.h"
#include "engine/network/UrlEscape.h"

namespace ad {

namespace {

// The text parsed as one JSON object, or null with the reason.
json11::Json parseObject(const std::string& text, const char* what, std::string* reason) {
    // Failure comes back as a null Json, so callers repeat the is_object test before reading.
    // reason may be null, as in the geo-IP reader; what leads the message, as in "worth map is not
    // an object".
    std::string error;
    json11::Json json = json11::Json::parse(text, error);
    if (!error.empty()) {
        if (reason) *reason = std::string(what) + " does not parse: " + error;
        return json11::Json();
    }
    if (!json.is_object()) {
        if (reason) *reason = std::string(what) + " is not an object";
        return json11::Json();
    }
    return json;
}

// Overwrites keys already in into and keeps the others, which lets readEcpmReply lay one object
// over another. json11 gives no items for a value that is not an object, so a missing source adds
// nothing.
void copyWorths(const json11::Json& object, AdWorthMap& into) {
    for (const auto& [key, value] : object.object_items()) into[key] = AdWorthDocuments::worthNumber(value);
}

// The pieces of text between ";" separators, empty ones kept.
size_t countFields(const std::string& text, std::string* second) {
    // A field is known to be complete only when the separator after it is met. "1;US;USA;United
    // States" returns 4 with second set to "US"; a text without a separator returns 1 and leaves
    // second untouched.
    size_t fields = 1;
    size_t start = 0;
    for (size_t at = text.find(';'); at != std::string::npos; at = text.find(';', start)) {
        if (fields == 2 && second) *second = text.substr(start, at - start);
        ++fields;
        start = at + 1;
    }
    // With exactly two fields no separator closes the second, so it runs to the end of the text:
    // "1;US" gives "US".
    if (fields == 2 && second) *second = text.substr(start);
    return fields;
}

}  // namespace

float AdWorthDocuments::worthNumber(const json11::Json& value) {
    if (!value.is_number()) return 0.f;
    const double number = value.number_value();
    // NaN would fail both comparisons below and reach the cast, so it is taken out first. The
    // clamps must also precede the cast, because converting a double beyond float's range is
    // undefined behaviour: 1e300 becomes the largest float, and infinities end at the same limits.
    if (std::isnan(number)) return 0.f;
    constexpr double kMax = std::numeric_limits<float>::max();
    if (number >= kMax) return std::numeric_limits<float>::max();
    if (number <= -kMax) return -std::numeric_limits<float>::max();
    return static_cast<float>(number);
}

std::optional<AdWorthMap> AdWorthDocuments::readWorthMap(const std::string& text, std::string* reason) {
    const json11::Json json = parseObject(text, "worth map", reason);
    if (!json.is_object()) return std::nullopt;
    AdWorthMap map;
    copyWorths(json, map);
    return map;
}

std::optional<AdShowCountMap> AdWorthDocuments::readShowCountMap(const std::string& text,
                                                                 std::string* reason) {
    const json11::Json json = parseObject(text, "show count map", reason);
    if (!json.is_object()) return std::nullopt;
    AdShowCountMap map;
    // A count of 3.9 reads 3, and the string "3" reads 0 because it is not a JSON number.
    for (const auto& [key, value] : json.object_items())
        map[key] = value.is_number() ? engine::clampedCast<int>(value.number_value()) : 0;
    return map;
}

std::string AdWorthDocuments::writeWorthMap(const AdWorthMap& map) {
    json11::Json::object object;
    // Widening a float to double is exact, so this step does not change the worth.
    for (const auto& [key, worth] : map) object[key] = static_cast<double>(worth);
    return json11::Json(object).dumpCompact();
}

std::string AdWorthDocuments::writeShowCountMap(const AdShowCountMap& map) {
    json11::Json::object object;
    for (const auto& [key, shows] : map) object[key] = shows;
    return json11::Json(object).dumpCompact();
}

std::optional<AdWorthMap> AdWorthDocuments::readPackagedTable(const std::string& text,
                                                              const std::string& country,
                                                              std::string* reason) {
    const json11::Json json = parseObject(text, "eCPM table", reason);
    if (!json.is_object()) return std::nullopt;
    // json11 answers a null value for a missing member, so the is_object tests here and below
    // cover both an absent member and one of the wrong type.
    const json11::Json& countries = json["countries"];
    if (!countries.is_object()) {
        if (reason) *reason = "eCPM table has no \"countries\" object";
        return std::nullopt;
    }
    const json11::Json& table = countries[country];
    if (!table.is_object()) {
        if (reason) *reason = "eCPM table has no object for country \"" + country + "\"";
        return std::nullopt;
    }
    AdWorthMap map;
    copyWorths(table, map);
    return map;
}

std::optional<AdWorthMap> AdWorthDocuments::readEcpmReply(const std::string& text, std::string* reason) {
    const json11::Json json = parseObject(text, "eCPM reply", reason);
    if (!json.is_object()) return std::nullopt;
    AdWorthMap map;
    // The order decides duplicates: a key priced 1.5 under "Adwords" and 2 under "Facebook" ends
    // as 2.
    copyWorths(json["Adwords"], map);
    copyWorths(json["Facebook"], map);
    return map;
}

std::string AdWorthDocuments::ecpmQuery(const std::string& packageName, const std::string& country) {
    return "packagename=" + engine::urlEscape(packageName) + "&country=" + engine::urlEscape(country);
}

std::optional<AdWorthDocuments::SmaatoPrices> AdWorthDocuments::readSmaatoEcpmReply(const std::string& decoded,
                                                                                  std::string* reason) {
    const json11::Json json = parseObject(decoded, "smaato eCPM reply", reason);
    if (!json.is_object()) return std::nullopt;
    // A price of 0 is kept as a real price; only a missing or non-number member becomes
    // kNoSmaatoPrice.
    auto price = [&json](const char* kind) {
        const json11::Json& member = json[kind];
        return member.is_number() ? worthNumber(member) : kNoSmaatoPrice;
    };
    return SmaatoPrices{price("banner"), price("inter"), price("video")};
}

std::string AdWorthDocuments::smaatoEcpmQuery(const std::string& country, const std::string& packageName) {
    return "country=" + engine::urlEscape(country) + "&packagename=" + engine::urlEscape(packageName);
}

std::optional<std::string> AdWorthDocuments::readGeoIpCountry(int lookup, const std::string& body) {
    // Lookup 3 answers separated text with the country second, and needs at least four fields.
    // Lookup 1 nests its members under data.geo beside a status; other lookup numbers are read as
    // a flat JSON object.
    if (lookup == 3) {
        std::string second;
        if (countFields(body, &second) < 4) return std::nullopt;
        return second;
    }
    const json11::Json json = parseObject(body, "geo-IP reply", nullptr);
    if (!json.is_object()) return std::nullopt;
    const json11::Json* holder = &json;
    if (lookup == 1) {
        if (json["status"].string_value() != "success" || !json["status"].is_string()) return std::nullopt;
        const json11::Json& geo = json["data"]["geo"];
        if (!geo.is_object()) return std::nullopt;
        holder = &geo;
    }
    // Searching the members, not indexing by name, keeps two cases apart: an absent country_code
    // drops the reply, while one that is present but not a string gives an empty text.
    const auto& members = holder->object_items();
    const auto code = members.find("country_code");
    if (code == members.end()) return std::nullopt;
    return code->second.string_value();
}

std::string AdWorthDocuments::encryptedCpmReport(const std::string& cpm, int64_t localTime,
                                                 const std::string& packageName, const std::string& uuid) {
    // The time travels as a JSON number held in a double, which is exact for whole values up to
    // 2^53. cpm stays a string and is passed on unread.
    const json11::Json report = json11::Json::object{
        {"cpm", cpm}, {"local_time", static_cast<double>(localTime)}, {"pkg", packageName}, {"uuid", uuid}};
    return report.dumpCompact();
}

}  // namespace ad
