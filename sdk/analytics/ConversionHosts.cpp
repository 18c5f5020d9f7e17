/*
 * Keeps one process-wide table of base addresses that starts from the defaults, is overwritten one
 * host at a time and is put back whole for tests.
 */
#include "sdk/analytics/ConversionHosts.h"

#include <map>

#include "SingletonRegistry.h"

REGISTER_STATIC_STATE_RESET(ConversionHosts);

namespace {

std::map<ConversionHost, std::string> defaults() {
    return {
        {ConversionHost::AppConversion, "https://appconversion.example"},
        {ConversionHost::TimeAndIp, "https://timeip.example"},
        {ConversionHost::UnityConversion, "https://unityconversion.example"},
    };
}

std::map<ConversionHost, std::string>& hosts() {
    static std::map<ConversionHost, std::string> table = defaults();
    return table;
}

}  // namespace

const std::string& ConversionHosts::get(ConversionHost host) {
    // The reference points into the table, so copy the text if it must outlast a later set or
    // reset.
    return hosts()[host];
}

void ConversionHosts::set(ConversionHost host, const std::string& base) {
    hosts()[host] = base;
}

void ConversionHosts::resetForTest() {
    hosts() = defaults();
}
