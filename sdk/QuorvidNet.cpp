/*
 * Supplies the parts of a gateway request that depend on its kind: the URL, the largest reply
 * accepted, the test a reply must pass and the log wording. Sending, delays and retries are
 * inherited from GatewayClient, which the header's send methods call with GET or POST. One route
 * table serves both the URL and the size limit, and the class adds no data members of its own.
 */
#include "QuorvidNet.h"

#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "json11/json11.h"

namespace {

std::unique_ptr<QuorvidNet>& instanceSlot() {
    static std::unique_ptr<QuorvidNet> instance;
    return instance;
}

// The kind is the key, not the act number in the path: showing and clicking a house ad are
// separate kinds with the same act=105 path. Paths ending in "data=", "data=[" or "?" are prefixes
// that the request's text has to continue, and the "[" is not closed here. A kind without a row
// has no URL.
const GatewayRoute kRoutes[] = {
    {NET_ACT_HOUSE_AD_LIST, Gateway::Push, "/newPush/www/wwwroot/gateway.php?act=106&data="},
    {NET_ACT_HOUSE_AD_SHOW, Gateway::Push, "/newPush/www/wwwroot/gateway.php?act=105&data="},
    {NET_ACT_HOUSE_AD_CLICK, Gateway::Push, "/newPush/www/wwwroot/gateway.php?act=105&data="},
    {NET_ACT_HOUSE_AD_TRACK, Gateway::AdTracking, "/adtrack/www/wwwroot/push/tracking.php?"},
    {NET_ACT_USER_INFO, Gateway::Other, "/other/www/wwwroot/gateway.php?act=501&data="},
    {NET_ACT_GAME_OUT_INFO, Gateway::Other, "/other/www/wwwroot/gateway.php?act=502&data="},
    {NET_ACT_PLAY_LEVEL_INFO, Gateway::Other, "/other/www/wwwroot/gateway.php?act=503&data="},
    {NET_ACT_AD_CONFIG, Gateway::AdsAccount, "/adsaccount/www/gateway.php?act=105&data="},
    {NET_ACT_AD_POS_SHOW, Gateway::Other, "/other/www/wwwroot/testAdPos.php?"},
    {NET_ACT_AD_POS_DAY, Gateway::Other, "/other/www/wwwroot/testAdPosDay.php?"},
    {NET_ACT_LEVEL_STATS_GET, Gateway::LevelStatistics,
     "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php?act=203&data=["},
    {NET_ACT_LEVEL_STATS, Gateway::LevelStatistics, "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php"},
    {NET_ACT_REPLAY, Gateway::LevelStatistics, "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php"},
    {NET_ACT_AD_VIP_USER, Gateway::Other, "/other/www/wwwroot/gateway.php?act=301&data="},
    {NET_ACT_RETAIN_TIME, Gateway::Retention, "/remain/www/wwwroot/gateway.php?act=303&data=1&test=1"},
    {NET_ACT_RETAIN_DAILY, Gateway::Retention, "/remain/www/wwwroot/gateway.php?act=305&data=["},
    {NET_ACT_RETAIN_QUERY, Gateway::Retention, "/remain/www/wwwroot/gateway.php?act=304&data="},
    {NET_ACT_RETAIN_SEND, Gateway::Retention, "/remain/www/wwwroot/gateway.php"},
};

}  // namespace

QuorvidNet* QuorvidNet::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<QuorvidNet>();
        REGISTER_SINGLETON_RESET(QuorvidNet);
    }
    return slot.get();
}

void QuorvidNet::resetForTest() {
    instanceSlot().reset();
}

// For example, NET_ACT_USER_INFO gives the address of Gateway::Other followed by
// "/other/www/wwwroot/gateway.php?act=501&data=". An unknown kind gives an empty string. The
// address is asked for on each call and not kept here.
std::string QuorvidNet::getUrl(int act) const {
    const GatewayRoute* route = findGatewayRoute(kRoutes, act);
    return route ? GatewayAddresses::get(route->gateway) + route->path : std::string();
}

// The limit goes with the gateway, so kinds that share a gateway share it. An unknown kind gets 0.
size_t QuorvidNet::maxReplyBytes(int act) const {
    const GatewayRoute* route = findGatewayRoute(kRoutes, act);
    return route ? gatewayReplyLimit(route->gateway) : 0;
}

// For the listed kinds {"status": 1} passes, while {"status": 0}, {"status": "1"}, a missing
// status and text that does not parse all fail. A reply that is not an object is harmless, since
// json11 then yields a null value for the key, which is not a number.
bool QuorvidNet::checkResponeDataStatus(int act, const std::string& body) const {
    switch (act) {
        case NET_ACT_HOUSE_AD_LIST:
        case NET_ACT_HOUSE_AD_SHOW:
        case NET_ACT_HOUSE_AD_CLICK:
        case NET_ACT_HOUSE_AD_TRACK:
        case NET_ACT_RETAIN_QUERY: {
            std::string error;
            const json11::Json reply = json11::Json::parse(body, error);
            const json11::Json& status = reply["status"];
            return error.empty() && status.is_number() && status.number_value() == 1;
        }
        // Other kinds accept whatever body arrived, even an empty one. A new kind whose reply
        // carries a status must be added to the cases above to have it checked.
        default:
            return true;
    }
}

// Only the basic retry line prints code, and the two retry lines and the success line leave detail
// out. The detail is passed as a %s argument, so percent escapes in a URL are not taken for format
// directives.
void QuorvidNet::logLine(Method method, LogCase what, const std::string& detail, long code) const {
    const char* channel = method == Method::GET ? "sendHttp_url" : "sendHttp_post";
    switch (what) {
        case LogCase::Sending:
            QuorvidTool::AdLog("%s:%s", channel, detail.c_str());
            break;
        case LogCase::Sent:
            QuorvidTool::AdLog("%s:网络发送成功", channel);
            break;
        case LogCase::FormatRetry:
            QuorvidTool::AdLog("%s:网络发送失败(自己协议通信数据格式错误)重发", channel);
            break;
        case LogCase::FormatFailure:
            QuorvidTool::AdLog("%s:网络发送失败(自己协议通信数据格式错误):%s", channel, detail.c_str());
            break;
        case LogCase::BasicRetry:
            QuorvidTool::AdLog("%s:网络发送失败(基本http通信不成功)重发:%ld", channel, code);
            break;
        // Both cases write the same line, so only detail can tell them apart in the log.
        case LogCase::BasicFailure:
        case LogCase::NoResponse:
            QuorvidTool::AdLog("%s:网络发送失败(基本http通信不成功):%s", channel, detail.c_str());
            break;
    }
}

std::string QuorvidNet::randomKeyCharacters() {
    return QuorvidTool::getInstance()->randomString(5);
}
