#pragma once
// The four boosters the player aims or fires, and where one use of a booster
// comes from (it decides what the use costs).
enum SkillType : int {
    SkillType_None = -1,
    SkillType_Flash = 0,
    SkillType_Bomb = 1,
    SkillType_Rainbow = 2,
    SkillType_Rock = 3,
};

enum SkillsTag : int {
    // Charged by combos in the level.
    SkillsTag_Charged = 1,
    // An owned booster item.
    SkillsTag_Item = 2,
    // The booster granted before the level.
    SkillsTag_LevelStart = 3,
    // Given with an out-of-moves continue.
    SkillsTag_Continue = 4,
};
