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

}  // namespace

const std::string& GatewayAddresses::get(Gateway gateway) {
    return addresses()[gateway];
}

void GatewayAddresses::set(Gateway gateway, const std::string& base) {
    addresses()[gateway] = base;
}

void GatewayAddresses::resetForTest() {
    addresses() = defaults();
}
