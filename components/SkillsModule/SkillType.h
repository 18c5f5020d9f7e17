#pragma once
// The four boosters the player aims or fires.
enum SkillType {
    SkillType_Flash = 0,
    SkillType_Bomb = 1,
    SkillType_Rainbow = 2,
    SkillType_Rock = 3,
};
