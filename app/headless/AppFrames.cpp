#include "AppFrames.h"

#include <unistd.h>

#include <atomic>
#include <memory>
#include <utility>

#include "HttpAnswerWait.h"
#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Read by the loopback servers' threads, which must not read the engine's
// clock while a frame moves it.
std::atomic<int64_t> g_deviceClockSeconds{0};

// Pictures land in frames of no time (their loads finish in the frame step).
bool picturesPending() {
    return engine::TextureCache::getInstance()->pendingAsyncCount() > 0;
}

// The run's one wait for HTTP answers, across its launches.
std::unique_ptr<HttpAnswerWait> g_httpWait;

}  // namespace

void stepAppTime(float seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 20000 && picturesPending(); ++i) {
        director->stepFrame(0.f);
        usleep(50);
    }
    appHttpAnswerWait().landBeforeFrame();
    director->stepFrame(seconds);
    noteDeviceClock();
}

HttpAnswerWait& appHttpAnswerWait() {
    if (!g_httpWait) g_httpWait = std::make_unique<HttpAnswerWait>(HttpAnswerWait::forHttpClient());
    return *g_httpWait;
}

void setAppHttpAnswerWait(HttpAnswerWait wait) {
    g_httpWait = std::make_unique<HttpAnswerWait>(std::move(wait));
}

int64_t deviceClockAtLastFrame() {
    return g_deviceClockSeconds;
}

void noteDeviceClock() {
    g_deviceClockSeconds = engine::Clock::getInstance().unixTimeSeconds();
}
