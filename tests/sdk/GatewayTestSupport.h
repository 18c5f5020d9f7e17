#pragma once
// A scripted gateway for the SDK's HTTP clients: one loopback server behind
// every gateway address, answering each request with the next scripted reply
// (status, body, delay) and recording what came in.
#include <algorithm>
#include <chrono>
#include <iterator>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "NetAct.h"
#include "SdkTestSupport.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackServer.h"

struct ScriptedReply {
    int status = 200;
    std::string body = "{\"status\":1}";
    int delayMs = 0;
    const char* type = "application/json";
    const char* encoding = nullptr;  // a Content-Encoding label, none by default
};

struct ReceivedRequest {
    std::string method, target, body;
};

class ScriptedGateway {
public:
    static constexpr Gateway kAll[] = {Gateway::Push,           Gateway::AdTracking, Gateway::Other,
                                       Gateway::AdsAccount,     Gateway::LevelStatistics,
                                       Gateway::Retention,      Gateway::Statistics};

    // The gateways named are this server; the others a closed port, so their
    // requests take none of the scripted replies.
    explicit ScriptedGateway(std::vector<Gateway> backed = {std::begin(kAll), std::end(kAll)})
        : _backed(std::move(backed)), _server([this](httplib::Server& server) {
              auto handle = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
              server.Get(".*", handle);
              server.Post(".*", handle);
          }) {
        pointAddresses();
    }
    // The gateway addresses (again after a reset of the SDK's state).
    void pointAddresses() const {
        for (Gateway g : kAll) {
            const bool backed = std::find(_backed.begin(), _backed.end(), g) != _backed.end();
            GatewayAddresses::set(g, backed ? _server.host() : "http://127.0.0.1:9");
        }
    }
    ~ScriptedGateway() { GatewayAddresses::resetForTest(); }

    void script(std::vector<ScriptedReply> replies) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies.assign(replies.begin(), replies.end());
    }
    std::vector<ReceivedRequest> received() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _received;
    }
    size_t hits() const { return received().size(); }
    const LoopbackServer& server() const { return _server; }

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        ScriptedReply reply;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _received.push_back({req.method, req.target, req.body});
            if (!_replies.empty()) {
                reply = _replies.front();
                _replies.pop_front();
            }
        }
        if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        res.status = reply.status;
        res.set_content(reply.body, reply.type);
        if (reply.encoding) res.set_header("Content-Encoding", reply.encoding);
    }

    std::vector<Gateway> _backed;
    mutable std::mutex _mutex;
    std::deque<ScriptedReply> _replies;
    std::vector<ReceivedRequest> _received;
    LoopbackServer _server;
};

// Every callback's answers, to show each is answered exactly once.
struct Answers {
    std::vector<std::string> texts;
    std::function<void(const std::string&)> callback() {
        return [this](const std::string& text) { texts.push_back(text); };
    }
};

// Steps frames until every request sent has been answered.
inline bool waitForReplies() {
    return stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
}

// Whether some captured line ends with tail (a log line's last field).
inline bool hasLineEndingWith(const engine::LogCapture& log, const std::string& tail) {
    return std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& line) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    });
}

inline void stepSeconds(float seconds) {
    engine::Director::getInstance()->stepFrame(seconds);
}
