#pragma once
// The request kinds of the SDK's two gateway clients. Each selects a gateway,
// a path with its query prefix and a method; QuorvidNet maps the ones of its
// table, GameToolNet the statistics and attribution kinds.
#include <cstddef>
#include <string>

enum NET_ACT {
    NET_ACT_HOUSE_AD_LIST = 0,
    NET_ACT_HOUSE_AD_SHOW = 1,
    NET_ACT_HOUSE_AD_CLICK = 2,
    NET_ACT_HOUSE_AD_TRACK = 3,
    NET_ACT_USER_INFO = 4,
    NET_ACT_GAME_OUT_INFO = 5,
    NET_ACT_PLAY_LEVEL_INFO = 6,
    NET_ACT_AD_CONFIG = 7,
    NET_ACT_AD_POS_SHOW = 8,
    NET_ACT_AD_POS_DAY = 9,
    NET_ACT_LEVEL_STATS_GET = 10,
    NET_ACT_LEVEL_STATS = 11,
    NET_ACT_REPLAY = 12,
    NET_ACT_GT_STATS = 13,
    NET_ACT_AD_VIP_USER = 14,
    NET_ACT_S2S_CALL = 15,
    NET_ACT_S2S_IGNORE = 16,
    NET_ACT_ADSOURCE_LOGS = 17,
    NET_ACT_GT_USER_DATA = 18,
    NET_ACT_GT_PROPS = 19,
    NET_ACT_GT_PURCHASE = 20,
    NET_ACT_RETAIN_TIME = 21,
    NET_ACT_RETAIN_DAILY = 22,
    NET_ACT_RETAIN_QUERY = 23,
    NET_ACT_RETAIN_SEND = 24,
    NET_ACT_NETWORK_CHECK = 26,
};

// The makers' gateways; each is a base address (scheme and host) setting.
enum class Gateway { Push, AdTracking, Other, AdsAccount, LevelStatistics, Retention, Statistics };

// The base addresses both clients read. https by default; tests and builds
// point them elsewhere.
class GatewayAddresses {
public:
    static const std::string& get(Gateway gateway);
    static void set(Gateway gateway, const std::string& base);
    static void resetForTest();
};

// The largest reply body of each gateway's requests, in bytes, from one table
// (NetAct.cpp); a longer reply fails in the transfer, with no body kept.
size_t gatewayReplyLimit(Gateway gateway);

// One request kind of a client's table: its gateway and its path.
struct GatewayRoute {
    int act;
    Gateway gateway;
    const char* path;
};

// The kind's route in the table; none for a kind the table does not map.
template <size_t N>
const GatewayRoute* findGatewayRoute(const GatewayRoute (&routes)[N], int act) {
    for (const GatewayRoute& route : routes)
        if (route.act == act) return &route;
    return nullptr;
}
