// Console commands that reset stored state.
#include "AppDelegate.h"
#include "CoreFunc.h"
#include "GameBridge.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/DebugWindow.h"
#include "components/Social/LeaderboardModule.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"

namespace {

using Args = std::vector<std::string>;
constexpr const char* kPurchaseTimesKey = "UserData_PurchaseTimes";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// The full player reset: progress, the console's own switch, the gift keys, the
// all-levels switch, the shop's counters, the lives clock and every save file.
// (The Java side's stored settings are not cleared: the bridge has no such call yet.)
void resetPlayer(DebugWindow&, const Args&) {
    MPlayerData::resetPlayerData();
    store()->setBoolForKey(DebugWindow::kLogSwitchKey, false);
    store()->setStringForKey("UserData_GiftNumStr", "");
    for (const char* key : {"UserData_GiftPiece", "UserData_GiftColNum", "UserData_PropID"}) store()->setIntegerForKey(key, 0);
    clearUserDefault();  // nothing to clear on this platform
    AppDelegate::setIsLevelAllOpen(false);
    store()->setStringForKey(kPurchaseTimesKey, "");
    MPlayerData::getInstance()->setLifeTime(0);
    CoreFunc::deleteAllProtobufData();
}

const bool kRegistered = DebugCommands::add({
    {"rd", 0, resetPlayer},
    {"wipeshop", 0, [](DebugWindow&, const Args&) { store()->setStringForKey(kPurchaseTimesKey, ""); }},
    {"wiperank", 0, [](DebugWindow&, const Args&) { LeaderboardModule::getInstance()->wipe(); }},
    {"wipewt", 0, [](DebugWindow&, const Args&) { WeekTaskModule::getInstance()->wipe(); }},
    {"roulette_reset", 0, [](DebugWindow&, const Args&) { RouletteModule::getInstance()->reset(); }},
    {"reset-asklives", 0, [](DebugWindow&, const Args&) { store()->setIntegerForKey("UserData_LastRequestLiveTime", 0); }},
    {"reset_skill", 0,
     [](DebugWindow&, const Args&) {
         store()->setBoolForKey("UserData_SkillTips_Bomb", false);
         store()->setBoolForKey("UserData_SkillTips_Rocket", false);
     }},
    {"rmfg", 0,
     [](DebugWindow&, const Args&) {
         store()->setStringForKey("UserData_FreeGoldRewardDay", "");
         store()->setIntegerForKey("UserData_FreeGoldRewardTimes", 0);
     }},
});

}  // namespace
