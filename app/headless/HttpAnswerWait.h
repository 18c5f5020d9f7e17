#pragma once
// How long the runner's frames hold for HTTP answers under way. Before a frame
// the answers that have come are landed; while some are still out the frame
// waits for them, drawing on one budget of wall time for the whole run. An
// answer that comes within what is left lands before the frame, however slow
// its server, so the run reads alike each time. Once the budget is spent (a
// server that trickles, or never answers) frames step on without waiting, said
// once in the log; an answer still out then lands in the frame it comes, by its
// own time limit at the latest, so every callback still runs once.
#include <cstddef>
#include <functional>

class HttpAnswerWait {
public:
    // Seconds of wall time, rising.
    using WallClock = std::function<double()>;
    // Answers sent and not handed to their callbacks yet.
    using UndeliveredCount = std::function<size_t()>;
    // Hands every answer that has come to its callback (engine thread).
    using LandAnswers = std::function<void()>;
    // A short wait while answers are out.
    using Pause = std::function<void()>;

    // The budget of a run: the HTTP client's limit on one whole transfer.
    static constexpr double kRunBudgetSeconds = 60.0;

    HttpAnswerWait(double budgetSeconds, WallClock clock, UndeliveredCount undelivered, LandAnswers land,
                   Pause pause);
    // The engine's HTTP client, the steady clock and pauses of 50 microseconds.
    static HttpAnswerWait forHttpClient(double budgetSeconds = kRunBudgetSeconds);

    // Engine thread, before a frame: lands the answers that have come and waits
    // for the rest while the budget lasts. Answers the pauses it made.
    int landBeforeFrame();

    double secondsLeft() const { return _left; }
    bool spent() const { return _left <= 0.0; }
    // Wall time drawn so far.
    double secondsWaited() const { return _budget - _left; }

private:
    double _budget;
    double _left;
    WallClock _clock;
    UndeliveredCount _undelivered;
    LandAnswers _land;
    Pause _pause;
    bool _toldSpent = false;
};
