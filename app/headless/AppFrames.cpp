#include "AppFrames.h"

#include <unistd.h>

#include <atomic>

#include "engine/base/Clock.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"
#include "engine/renderer/TextureCache.h"

namespace {

// Read by the loopback servers' threads, which must not read the engine's
// clock while a frame moves it.
std::atomic<int64_t> g_deviceClockSeconds{0};

// Pictures land in frames of no time (their loads finish in the frame step).
bool picturesPending() {
    return engine::TextureCache::getInstance()->pendingAsyncCount() > 0;
}

// HTTP answers land through the scheduler's engine-thread queue, run here as
// the next frame would run it first; no frame is stepped meanwhile, since a
// frame of no time still moves what counts frames.
void landHttpAnswers(engine::Director* director) {
    engine::HttpClient* http = engine::HttpClient::getInstance();
    for (int i = 0; i < 200000 && http->undeliveredCount() > 0; ++i) {
        director->getScheduler()->runPendingEngineThreadCalls();
        if (http->undeliveredCount() > 0) usleep(50);
    }
}

}  // namespace

void stepAppTime(float seconds) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < 20000 && picturesPending(); ++i) {
        director->stepFrame(0.f);
        usleep(50);
    }
    // Bounded (about ten seconds of waiting): a transfer that only its own
    // time-out ends would hold the run for a minute.
    landHttpAnswers(director);
    director->stepFrame(seconds);
    noteDeviceClock();
}

int64_t deviceClockAtLastFrame() {
    return g_deviceClockSeconds;
}

void noteDeviceClock() {
    g_deviceClockSeconds = engine::Clock::getInstance().unixTimeSeconds();
}
