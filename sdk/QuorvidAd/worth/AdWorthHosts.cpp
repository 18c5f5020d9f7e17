/*
 * Keeps one table of service addresses, built from the defaults on first use and shared by get,
 * set and resetForTest. A change made through set is seen by the next get.
 */
#include "QuorvidAd/worth/AdWorthHosts.h"

#include <map>

#include "SingletonRegistry.h"

namespace ad {

REGISTER_STATIC_STATE_RESET(AdWorthHosts);

namespace {

std::map<AdWorthHost, std::string> defaults() {
    return {
        {AdWorthHost::GeoIp1, "https://geoip-one.example/json"},
        {AdWorthHost::GeoIp2, "https://geoip-two.example/json"},
        {AdWorthHost::GeoIp3, "https://geoip-three.example/text"},
        {AdWorthHost::Ecpm, "https://ecpm.example"},
        {AdWorthHost::Log, "https://adlog.example:8981"},
        {AdWorthHost::SmaatoEcpm, "https://ecpm.example"},
    };
}

std::map<AdWorthHost, std::string>& hosts() {
    static std::map<AdWorthHost, std::string> table = defaults();
    return table;
}

}  // namespace

const std::string& AdWorthHosts::get(AdWorthHost host) {
    // The index operator would add an empty address for an absent host; the defaults list all six
    // enumerators, so a lookup finds its entry.
    return hosts()[host];
}

void AdWorthHosts::set(AdWorthHost host, const std::string& address) {
    hosts()[host] = address;
}

size_t AdWorthHosts::maxReplyBytes(AdWorthHost host) {
    return host == AdWorthHost::Ecpm ? 1024 * 1024 : 64 * 1024;
}

void AdWorthHosts::resetForTest() {
    hosts() = defaults();
}

}  // namespace ad
