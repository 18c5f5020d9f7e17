#pragma once
// Value types of the board shared by every game subsystem: bubble kind codes,
// colour bits and explosion score rules.
#include <map>

// Colour bit set: one bit per colour, two for a two-colour bubble, 0 for none.
using BubColor = int;

enum BubColorBit : int {
    BubColor_None = 0,
    BubColor_Blue = 1,
    BubColor_Red = 2,
    BubColor_Yellow = 4,
    BubColor_Green = 8,
    BubColor_Pink = 16,
    BubColor_Purple = 32,
    BubColor_Orange = 64,
    BubColor_LightBlue = 128,
};

// Kind code of a bubble.
enum BubType : int {
    BubType_Transparent = 100,
    BubType_Flash = 101,
    BubType_Iron = 102,
    BubType_Ice = 103,
    BubType_Star = 106,
    BubType_Plaster = 107,
    BubType_Fire = 109,
    BubType_Bomb = 111,
    BubType_IceBuddy = 115,
    BubType_Creator = 117,
    BubType_FlyBuddy = 128,
    BubType_Meteor = 119,
    BubType_SpitD1 = 125,
    BubType_Bog = 129,
    BubType_Air = 131,
    BubType_Gold = 132,
    BubType_CoinBuddy = 136,
    BubType_Pollute = 137,
    BubType_Artist = 138,
    BubType_RotMouse = 177,
    BubType_WoodenFrame = 178,
    BubType_Step = 172,
    BubType_TaichiGenerator = 180,
    BubType_Beep = 181,
    BubType_Random = 200,
    BubType_Bog2 = 205,
    BubType_Sky = 208,
    BubType_Hide = 209,
    BubType_TimePoison = 210,
    BubType_Mirror = 211,
    BubType_TimePoison2 = 212,
    BubType_Normal = 213,
    BubType_RocketBuddy = 214,
    BubType_Spit = 216,
    BubType_Hang7 = 217,
    BubType_Cross = 218,
    BubType_ArrowD2 = 219,
    BubType_ArrowD3 = 220,
    BubType_ArrowD1 = 221,
    BubType_ArrowRandom = 222,
    BubType_Arrow = 223,
    BubType_TwoColor = 224,
    BubType_Boxing = 225,
    BubType_Painter = 226,
    BubType_OneStepSwitch = 230,
    BubType_RandColor = 231,
    BubType_Buddy = 232,
    // The kind of template id 129: no class carries it, the loader makes nothing.
    BubType_Template129 = 233,

    // Codes the kind tests name that no template row gives and no class carries.
    BubType_Reserved104 = 104,
    BubType_Reserved105 = 105,
    BubType_Reserved112 = 112,
    BubType_Reserved114 = 114,
    BubType_Reserved118 = 118,
    BubType_Reserved120 = 120,
    BubType_Reserved121 = 121,
    BubType_Reserved130 = 130,
    BubType_Reserved135 = 135,
    BubType_Reserved145 = 145,
    BubType_Reserved146 = 146,
    BubType_Reserved147 = 147,
    BubType_Reserved150 = 150,
    BubType_Reserved151 = 151,
    BubType_Reserved152 = 152,
    BubType_Reserved174 = 174,
    BubType_Reserved179 = 179,
    BubType_Reserved201 = 201,
    BubType_Reserved204 = 204,
    BubType_Reserved206 = 206,
    BubType_Reserved207 = 207,
};

// One past the largest kind code: the kind registry's table size.
constexpr int kBubTypeLimit = 256;

// Rule of BubbleCore::getExplodeScore.
enum ExplodeScoreType : int {
    ExplodeScoreType_Pop = 1,
    ExplodeScoreType_Drop = 2,
    ExplodeScoreType_Bonus = 3,
};

// The picture a bubble uses (MBubble::getAnimNode answers by it).
enum BubbleMode : int {
    BubbleMode_Sprite = 0,
    BubbleMode_Item = 1,
    BubbleMode_Spine = 2,
    BubbleMode_SpriteItem = 3,
    BubbleMode_SpineTop = 4,
};

// How a booster's strike meets a bubble: most pop; iron bubbles and closed
// bogs stand, and the level model is told which one stood.
enum StrikeResistance : int {
    StrikeResistance_None = 0,
    StrikeResistance_Iron = 1,
    StrikeResistance_ClosedBog = 2,
};

// Whether a shot counts as effective: -1 until something marks it with 0.
enum BubbleComboState : int {
    BubbleComboState_None = -1,
    BubbleComboState_Effective = 0,
};

// The answer of a sleep check, the same for every kind and attachment.
enum class SleepCheck : int {
    // No sleep rule: the kind leaves it to its attachments.
    None = 0,
    // Checked; the sleep state stands.
    Checked = 1,
    // The sleep state changed.
    Changed = 2,
};

// Kind and colour of what struck or replaced a bubble.
struct BubID {
    BubType type = static_cast<BubType>(0);
    int color = 0;
    bool operator==(const BubID& o) const { return type == o.type && color == o.color; }
};

// The attachments that ride on bubbles, one of each kind per bubble.
enum AttachType : int {
    // The dart, an attachment of no kind that no holder keeps.
    AttachType_None = 0,
    AttachType_Bat = 1,
    AttachType_Frog = 2,
    AttachType_Switch = 3,
    AttachType_Cirrus = 4,
    AttachType_Crab = 5,
    AttachType_Frozen = 6,
    AttachType_Prompt = 7,
    AttachType_Leaves = 8,
    AttachType_Cane = 9,
    AttachType_Hang = 10,
    AttachType_Custom = 11,
};

// One past the largest attachment type.
constexpr int kAttachTypeLimit = 12;

// The attachment codes a level cell's item fields load (the attachment
// registry maps each to its type).
enum LoadType : int {
    LoadType_None = 0,
    LoadType_Bat = 1,
    LoadType_Frog = 2,
    LoadType_SwitchOn = 3,
    LoadType_SwitchOff = 4,
    LoadType_Crab = 6,
    LoadType_Crab2 = 7,
    LoadType_Crab3 = 8,
    LoadType_Frozen = 9,
    LoadType_Leaves = 12,
    LoadType_Cane = 13,
    LoadType_Hang = 14,
};

// One past the largest load code.
constexpr int kLoadTypeLimit = 15;
