#pragma once
// The goal of a level, as the catalogue gives it.
enum LevelGameMode : int {
    LevelGameMode_None = 0,
    LevelGameMode_Normal = 1,  // rescue the buddies
    LevelGameMode_Ghost = 2,
    LevelGameMode_NoBuddy = 3,
};
