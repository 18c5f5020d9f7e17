/*
 * Supplies what the game's gateway requests need, and holds its packing and random helpers. One
 * route table, keyed by act, gives a request its address and its reply limit. A reply's bytes
 * become text in replyText, which inflates the statistics kinds itself and leaves the others to
 * GatewayClient; checkResponeDataStatus then judges such text by its JSON status. A new act needs
 * a table row, and a place in isInflatedKind if its reply comes packed. The random helpers draw on
 * two separate sources, the C library's generator and a state kept in the object.
 */
#include "GameToolNet.h"

#include <zlib.h>

#include <cstdlib>

#include "SingletonRegistry.h"
#include "Tool/QuorvidTool.h"
#include "engine/base/Clock.h"
#include "engine/base/PackedBytes.h"
#include "json11/json11.h"

namespace {

std::unique_ptr<GameToolNet>& instanceSlot() {
    static std::unique_ptr<GameToolNet> instance;
    return instance;
}

// The act number inside a path belongs to its gateway and is not the NET_ACT value: act=114 stands
// under both AdTracking and Statistics. Statistics paths end in an open "data=" parameter, the
// others do not.
const GatewayRoute kRoutes[] = {
    {NET_ACT_GT_STATS, Gateway::Statistics, "/statistics/www/wwwroot/gateway.php?act=109&data="},
    {NET_ACT_S2S_CALL, Gateway::AdTracking, "/adtrack/www/wwwroot/gateway.php?act=114"},
    {NET_ACT_S2S_IGNORE, Gateway::AdTracking, "/adtrack/www/wwwroot/gateway.php?act=112"},
    {NET_ACT_ADSOURCE_LOGS, Gateway::Retention, "/remain/www/wwwroot/gateway.php?act=307"},
    {NET_ACT_GT_USER_DATA, Gateway::Statistics, "/statistics/www/wwwroot/gateway.php?act=113&data="},
    {NET_ACT_GT_PROPS, Gateway::Statistics, "/statistics/www/wwwroot/gateway.php?act=111&data="},
    {NET_ACT_GT_PURCHASE, Gateway::Statistics, "/statistics/www/wwwroot/gateway.php?act=114&data="},
    {NET_ACT_NETWORK_CHECK, Gateway::Statistics, "/statistics/www/wwwroot/gateway.php?act=115&data="},
};

// 26 + 26 + 10 = 62 characters, indexes 0 to 61; randomString's range must change with it.
constexpr const char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// These two bytes open every gzip stream. The size is tested first so a short body is not read
// past its end, and the casts matter where char is signed: 0x8b would compare there as -117.
bool isGzip(const std::vector<char>& body) {
    return body.size() >= 2 && static_cast<unsigned char>(body[0]) == 0x1f &&
           static_cast<unsigned char>(body[1]) == 0x8b;
}

}  // namespace

GameToolNet* GameToolNet::getInstance() {
    auto& slot = instanceSlot();
    if (!slot) {
        slot = std::make_unique<GameToolNet>();
        REGISTER_SINGLETON_RESET(GameToolNet);
    }
    return slot.get();
}

void GameToolNet::resetForTest() {
    instanceSlot().reset();
}

GameToolNet::GameToolNet() {
    // No srand: the launch seeds the C library's generator once.
    const int64_t mix = reinterpret_cast<intptr_t>(this) - engine::Clock::getInstance().unixTimeMillis();
    const uint32_t low = static_cast<uint32_t>(mix < 0 ? -mix : mix);
    _randomState = low % 2147483647u;
    // A state of 0 would stay 0 for ever, since randomIntEx only multiplies it and takes the
    // remainder.
    if (_randomState == 0) _randomState = 1;
}

// An act without a row gives an empty address, and maxReplyBytes gives 0 for it.
std::string GameToolNet::getUrl(int act) const {
    const GatewayRoute* route = findGatewayRoute(kRoutes, act);
    return route ? GatewayAddresses::get(route->gateway) + route->path : std::string();
}

size_t GameToolNet::maxReplyBytes(int act) const {
    const GatewayRoute* route = findGatewayRoute(kRoutes, act);
    return route ? gatewayReplyLimit(route->gateway) : 0;
}

// These are exactly the acts with a Statistics row in kRoutes, so keep the two in step.
bool GameToolNet::isInflatedKind(int act) {
    return act == NET_ACT_GT_STATS || act == NET_ACT_GT_USER_DATA || act == NET_ACT_GT_PROPS ||
           act == NET_ACT_GT_PURCHASE || act == NET_ACT_NETWORK_CHECK;
}

bool GameToolNet::checkResponeDataStatus(int act, const std::string& reply) const {
    // Other acts pass without a look at the reply. For these two {"status":1} passes, while
    // {"status":"1"}, a missing status or broken JSON fails.
    if (act != NET_ACT_GT_STATS && act != NET_ACT_GT_USER_DATA) return true;
    std::string error;
    const json11::Json parsed = json11::Json::parse(reply, error);
    const json11::Json& status = parsed["status"];
    return error.empty() && status.is_number() && status.number_value() == 1;
}

bool GameToolNet::replyText(int act, const std::vector<char>& body, std::string& out) const {
    if (!isInflatedKind(act)) return GatewayClient::replyText(act, body, out);
    // Cleared first, so a body without the gzip mark leaves no text of an earlier reply in out.
    out.clear();
    // Inflated as a whole into a buffer that grows, up to the cap.
    if (!isGzip(body) || !engine::inflateZlibOrGzip(std::string_view(body.data(), body.size()), out, kMaxReplyBytes)) {
        QuorvidTool::AdLog("sendHttp_url:网络发送返回: %s", "(not a gzip reply, or one past the size cap)");
        return false;
    }
    QuorvidTool::AdLog("sendHttp_url:网络发送返回: %s", out.c_str());
    return true;
}

void GameToolNet::logLine(Method, LogCase what, const std::string& detail, long) const {
    // There is no default, so a compiler that checks enum switches can point out a LogCase without
    // a branch.
    switch (what) {
        case LogCase::Sending:
            QuorvidTool::AdLog("sendHttp_url:%s", detail.c_str());
            break;
        case LogCase::Sent:
            QuorvidTool::AdLog("sendHttp_url:网络发送成功: %s", detail.c_str());
            break;
        case LogCase::FormatRetry:
            QuorvidTool::AdLog("sendHttp_url:网络发送失败(自己协议通信数据格式错误)重发");
            break;
        case LogCase::BasicRetry:
            QuorvidTool::AdLog("sendHttp_url:网络发送失败(基本http通信不成功)重发: %s", detail.c_str());
            break;
        case LogCase::FormatFailure:
        case LogCase::BasicFailure:
        case LogCase::NoResponse:
            QuorvidTool::AdLog("sendHttp_url:网络发送失败:%s", detail.c_str());
            break;
    }
}

std::string GameToolNet::encrypt(const std::string& text) {
    // randomString(1) returns exactly one character, so [0] is valid. The characters come from
    // rand(), so this advances the generator randomInt uses.
    return QuorvidTool::scramble(text, [this] { return randomString(1)[0]; });
}

std::string GameToolNet::decrypt(const std::string& text) const {
    return QuorvidTool::unscramble(text);
}

std::vector<char> GameToolNet::zip(const std::string& text) const {
    const std::string packed = gzip(text);
    // Copied by iterators because packed bytes can include zeros, where a C string would end.
    return std::vector<char>(packed.begin(), packed.end());
}

std::string GameToolNet::gzip(const std::string& text) const {
    const std::string packed = engine::deflateGzip(text);
    // Even empty text packs to a gzip header and trailer, so an empty result means failure.
    if (packed.empty()) std::printf("no enough memory!\n");
    return packed;
}

std::string GameToolNet::UnGzip(const std::string& text) const {
    std::string out;
    // A failure returns a new empty string, not whatever out holds by then. The caller cannot tell
    // it from packed empty text.
    if (!engine::inflateZlibOrGzip(text, out, kMaxReplyBytes)) return std::string();
    return out;
}

int GameToolNet::randomInt(int a, int b) const {
    if (b < a) return a;
    // Both ends count: 3 to 7 gives span 5, remainders 0 to 4, results 3 to 7. It is 64 bits wide
    // because the full int range has 4,294,967,296 values.
    const long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(a + rand() % span);
}

int GameToolNet::randomIntEx(int a, int b) {
    // The multiplier and modulus are those of std::minstd_rand; the product needs 64 bits. The
    // state moves on before the range test, so a reversed range uses up a step too.
    _randomState = static_cast<uint32_t>(static_cast<uint64_t>(_randomState) * 48271u % 2147483647u);
    if (b < a) return a;
    const long long span = static_cast<long long>(b) - a + 1;
    return static_cast<int>(a + static_cast<long long>(_randomState) % span);
}

std::string GameToolNet::randomString(int length) const {
    std::string out;
    // A length of 0 or less gives an empty string.
    for (int i = 0; i < length; ++i) out.push_back(kAlphabet[randomInt(0, 61)]);
    return out;
}

// outputLength carries the room in output on entry and the bytes written on return, including the
// part written before a failure.
int gzDecompress(const char* input, size_t inputLength, char* output, size_t& outputLength) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib accept a gzip wrapper alone; a bare zlib
    // stream ends in an error.
    int status = inflateInit2(&stream, 15 + 16);
    if (status != Z_OK) {
        outputLength = 0;
        return status;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input));
    // zlib counts in 32-bit uInt here, so larger sizes are held at the maximum and do not wrap to
    // a small number.
    stream.avail_in = static_cast<uInt>(std::min<size_t>(inputLength, UINT32_MAX));
    stream.next_out = reinterpret_cast<Bytef*>(output);
    stream.avail_out = static_cast<uInt>(std::min<size_t>(outputLength, UINT32_MAX));
    // The whole stream must fit in one call. Success is Z_STREAM_END, not Z_OK; too little room or
    // a cut-off input gives Z_BUF_ERROR.
    status = inflate(&stream, Z_FINISH);
    outputLength = stream.total_out;
    inflateEnd(&stream);
    return status;
}
