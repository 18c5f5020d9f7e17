#pragma once
// The runner's built-in player: it looks only at what a player sees (the
// board's bubbles with their colours, the shooter's bubble, the moves left) and
// acts only through injected touches. Its strategy: aim straight at a reachable
// bubble of the shooter's colour (the lowest ones first, one of them drawn with
// the player's own seeded generator); with none, a seeded shot upwards.
#include <random>
#include <string>

#include "engine/base/Types.h"

class LevelPlayer {
public:
    explicit LevelPlayer(unsigned seed) : _random(seed) {}
    // Where to release the next shot, in design points.
    engine::Vec2 chooseAim();
    // Aims at point and releases there a frame later.
    static void shoot(const engine::Vec2& point, void (*frame)());

private:
    std::mt19937 _random;
};

struct LevelOutcome {
    bool entered = false;
    bool finished = false;  // false: stuck past the time limit
    bool won = false;
    int stars = 0;
    int score = 0;
    int shots = 0;
    int buddiesLeft = 0;
    float eliminated = 0.f;
    float dropped = 0.f;
};

// Enters level (from 0) as the level popup does, plays it to its end with the
// player and goes back to the home scene; frame steps one engine frame.
LevelOutcome playLevel(int level, LevelPlayer& player, void (*frame)());
