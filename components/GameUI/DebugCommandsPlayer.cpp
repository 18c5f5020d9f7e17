// Console commands on the player's data: coins, items, lives, login days, win streak.
#include "components/GameUI/DebugCommands.h"
#include "components/HomeUI/LifeValueNode.h"
#include "components/HomeUI/MTopbar.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/Shop/GoldCoinBarUI.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"

namespace {

using Args = std::vector<std::string>;

// The bar and its coin display may each be absent; the inventory change made before then stands
// without a redraw.
void refreshCoins() {
    if (MTopbar* bar = MTopbar::getInstance())
        if (GoldCoinBarUI* coins = bar->getGoldCoinBar()) coins->refreshUI();
}

// Shared by two command names. The unused parameters are there to fit the handler signature.
void resetLoginDays(DebugWindow&, const Args&) {
    MPlayerData::getInstance()->setConLoginDays(0);
}

// The argument counts guard the unchecked a[0] and a[1] below.
const bool kRegistered = DebugCommands::add({
    {"setgold", 1,
     [](DebugWindow&, const Args& a) {
         // The number is passed as the amount to exchange, not as a target: with 100 coins held,
         // 50 leads to 150.
         ItemModule::getInstance()->exchangeItems(0, ItemProp_Gold, DebugCommands::toInt(a[0]), nullptr, false, 0.f,
                                                  -1);
         refreshCoins();
     }},
    {"setitem", 2,
     [](DebugWindow&, const Args& a) {
         const auto item = static_cast<ItemProp>(DebugCommands::toInt(a[0]));
         ItemModule* items = ItemModule::getInstance();
         // Here the number is the target, so the difference is exchanged: holding 3, a request for
         // 10 passes 7 and a request for 1 passes -2.
         items->exchangeItems(0, item, DebugCommands::toInt(a[1]) - items->getItemCount(item), nullptr, false, 0.f, -1);
         // Runs for any item, since the one set may be gold.
         refreshCoins();
     }},
    {"printitems", 0, [](DebugWindow&, const Args&) { ItemModule::getInstance()->prindAllItemInfo(); }},
    {"wipeitems", 0, [](DebugWindow&, const Args&) { ItemModule::getInstance()->wipe(); }},
    {"setlife", 1,
     [](DebugWindow&, const Args& a) {
         MPlayerData::getInstance()->setLife(DebugCommands::toInt(a[0]));
         // Refreshed after the new value is set, so the display reads the changed lives.
         if (MTopbar* bar = MTopbar::getInstance())
             if (LifeValueNode* lives = bar->getLifeValueNode()) lives->refresh();
     }},
    {"setlifei", 1,
     [](DebugWindow&, const Args& a) { MPlayerData::getInstance()->setInfinitLifeCD(DebugCommands::toInt(a[0])); }},
    {"logindayreset", 0, resetLoginDays},
    {"rdd", 0, resetLoginDays},
    {"consuccess", 1,
     [](DebugWindow&, const Args& a) {
         WinComboModule::getInstance()->setContinuousSuccessCntSaveData(DebugCommands::toInt(a[0]));
     }},
});

}  // namespace
