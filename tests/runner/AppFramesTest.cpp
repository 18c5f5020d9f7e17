// The runner's frames: an HTTP answer under way lands before engine time moves
// on, within the run's budget of waiting, and no frame is stepped while it is
// awaited, so what a run reads of a server (the time service's answer among
// it) never depends on the machine's speed. A server that trickles spends the
// budget once; later frames no longer wait, and its answer still comes once.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "TimeModule.h"
#include "app/AppTestSupport.h"
#include "app/headless/AppFrames.h"
#include "app/headless/HttpAnswerWait.h"
#include "app/headless/LoopbackTimeService.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "support/LoopbackServer.h"

namespace {

// Mon 2026-12-28 10:00:00 UTC.
constexpr int64_t kMonday = 1798452000;

class AppFramesTest : public AppTestFixture {
protected:
    void SetUp() override {
        AppTestFixture::SetUp();
        engine::Director::resetForTest();
        engine::Clock::resetForTest();
        engine::Clock::getInstance().setUnixTimeForTest(static_cast<double>(kMonday));
        noteDeviceClock();
        setAppHttpAnswerWait(HttpAnswerWait::forHttpClient());
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
        setAppHttpAnswerWait(HttpAnswerWait::forHttpClient());
        engine::Director::resetForTest();
        AppTestFixture::TearDown();
    }
    static double engineTime() { return engine::Clock::getInstance().engineTime(); }
};

TEST_F(AppFramesTest, AnAnswerUnderWayLandsBeforeEngineTimeMovesOn) {
    for (const int delayMs : {0, 40, 300}) {
        SCOPED_TRACE("the server answers after " + std::to_string(delayMs) + " ms");
        LoopbackServer server([delayMs](httplib::Server& http) {
            http.Get("/clock", [delayMs](const httplib::Request&, httplib::Response& res) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
                res.set_content(std::to_string(deviceClockAtLastFrame()), "text/plain");
            });
        });
        // A second of frames first: the device clock has moved on from its start.
        for (int i = 0; i < 60; ++i) stepAppTime(1.f / 60.f);
        const double sentAt = engineTime();
        const int64_t clockAtSend = engine::Clock::getInstance().unixTimeSeconds();
        bool landed = false;
        double landedAt = -1.;
        std::string body;
        auto* request = new engine::HttpRequest();
        request->setRequestType(engine::HttpRequest::Type::GET);
        request->setUrl(server.url("/clock"));
        request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
            landed = true;
            landedAt = engineTime();
            body = response->getResponseDataString();
        });
        engine::HttpClient::getInstance()->send(request);
        request->release();

        // What counts frames sees one frame only, however long the wait.
        int frames = 0;
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        scheduler->schedule([&frames](float) { ++frames; }, &frames, 0.f, false, "count");
        stepAppTime(1.f / 60.f);
        scheduler->unschedule("count", &frames);
        EXPECT_EQ(frames, 1);
        ASSERT_TRUE(landed) << "within the frame after the send";
        EXPECT_DOUBLE_EQ(landedAt, sentAt) << "in a frame of no time";
        EXPECT_DOUBLE_EQ(engineTime(), sentAt + double(1.f / 60.f));
        EXPECT_EQ(body, std::to_string(clockAtSend)) << "the server read the clock the last frame left";
    }
}

// A server that sends one byte of its answer for each second of the test's wall
// clock, until it is told to hang up.
class TricklingServer {
public:
    static constexpr size_t kBodyBytes = 1000;
    TricklingServer()
        : _server([this](httplib::Server& http) {
              http.Get("/trickle", [this](const httplib::Request&, httplib::Response& res) {
                  res.set_content_provider(
                      kBodyBytes, "text/plain",
                      [this](size_t, size_t, httplib::DataSink& sink) { return sendOne(sink); });
              });
          }) {}
    ~TricklingServer() { hangUp(); }
    std::string url() const { return _server.url("/trickle"); }
    // A second of the test's clock: one more byte may go.
    void tick() {
        std::lock_guard<std::mutex> lock(_mutex);
        ++_allowed;
        _moved.notify_all();
    }
    void hangUp() {
        std::lock_guard<std::mutex> lock(_mutex);
        _hangingUp = true;
        _moved.notify_all();
    }

private:
    bool sendOne(httplib::DataSink& sink) {
        std::unique_lock<std::mutex> lock(_mutex);
        _moved.wait(lock, [this] { return _hangingUp || _sent < _allowed; });
        if (_hangingUp) return false;
        ++_sent;
        lock.unlock();
        return sink.write("x", 1);
    }

    std::mutex _mutex;
    std::condition_variable _moved;
    size_t _allowed = 0;
    size_t _sent = 0;
    bool _hangingUp = false;
    LoopbackServer _server;  // last: it stops before the state its handler uses goes
};

TEST_F(AppFramesTest, ATricklingServerCostsTheBudgetOnceAndItsAnswerStillComesOnce) {
    TricklingServer server;
    // The wait's wall clock is the test's: a second a pause, a byte a second.
    double wallClock = 0.0;
    int pauses = 0;
    setAppHttpAnswerWait(HttpAnswerWait(
        HttpAnswerWait::kRunBudgetSeconds, [&wallClock] { return wallClock; },
        [] { return engine::HttpClient::getInstance()->undeliveredCount(); },
        [] { engine::Director::getInstance()->getScheduler()->runPendingEngineThreadCalls(); },
        [&] {
            ++pauses;
            wallClock += 1.0;
            server.tick();
            std::this_thread::yield();
        }));

    int answers = 0;
    bool succeeded = true;
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(server.url());
    request->setResponseCallback([&](engine::HttpClient*, engine::HttpResponse* response) {
        ++answers;
        succeeded = response->isSucceed();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();

    engine::LogCapture log;
    const double startedAt = engineTime();
    stepAppTime(1.f / 60.f);
    EXPECT_EQ(pauses, 60) << "the first frame waits out the budget, a second a pause";
    EXPECT_EQ(answers, 0);
    for (int i = 0; i < 120; ++i) stepAppTime(1.f / 60.f);
    EXPECT_EQ(pauses, 60) << "later frames no longer wait";
    EXPECT_NEAR(engineTime(), startedAt + 121 / 60.0, 1e-4) << "engine time goes on meanwhile";
    EXPECT_TRUE(appHttpAnswerWait().spent());
    EXPECT_TRUE(log.contains("no longer wait"));

    // Its transfer ends (here the server hangs up) and the answer lands in a
    // later frame, once.
    server.hangUp();
    EXPECT_TRUE(stepFramesUntil([&] { return answers > 0; }));
    for (int i = 0; i < 10; ++i) stepAppTime(1.f / 60.f);
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(succeeded) << "a body cut short is no reply";
    EXPECT_EQ(engine::HttpClient::getInstance()->undeliveredCount(), 0u);
}

TEST_F(AppFramesTest, TheRunnersTimeServiceIsAnHourAheadToTheSecond) {
    LoopbackTimeService service;
    TimeModule* time = TimeModule::getInstance();
    time->setTimeServerHost(service.host());
    for (int i = 0; i < 90; ++i) stepAppTime(1.f / 60.f);  // a second and a half: not on a whole second
    time->getTimeFromServer(0, [](int serverTime) { TimeModule::getInstance()->onServerTime(serverTime); });
    stepAppTime(1.f / 60.f);
    ASSERT_TRUE(time->isServerTimeOK());
    EXPECT_EQ(time->getServerTime() - engine::Clock::getInstance().unixTimeSeconds(),
              LoopbackTimeService::kAheadSeconds);
    // Time goes on alike on both clocks.
    for (int i = 0; i < 600; ++i) stepAppTime(1.f / 60.f);
    EXPECT_EQ(time->getServerTime() - engine::Clock::getInstance().unixTimeSeconds(),
              LoopbackTimeService::kAheadSeconds);
}

}  // namespace
