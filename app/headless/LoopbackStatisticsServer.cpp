/*
 * Takes level-statistics posts on the listener's side and hands their replays to the runner's
 * thread. A post is cut out of its form body and parsed, then either counted or unpacked and
 * appended to a list, whose index is the replay's number. The list, the counter and the unpacker
 * are used under one mutex. A caller waits for the list to grow, then reads a replay back through
 * the server's own GET route.
 */
#include "LoopbackStatisticsServer.h"

#include <chrono>

#include "UrlEncodeHelper.h"
#include "json11/json11.h"

namespace {

const char kGatewayPath[] = "/gildrest/selfpush/gameframe/www/wwwroot/gateway.php";

// The JSON between "act=NNN&data=[" and "]&test=1" of a posted body; the act in act.
json11::Json postedRecord(const std::string& body, std::string& act) {
    const std::string dataMark = "&data=[";
    const std::string tail = "]&test=1";
    const size_t data = body.find(dataMark);
    // The size test comes before the tail compare, whose start would wrap below zero on a short
    // body. For "act=203&data=[%7B%7D]&test=1", data is 7, act "203", and the six characters from
    // 14 are decoded.
    if (body.compare(0, 4, "act=") != 0 || data == std::string::npos ||
        body.size() < data + dataMark.size() + tail.size() ||
        body.compare(body.size() - tail.size(), tail.size(), tail) != 0)
        return json11::Json();
    act = body.substr(4, data - 4);
    const size_t from = data + dataMark.size();
    std::string error;
    return json11::Json::parse(UrlEncodeHelper::url_decode(body.substr(from, body.size() - tail.size() - from)),
                               error);
}

}  // namespace

LoopbackStatisticsServer::LoopbackStatisticsServer() {
    _server.Post(kGatewayPath,
                 [this](const httplib::Request& req, httplib::Response& res) { answerGateway(req, res); });
    // Nine digits at most keep stoul in range.
    _server.Get(R"(/replays/(\d{1,9}))", [this](const httplib::Request& req, httplib::Response& res) {
        const size_t number = std::stoul(req.matches[1]);
        std::lock_guard<std::mutex> lock(_mutex);
        if (number >= _replays.size()) {
            res.status = 404;
            return;
        }
        res.set_content(_replays[number], "text/plain");
    });
    _port = _server.bind_to_any_port("127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

LoopbackStatisticsServer::~LoopbackStatisticsServer() {
    _server.stop();
    _thread.join();
}

void LoopbackStatisticsServer::answerGateway(const httplib::Request& req, httplib::Response& res) {
    std::string act;
    const json11::Json record = postedRecord(req.body, act);
    // A malformed body or failed parse gives a null Json, so it ends here too.
    if (!record.is_object() || (act != "203" && act != "301")) {
        res.status = 400;
        res.set_content("{\"status\": 0}", "application/json");
        return;
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (act == "203") {
            ++_levelRecords;
        } else {
            const std::string& packed = record["r"].string_value();
            // An empty record still takes a slot, so numbers keep following upload order.
            _replays.push_back(packed.empty() ? std::string() : _unpacker.decompress(packed));
        }
    }
    _landed.notify_all();
    res.set_content("{\"status\": 1}", "application/json");
}

bool LoopbackStatisticsServer::waitForReplays(size_t count, int seconds) {
    std::unique_lock<std::mutex> lock(_mutex);
    // The predicate is rechecked on each wake, as level records notify too; a timeout returns
    // false.
    return _landed.wait_for(lock, std::chrono::seconds(seconds), [&] { return _replays.size() >= count; });
}

size_t LoopbackStatisticsServer::replays() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _replays.size();
}

size_t LoopbackStatisticsServer::levelRecords() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _levelRecords;
}

bool LoopbackStatisticsServer::fetchReplay(size_t number, std::string& record) const {
    // The mutex must not be held here: the GET handler locks it on another thread.
    httplib::Client client("127.0.0.1", _port);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    const httplib::Result result = client.Get(kReplayPath + std::to_string(number));
    if (!result || result->status != 200) return false;
    record = result->body;
    return true;
}
