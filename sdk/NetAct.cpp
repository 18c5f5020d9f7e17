#include "NetAct.h"

#include <map>

#include "SingletonRegistry.h"

// The addresses are static: registered at load, before any use.
REGISTER_STATIC_STATE_RESET(GatewayAddresses);

namespace {

std::map<Gateway, std::string> defaults() {
    return {
        {Gateway::Push, "https://push.quorvid.example"},
        {Gateway::AdTracking, "https://adtrack.quorvid.example"},
        {Gateway::Other, "https://other.quorvid.example"},
        {Gateway::AdsAccount, "https://adsaccount.quorvid.example"},
        {Gateway::LevelStatistics, "https://levelstats.quorvid.example"},
        {Gateway::Retention, "https://remain.quorvid.example"},
        {Gateway::Statistics, "https://statistics.quorvid.example"},
    };
}

std::map<Gateway, std::string>& addresses() {
    static std::map<Gateway, std::string> table = defaults();
    return table;
}

struct ReplyLimit {
    Gateway gateway;
    size_t bytes;
};

// What each gateway's replies need: acknowledgements and small documents take
// 256 KiB (their readers refuse more than 64 KiB themselves); the house-ad list
// and the level statistics 1 MiB; the ad configuration and the statistics
// kinds' compressed replies 4 MiB.
constexpr ReplyLimit kReplyLimits[] = {
    {Gateway::Push, 1024 * 1024},
    {Gateway::AdTracking, 256 * 1024},
    {Gateway::Other, 256 * 1024},
    {Gateway::AdsAccount, 4 * 1024 * 1024},
    {Gateway::LevelStatistics, 1024 * 1024},
    {Gateway::Retention, 256 * 1024},
    {Gateway::Statistics, 4 * 1024 * 1024},
};

}  // namespace

size_t gatewayReplyLimit(Gateway gateway) {
    for (const ReplyLimit& limit : kReplyLimits)
        if (limit.gateway == gateway) return limit.bytes;
    return 256 * 1024;
}

const std::string& GatewayAddresses::get(Gateway gateway) {
    return addresses()[gateway];
}

void GatewayAddresses::set(Gateway gateway, const std::string& base) {
    addresses()[gateway] = base;
}

void GatewayAddresses::resetForTest() {
    addresses() = defaults();
}
