#pragma once
// Fixture of the team screens: the app launched to its home page, the request
// client pointed at a loopback server whose replies are scripted per request
// kind (in order, the last one stays; an unscripted kind gets a 404), every
// request recorded by kind, and the end events counted.
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "components/Guild/ChatModule.h"
#include "components/Guild/GuildModule.h"
#include "components/Guild/GuildUI.h"
#include "components/Guild/WebUtils.h"
#include "components/HomeUI/HomePages.h"
#include "components/HomeUI/NavgationBar.h"
#include "components/PromptBox/BustlingUI.h"
#include "components/PromptBox/ToastUI.h"
#include "engine/2d/Label.h"
#include "engine/base/Clock.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/network/HttpClient.h"
#include "homeui/HomeFixture.h"
#include "support/LoopbackServer.h"

struct TeamReply {
    int status = 200;
    std::string body;
};

class TeamScreensFixture : public HomeFixture {
protected:
    static constexpr const char* kMe = "me-01";

    TeamScreensFixture()
        : _server([this](httplib::Server& server) {
              server.Get(".*",
                         [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
          }) {}

    void SetUp() override {
        HomeFixture::SetUp();
        WebUtils::getInstance()->setServerAddress(_server.host());
        WebUtils::getInstance()->setDeviceId(kMe);
        _listener =
            engine::EventListenerCustom::create(WebUtils::kEndEvent, [this](engine::EventCustom* event) {
                ends.push_back(*static_cast<ReqProtoEndEventArg*>(event->getUserData()));
            });
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(_listener, 1);
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        HomeFixture::TearDown();
    }

    // The launch to the home page, its team requests answered.
    void launch() {
        launchToHomePage();
        ASSERT_TRUE(settle());
    }

    // Replies to kind answered in order; the last one stays for later requests.
    void script(int protocol, std::vector<TeamReply> replies) {
        std::lock_guard<std::mutex> lock(_mutex);
        _replies[protocol].assign(replies.begin(), replies.end());
    }
    void scriptData(int protocol, const std::string& dataJson) {
        script(protocol, {{200, "{\"status\":1,\"data\":" + dataJson + "}"}});
    }
    void scriptFailure(int protocol) { script(protocol, {{200, "{\"status\":0,\"errorCode\":9}"}}); }
    // Requests of that kind seen by the server (each attempt counts).
    int sent(int protocol) const {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _seen.find(protocol);
        return it == _seen.end() ? 0 : static_cast<int>(it->second.size());
    }
    // The query of the last request of that kind, key by key.
    std::multimap<std::string, std::string> lastQuery(int protocol) const {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _seen.find(protocol);
        return it == _seen.end() || it->second.empty() ? std::multimap<std::string, std::string>{}
                                                       : it->second.back();
    }
    static std::string get(const std::multimap<std::string, std::string>& query, const std::string& key) {
        const auto it = query.find(key);
        return it == query.end() ? std::string("<missing>") : it->second;
    }
    int endsOf(int protocol) const {
        int n = 0;
        for (const ReqProtoEndEventArg& end : ends) n += end.protocol == protocol;
        return n;
    }
    // Steps frames until every request sent (and what its answers sent) is answered.
    static bool settle() {
        const bool done =
            stepFramesUntil([] { return engine::HttpClient::getInstance()->undeliveredCount() == 0; });
        frame();
        return done;
    }
    // Moves the device clock (and the server time with it) to seconds after the start.
    static void setClock(double secondsAfterStart) {
        engine::Clock::getInstance().setUnixTimeForTest(kMonday + secondsAfterStart);
    }

    // The navigation bar's team button pressed, as the player turns to the team page.
    static void openTeamPage() {
        auto* button = dynamic_cast<engine::Control*>(home()->getNavBar()->getButton(HomePage_Guild));
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }
    static GuildUI* teamPage() {
        HomePages* pages = home() ? home()->getHomePage() : nullptr;
        engine::Node* slot = pages ? pages->getPage(HomePage_Guild) : nullptr;
        if (!slot) return nullptr;
        for (engine::Node* child : slot->getChildren())
            if (auto* page = dynamic_cast<GuildUI*>(child)) return page;
        return nullptr;
    }
    static std::string toastText() {
        QCoreLayer* screen = ToastUI::getInstance()->getScreen();
        auto* label = screen ? screen->getCcbVarByName<engine::Label>("lbl") : nullptr;
        return label ? label->getString() : "";
    }
    static std::string text(QCoreLayer* screen, const char* name) {
        auto* label = screen ? screen->getCcbVarByName<engine::Label>(name) : nullptr;
        return label ? label->getString() : "<none>";
    }
    static bool visible(QCoreLayer* screen, const char* name) {
        engine::Node* node = screen ? screen->getCcbVarByName<engine::Node>(name) : nullptr;
        return node && node->isVisible();
    }
    static void press(QCoreLayer* screen, const char* button) {
        auto* control = screen ? screen->getCcbVarByName<engine::Control>(button) : nullptr;
        ASSERT_NE(control, nullptr) << button;
        control->sendActionsForControlEvents(engine::Control::EventType::TOUCH_UP_INSIDE);
    }

    // A team record as the service sends it: every value a string.
    static std::string teamJson(const std::string& id, const std::string& admin, const std::string& members,
                                const std::string& extra = "") {
        return "{\"guild_id\":\"" + id + "\",\"guild_name\":\"Team " + id +
               "\",\"guild_icon\":\"4\",\"guild_admin\":\"" + admin +
               "\",\"guild_member_max\":\"50\",\"guild_member_list\":\"" + members + "\"" + extra + "}";
    }
    static std::string memberJson(const std::string& id, const std::string& name, int maxLevel) {
        return "{\"device_id\":\"" + id + "\",\"name\":\"" + name +
               "\",\"gender\":\"2\",\"user_icon\":\"3\",\"max_level\":\"" + std::to_string(maxLevel) +
               "\",\"helplive_times\":\"1\"}";
    }
    // count ids "m0;m1;..." (the player's own id first when withMe).
    static std::string ids(int count, bool withMe = false) {
        std::string list = withMe ? std::string(kMe) : "";
        for (int i = withMe ? 1 : 0; i < count; ++i)
            list += (list.empty() ? "" : ";") + ("m" + std::to_string(i));
        return list;
    }

    std::vector<ReqProtoEndEventArg> ends;

private:
    void answer(const httplib::Request& req, httplib::Response& res) {
        TeamReply reply{404, ""};
        {
            std::lock_guard<std::mutex> lock(_mutex);
            const int protocol = std::atoi(req.get_param_value("proto").c_str());
            std::multimap<std::string, std::string> query;
            for (const auto& [key, value] : req.params) query.emplace(key, value);
            _seen[protocol].push_back(query);
            auto& queue = _replies[protocol];
            if (!queue.empty()) {
                reply = queue.front();
                if (queue.size() > 1) queue.pop_front();
            }
        }
        res.status = reply.status;
        res.set_content(reply.body, "application/json");
    }

    mutable std::mutex _mutex;
    std::map<int, std::deque<TeamReply>> _replies;
    std::map<int, std::vector<std::multimap<std::string, std::string>>> _seen;
    engine::EventListenerCustom* _listener = nullptr;
    LoopbackServer _server;
};
