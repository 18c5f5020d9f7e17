#pragma once
// The runner's frames of engine time. Pictures decode on the texture cache's
// worker and land first, in frames of no time; HTTP answers come from the
// client's worker and land before the frame, with no frame stepped while they
// are awaited (within the run's budget of waiting, HttpAnswerWait). So engine
// time (and the device clock that follows it) never runs ahead of a worker and
// every run reads the same, however fast the workers are.
#include <cstdint>

class HttpAnswerWait;

// One frame of that many seconds of engine time, stepped once every picture and
// HTTP answer under way has landed (answers: while the run's wait lasts).
// Engine thread only.
void stepAppTime(float seconds);

// The wait for HTTP answers that every frame draws on: one for the run, on the
// engine's HTTP client, made on first use. Engine thread only.
HttpAnswerWait& appHttpAnswerWait();
// Puts a fresh wait in its place (tests: their own clock, pauses or budget).
void setAppHttpAnswerWait(HttpAnswerWait wait);

// The device clock as the last frame left it, in whole seconds; any thread.
int64_t deviceClockAtLastFrame();
// Takes the device clock as it is now (after the runner sets it). Engine thread only.
void noteDeviceClock();
