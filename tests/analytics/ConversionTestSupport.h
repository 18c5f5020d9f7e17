#pragma once
// A fresh install for the conversion and attribution tests: the analytics
// fixture plus one loopback server behind every outside host and gateway,
// answering each path with its own scripted replies (unscripted paths get a
// 404) and recording every request; the engine clock steps.
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "AnalyticsTestSupport.h"
#include "NetAct.h"
#include "engine/base/Director.h"
#include "engine/network/HttpClient.h"
#include "sdk/analytics/ConversionHosts.h"
#include "support/LoopbackServer.h"

struct PathReply {
    int status = 200;
    std::string body;
    int delayMs = 0;
};

struct SeenRequest {
    std::string method, path, target, body;
};

class PathScriptedServer {
public:
    PathScriptedServer()
        : _server([this](httplib::Server& server) {
              auto handle = [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); };
              server.Get(".*", handle);
              server.Post(".*", handle);
          }) {}

    // Every outside host and gateway address to this server.
    void pointAll() const {
        for (Gateway g : {Gateway::Push, Gateway::AdTracking, Gateway::Other, Gateway::AdsAccount,
                          Gateway::LevelStatistics, Gateway::Retention, Gateway::Statistics})
            GatewayAddresses::set(g, _server.host());
        for (ConversionHost h :
             {ConversionHost::AppConversion, ConversionHost::TimeAndIp, ConversionHost::UnityConversion})
            ConversionHosts::set(h, _server.host());
    }
    // Replies for a path, answered in order; the last one stays for later requests.
    void script(const std::string& path, std::vector<PathReply> replies) {
        std::lock_guard<std::mutex> lock(_mutex);
        _scripts[path].assign(replies.begin(), replies.end());
    }
    std::vector<SeenRequest> seen() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _seen;
    }
    std::vector<SeenRequest> seenAt(const std::string& path) const {
        std::vector<SeenRequest> out;
        for (const SeenRequest& r : seen())
            if (r.path == path) out.push_back(r);
        return out;
    }
    void clearSeen() {
        std::lock_guard<std::mutex> lock(_mutex);
        _seen.clear();
    }
    std::string host() const { return _server.host(); }

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        PathReply reply{404, "", 0};
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _seen.push_back({req.method, req.path, req.target, req.body});
            auto it = _scripts.find(req.path);
            if (it != _scripts.end() && !it->second.empty()) {
                reply = it->second.front();
                if (it->second.size() > 1) it->second.pop_front();
            }
        }
        if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    }

    mutable std::mutex _mutex;
    std::map<std::string, std::deque<PathReply>> _scripts;
    std::vector<SeenRequest> _seen;
    LoopbackServer _server;
};

class ConversionFixture : public AnalyticsFixture {
protected:
    void SetUp() override {
        AnalyticsFixture::SetUp();
        server.pointAll();
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        engine::Director::resetForTest();
        AnalyticsFixture::TearDown();
        GatewayAddresses::resetForTest();
        ConversionHosts::resetForTest();
    }
    // Steps frames until every request sent has been answered (and what those
    // answers sent in turn).
    static bool settle() {
        return stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
    }
    // A new run on the same install, its hosts pointed at the server again.
    void restart() {
        relaunch();
        server.pointAll();
    }
    static void step(float seconds) { engine::Director::getInstance()->stepFrame(seconds); }
    static void setIdfa(const std::string& id) {
        engine::UserDefault::getInstance()->setStringForKey("adsource_idfa_real", id);
    }

    PathScriptedServer server;
};
