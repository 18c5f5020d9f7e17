#pragma once
// Ids shared by the inventory and its callers: item ids and the placement tags
// of inventory changes.

// An item id. The inventory keeps any int id; these are the ones with a name.
using ItemProp = int;
enum : int {
    ItemProp_Flash = 1,
    ItemProp_Bomb = 2,
    ItemProp_Rock = 3,
    ItemProp_Rainbow = 4,
    ItemProp_Gold = 5,
    ItemProp_Power1 = 6,
    ItemProp_Power2 = 7,
    ItemProp_Power3 = 8,
};

// Where in the game an inventory change happens, for the usage statistics.
// Placement 10 (a booster charged inside a level) is reported only.
using IAPPlacement = int;
enum : int {
    // The price of a new team.
    IAPPlacement_GuildCreate = 0,
    // The coin earned by giving a teammate a life.
    IAPPlacement_GuildLivesHelp = 3,
    // A booster granted before the level, spent when fired.
    IAPPlacement_LevelStartBooster = 4,
    // An item spent inside a level.
    IAPPlacement_InLevel = 5,
    IAPPlacement_DailyReward = 6,
    // A booster charged inside a level: reported, no count changes.
    IAPPlacement_BoosterCharged = 10,
};
