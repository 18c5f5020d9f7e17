#pragma once
// Fixture of the team, profile and rank tests: a fresh game folder, the
// request client pointed at a loopback server whose replies are scripted in
// order (the last one stays; unscripted requests get a 404), every request
// recorded with its query, the device clock frozen, and the end events counted.
#include <chrono>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "components/Guild/WebUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "support/GameTestFixture.h"
#include "support/LoopbackServer.h"

struct SocialReply {
    int status = 200;
    std::string body;
    int delayMs = 0;
};

struct SocialRequest {
    std::string path;
    std::multimap<std::string, std::string> query;  // decoded by the server
    std::string target;                             // as it came on the wire
    std::string get(const std::string& key) const {
        auto it = query.find(key);
        return it == query.end() ? std::string("<missing>") : it->second;
    }
};

class SocialServerFixture : public GameTestFixture {
protected:
    // 2026-01-01 00:00:00 UTC.
    static constexpr long kStartTime = 1767225600;

    explicit SocialServerFixture(std::string room)
        : GameTestFixture(std::move(room)), _server([this](httplib::Server& server) {
              server.Get(".*",
                         [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
          }) {}

    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Clock::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(kStartTime);
        WebUtils::getInstance()->setServerAddress(_server.host());
        WebUtils::getInstance()->setDeviceId("me-01");
        _listener =
            engine::EventListenerCustom::create(WebUtils::kEndEvent, [this](engine::EventCustom* event) {
                ends.push_back(*static_cast<ReqProtoEndEventArg*>(event->getUserData()));
            });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_listener,
                                                                                                 1);
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        GameTestFixture::TearDown();
    }

    // Replies answered in order; the last one stays for later requests.
    void script(std::vector<SocialReply> replies) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies.assign(replies.begin(), replies.end());
    }
    void scriptData(const std::string& dataJson) {
        script({{200, "{\"status\":1,\"data\":" + dataJson + "}"}});
    }
    std::vector<SocialRequest> seen() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return _seen;
    }
    // Steps frames until every request sent (and what its answers sent) is answered.
    static bool settle() {
        return stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
    }

    std::vector<ReqProtoEndEventArg> ends;

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        SocialReply reply{404, "", 0};
        {
            std::lock_guard<std::mutex> lock(_mutex);
            SocialRequest seenRequest{req.path, {}, req.target};
            for (const auto& [key, value] : req.params) seenRequest.query.emplace(key, value);
            _seen.push_back(seenRequest);
            if (!_replies.empty()) {
                reply = _replies.front();
                if (_replies.size() > 1) _replies.pop_front();
            }
        }
        if (reply.delayMs) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delayMs));
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    }

    mutable std::mutex _mutex;
    std::deque<SocialReply> _replies;
    std::vector<SocialRequest> _seen;
    engine::EventListenerCustom* _listener = nullptr;
    LoopbackServer _server;
};
