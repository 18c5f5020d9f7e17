#include "HttpAnswerWait.h"

#include <unistd.h>

#include <chrono>
#include <utility>

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/network/HttpClient.h"

HttpAnswerWait::HttpAnswerWait(double budgetSeconds, WallClock clock, UndeliveredCount undelivered,
                               LandAnswers land, Pause pause)
    : _budget(budgetSeconds),
      _left(budgetSeconds),
      _clock(std::move(clock)),
      _undelivered(std::move(undelivered)),
      _land(std::move(land)),
      _pause(std::move(pause)) {}

HttpAnswerWait HttpAnswerWait::forHttpClient(double budgetSeconds) {
    return HttpAnswerWait(
        budgetSeconds,
        [] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        },
        [] { return engine::HttpClient::getInstance()->undeliveredCount(); },
        // Answers land through the scheduler's engine-thread queue, run here as
        // the next frame would run it first; no frame is stepped meanwhile, since
        // a frame of no time still moves what counts frames.
        [] { engine::Director::getInstance()->getScheduler()->runPendingEngineThreadCalls(); },
        [] { usleep(50); });
}

int HttpAnswerWait::landBeforeFrame() {
    _land();
    int pauses = 0;
    if (_undelivered() == 0) return pauses;
    double last = _clock();
    while (_undelivered() > 0 && !spent()) {
        _pause();
        ++pauses;
        const double now = _clock();
        // A clock that steps back draws nothing.
        if (now > last) _left -= now - last;
        last = now;
        _land();
    }
    if (spent() && _undelivered() > 0 && !_toldSpent) {
        _toldSpent = true;
        engine::logError(
            "headless runner: frames have waited %.0f s in all for HTTP answers (a slow server); they no "
            "longer "
            "wait, so an answer still out lands in the frame it comes and this run may not read alike when "
            "repeated",
            _budget);
    }
    return pauses;
}
