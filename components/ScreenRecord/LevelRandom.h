#pragma once
// The level's own generators, for draws too many or too fine to note one by one
// in the record: the drop physics' throws, the stars' start spread, the fallen
// bubbles' jumps, the creator's cell, the pumpkin's break, the flights whose
// length times a strike or an arrival. One seed a level
// passes the record, drawn as the level starts (so the record holds it even when
// the first use comes after the record is written, in a won level's bonus);
// each use has a stream of that seed of its own, so one use drawing more never
// moves another's draws. A replay, answered the recorded seed, draws alike.
// Engine-thread only.
#include <array>

#include "engine/base/EffectRandom.h"

enum LevelRandomUse : int {
    LevelRandomUse_DropPhysics = 0,  // the drop world's throws and its die line
    LevelRandomUse_StarStart,        // when each star leaves a struck beep
    LevelRandomUse_DropJump,         // where a fallen bubble jumps to, and how high
    LevelRandomUse_CreatorCell,      // the free cell a creator fills
    LevelRandomUse_FrameBreak,       // the pumpkin's break animation
    LevelRandomUse_RocketFlight,     // a rocket buddy's turn radius and side
    LevelRandomUse_FeatherFlight,    // a collected buddy's feather path to the top bar
    LevelRandomUse_PastRecord,       // the C generator's seed for draws after the record is written
    LevelRandomUse_Count,
};

class LevelRandom {
public:
    static LevelRandom* getInstance();
    static void resetForTest();

    // A level (re)starts, its record begun: draws the level's seed through the record.
    void startLevel();
    // Uniform in [0, 1).
    float unit(LevelRandomUse use);
    // Uniform in 0 .. n - 1; 0 when n <= 0.
    int below(LevelRandomUse use, int n);

    // The seeds the record's list holds (two digits).
    static constexpr int kSeeds = 62 * 62;

private:
    engine::EffectRandom& stream(LevelRandomUse use);

    std::array<engine::EffectRandom, LevelRandomUse_Count> _streams;
};
