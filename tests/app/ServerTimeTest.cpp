// Server time against a scripted time service on loopback: the first tick's
// request, retries 5 s apart, clock jumps, replies older than the saved
// maximum, the debug switches; and the date helpers as tables.
#include <gtest/gtest.h>

#include <deque>
#include <mutex>

#include "AppTestSupport.h"
#include "CoreFunc.h"
#include "ProtoCommon.pb.h"
#include "TimeModule.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

// Mon 2026-12-28 10:00:00 UTC.
constexpr int64_t kMonday = 1798452000;

// The time service: answers from a queue, each once; then the last one again.
class ScriptedTimeService {
public:
    struct Answer {
        int status;
        std::string body;
    };
    void answer(int status, const std::string& body) {
        std::lock_guard<std::mutex> lock(_mutex);
        _answers.push_back({status, body});
    }
    void answerTime(int64_t seconds) {
        answer(200, "{\"status\": 1, \"data\": " + std::to_string(seconds) + "}");
    }
    int requests() {
        std::lock_guard<std::mutex> lock(_mutex);
        return static_cast<int>(_targets.size());
    }
    std::string lastTarget() {
        std::lock_guard<std::mutex> lock(_mutex);
        return _targets.empty() ? std::string() : _targets.back();
    }
    std::string host() const { return _server.host(); }

private:
    void routes(httplib::Server& http) {
        http.Get(
            "/remain/www/wwwroot/gateway.php", [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard<std::mutex> lock(_mutex);
                std::string target = req.path + "?";
                for (const char* key : {"act", "data", "test"})
                    target += std::string(key) + "=" + req.get_param_value(key) + (key[0] == 't' ? "" : "&");
                _targets.push_back(target);
                if (!_answers.empty()) {
                    _last = _answers.front();
                    _answers.pop_front();
                }
                const Answer a = _last;
                res.status = a.status;
                res.set_content(a.body, "text/html");
            });
    }
    std::mutex _mutex;
    std::deque<Answer> _answers;
    Answer _last{500, ""};
    std::vector<std::string> _targets;
    LoopbackServer _server{[this](httplib::Server& http) { routes(http); }};
};

class ServerTimeTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        setenv("TZ", "UTC", 1);
        tzset();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(kMonday));
        time()->setTimeServerHost(service.host());
        engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
            TimeModule::kStatusChangedEvent, [this](engine::EventCustom*) { ++announcements; });
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        engine::Director::resetForTest();
        AppTestFixture::TearDown();
    }
    static TimeModule* time() { return TimeModule::getInstance(); }
    static int64_t device() { return engine::Clock::getInstance().unixTimeSeconds(); }
    // One second of frames (the device clock follows), then the tick.
    static void second() {
        for (int i = 0; i < 60; ++i) engine::Director::getInstance()->stepFrame(1.f / 60.f);
        time()->timeTick(1.f);
    }
    static void seconds(int n) {
        for (int i = 0; i < n; ++i) second();
    }
    // Request n has arrived and its reply has been taken in. The wait steps
    // frames of no time, so the device clock stands still meanwhile.
    bool answered(int n) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (service.requests() < n) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::getInstance()->stepFrame(0.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // The reply crosses from the HTTP worker to the engine thread.
        while (engine::HttpClient::getInstance()->undeliveredCount() > 0) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            engine::Director::getInstance()->stepFrame(0.f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    static ProtoCommon::TimeModuleData saved() {
        ProtoCommon::TimeModuleData data;
        CoreFunc::protobufLoad(TimeModule::kSaveFileName, data);
        return data;
    }

    ScriptedTimeService service;
    int announcements = 0;
};

TEST_F(ServerTimeTest, FirstTickAsksAndAGoodReplyCorrectsTheTime) {
    // Before any reply: the device clock, not confirmed; the zone recorded once.
    EXPECT_FALSE(time()->isServerTimeOK());
    EXPECT_EQ(time()->getServerTime(), device());
    EXPECT_TRUE(saved().gmtoffsetsaved());
    EXPECT_EQ(saved().gmtoffset(), 0);

    service.answerTime(kMonday + 1000);
    time()->timeTick(0.f);  // the first tick: a jump from 0, and the countdown is due
    EXPECT_FALSE(time()->isServerTimeOK());
    EXPECT_EQ(announcements, 1);
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(service.lastTarget(), "/remain/www/wwwroot/gateway.php?act=302&data=1&test=1");
    EXPECT_TRUE(time()->isServerTimeOK());
    EXPECT_EQ(announcements, 2);
    EXPECT_EQ(time()->getServerTime() - device(), 1000);
    EXPECT_EQ(saved().maxservertime(), kMonday + 1000);

    // Then every 360 s.
    seconds(358);
    EXPECT_EQ(service.requests(), 1);
    seconds(2);
    EXPECT_TRUE(answered(2));
}

TEST_F(ServerTimeTest, FailedRepliesAreRetriedThreeTimesFiveSecondsApart) {
    struct Case {
        const char* what;
        int status;
        const char* body;
    };
    const Case cases[] = {
        {"server error", 500, "{\"status\": 1, \"data\": 5}"},
        {"not JSON", 200, "<html>"},
        {"status 0", 200, "{\"status\": 0, \"data\": 1798453000}"},
        {"status 1 without data", 200, "{\"status\": 1}"},
        {"status 1, data not a number", 200, "{\"status\": 1, \"data\": \"1798453000\"}"},
        {"status 1, data not whole", 200, "{\"status\": 1, \"data\": 1798453000.5}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = service.requests();
        service.answer(c.status, c.body);
        service.answerTime(kMonday + 7200);
        time()->requestServerTimeimmediately(true);
        seconds(3);
        ASSERT_TRUE(answered(before + 1));
        EXPECT_FALSE(time()->isServerTimeOK());
        seconds(4);
        EXPECT_EQ(service.requests(), before + 1);
        seconds(2);
        ASSERT_TRUE(answered(before + 2));
        EXPECT_TRUE(time()->isServerTimeOK());
    }

    // Four failures in a row: then nothing until the countdown or a jump.
    const int before = service.requests();
    service.answer(503, "");
    time()->requestServerTimeimmediately(true);
    seconds(3);
    for (int attempt = 1; attempt <= 4; ++attempt) {
        ASSERT_TRUE(answered(before + attempt));
        seconds(6);
    }
    seconds(60);
    EXPECT_EQ(service.requests(), before + 4);
    EXPECT_FALSE(time()->isServerTimeOK());
}

TEST_F(ServerTimeTest, DeviceClockJumpsAndRepliesOlderThanTheSavedMaximum) {
    service.answerTime(kMonday + 1000);
    time()->timeTick(0.f);
    ASSERT_TRUE(answered(1));
    ASSERT_TRUE(time()->isServerTimeOK());

    // 100 s forward is no jump: server time runs 100 s ahead until the next reply.
    const int64_t server = time()->getServerTime();
    engine::Clock::getInstance().advanceWallTime(100);
    second();
    EXPECT_TRUE(time()->isServerTimeOK());
    EXPECT_NEAR(static_cast<double>(time()->getServerTime() - server), 100.5, 0.5);  // 100 s and one tick

    // A day back: not OK at once, announced, asked within 3 s; the reply restores it.
    const int announced = announcements;
    const int64_t trueNow = time()->getServerTime();
    service.answerTime(trueNow);
    engine::Clock::getInstance().advanceWallTime(-86400);
    time()->timeTick(1.f);
    EXPECT_FALSE(time()->isServerTimeOK());
    EXPECT_EQ(announcements, announced + 1);
    seconds(3);
    ASSERT_TRUE(answered(2));
    EXPECT_TRUE(time()->isServerTimeOK());
    EXPECT_NEAR(static_cast<double>(time()->getServerTime()), static_cast<double>(trueNow), 5.0);

    // A reply older than the saved maximum: the time continues from the larger of
    // that maximum and the previous base, counted from the reply.
    const int64_t maximum = saved().maxservertime();
    ASSERT_EQ(maximum, trueNow);
    time()->onServerTime(trueNow - 5000);
    EXPECT_EQ(time()->getServerTime(), maximum);
    seconds(200);
    time()->onServerTime(trueNow - 5000);  // the 200 s since the last reply are dropped
    EXPECT_EQ(time()->getServerTime(), maximum);
    EXPECT_EQ(saved().maxservertime(), maximum);
}

TEST_F(ServerTimeTest, DebugModeAndManualOffsetAreSaved) {
    time()->setServerTimeOffset(600);
    EXPECT_EQ(time()->getServerTime() - device(), 600);
    time()->setDebugMode(true);
    TimeModule::resetForTest();
    EXPECT_TRUE(time()->isDebugMode());
    EXPECT_TRUE(time()->isServerTimeOK());
    EXPECT_EQ(time()->getServerTime(), device());  // debug: the device clock, no offset
    EXPECT_EQ(time()->getServerTimeOffset(), 600);
}

TEST(TimeModuleDates, FormatTimeSplitsDurations) {
    struct Case {
        int64_t seconds;
        int days, hours, minutes, secs;  // the four-part split
        int hours3, minutes3, secs3;     // the three-part split
    };
    const Case cases[] = {
        {90061, 1, 1, 1, 1, 25, 1, 1},   {3725, 0, 1, 2, 5, 1, 2, 5},    {59, 0, 0, 0, 59, 0, 0, 59},
        {86400, 1, 0, 0, 0, 24, 0, 0},   {-90061, -1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0},
        {360000, 4, 4, 0, 0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        int d = 9, h = 9, m = 9, s = 9;
        TimeModule::formatTime(c.seconds, d, h, m, s);
        EXPECT_EQ(std::vector<int>({d, h, m, s}), std::vector<int>({c.days, c.hours, c.minutes, c.secs}));
        TimeModule::formatTime(c.seconds, h, m, s);
        EXPECT_EQ(std::vector<int>({h, m, s}), std::vector<int>({c.hours3, c.minutes3, c.secs3}));
    }
}

TEST(TimeModuleDates, WeekendTimeIsTheNextMondayMidnightLocal) {
    struct Case {
        const char* zone;
        const char* what;
        int64_t time;
        int64_t monday;
    };
    const int64_t mon = 1798416000;  // Mon 2026-12-28 00:00 UTC
    const Case cases[] = {
        {"UTC", "Wednesday 15:30", mon + 2 * 86400 + 15 * 3600 + 1800, mon + 7 * 86400},
        {"UTC", "Sunday 23:00", mon + 6 * 86400 + 23 * 3600, mon + 7 * 86400},
        {"UTC", "Monday 00:00 gives the next Monday", mon, mon + 7 * 86400},
        {"UTC", "Saturday 00:00:01", mon + 5 * 86400 + 1, mon + 7 * 86400},
        {"Asia/Tokyo", "Wednesday 15:30 local", mon - 9 * 3600 + 2 * 86400 + 15 * 3600 + 1800,
         mon - 9 * 3600 + 7 * 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setenv("TZ", c.zone, 1);
        tzset();
        EXPECT_EQ(CoreFunc::getWeekendTime(c.time), c.monday);
        TimeModule::Date date;
        TimeModule::getTimeDate(c.monday, &date);
        EXPECT_EQ(date.weekday, 1);
        EXPECT_EQ(date.hour * 3600 + date.minute * 60 + date.second, 0);
    }
    setenv("TZ", "UTC", 1);
    tzset();
}

}  // namespace
