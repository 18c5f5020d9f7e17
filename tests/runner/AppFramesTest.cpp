// The runner's frames: an HTTP answer under way lands before engine time moves
// on, however slow its server, and no frame is stepped while it is awaited, so
// what a run reads of a server (the time service's answer among it) never
// depends on the machine's speed.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "TimeModule.h"
#include "app/AppTestSupport.h"
#include "app/headless/AppFrames.h"
#include "app/headless/LoopbackTimeService.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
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
    }
    void TearDown() override {
        engine::HttpClient::resetForTest();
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
