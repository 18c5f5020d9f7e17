#pragma once
// The addresses of the outside services the ad-value code asks: the three
// public geo-IP lookups (whole addresses), and the bases (scheme, host and
// port) of the makers' eCPM endpoint, log endpoint and smaato eCPM endpoint. https by default;
// tests and builds point them elsewhere. Engine thread.
#include <cstddef>
#include <string>

namespace ad {

enum class AdWorthHost { GeoIp1, GeoIp2, GeoIp3, Ecpm, Log, SmaatoEcpm };

class AdWorthHosts {
public:
    static constexpr const char* kEcpmPath = "/getecpm.php";
    static constexpr const char* kLogPath = "/favr.log";
    static constexpr const char* kSmaatoEcpmPath = "/getsmaatoecpm.php";

    static const std::string& get(AdWorthHost host);
    // The largest reply body taken from the service, in bytes: 1 MiB for the
    // eCPM table, 64 KiB for the others (a country, a price, a log answer).
    static size_t maxReplyBytes(AdWorthHost host);
    static void set(AdWorthHost host, const std::string& address);
    static void resetForTest();
};

}  // namespace ad
