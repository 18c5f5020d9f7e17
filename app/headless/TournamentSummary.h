#pragma once
// The runner's line on the star tournament after the levels of a launch: the
// player's place and stars while one runs; once it has ended, the table is
// opened as a tap on the home button opens it, which pays the reward, and the
// line says what was paid.
#include <functional>

// stepFrame steps the app one frame (the runner's own step).
void printTournamentSummary(const std::function<void()>& stepFrame);
