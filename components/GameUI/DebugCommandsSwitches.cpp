// Console commands on debug switches, time and test groups.
#include <cmath>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "TimeModule.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/DebugWindow.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/SettingModule.h"
#include "components/Social/LeaderboardModule.h"
#include "core/gamedata/HotAssetsModule.h"
#include "engine/base/Director.h"
#include "engine/base/FrameStats.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"

namespace {

using Args = std::vector<std::string>;

// Reads a switch argument: 0 is off and every other integer, such as 1, 2 or -1, is on.
bool on(const std::string& text) {
    return DebugCommands::toInt(text) != 0;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Functions that name their first parameter act on the window that ran the line, since
// DebugWindow::onCMD passes itself in.
const bool kRegistered = DebugCommands::add({
    {"fps", 0,
     [](DebugWindow& console, const Args&) {
         // The flag is flipped first and then read back for the statistics, so the two agree after
         // this command. "debuginfo" skips the flag: with the flag off, "debuginfo 1" shows the
         // figures, the next "fps" only turns the flag on, and a second "fps" hides them.
         console.setFpsShown(!console.isFpsShown());
         engine::FrameStats::setDisplayed(console.isFpsShown());
     }},
    {"debuginfo", 1, [](DebugWindow&, const Args& a) { engine::FrameStats::setDisplayed(on(a[0])); }},
    {"timescale", 1,
     [](DebugWindow&, const Args& a) {
         // A scale that is no finite, non-negative number is refused: it would stop time for good.
         const float scale = DebugCommands::toFloat(a[0]);
         // NaN needs the isfinite test because NaN < 0 is false. Zero and fractions such as 0.5
         // pass.
         if (!std::isfinite(scale) || scale < 0.f) return;
         engine::Director::getInstance()->getScheduler()->setTimeScale(scale);
     }},
    {"sd", 0,
     [](DebugWindow& console, const Args&) {
         // Toggles the root node that onNodeLoaded hides at start. The info line and the input are
         // children of the window itself, so they stay as they are.
         if (engine::Node* root = console.getCcbVarByName<engine::Node>("root")) root->setVisible(!root->isVisible());
     }},
    {"rt", 0,
     [](DebugWindow&, const Args&) {
         SettingModule* settings = SettingModule::getInstance();
         settings->setRTEnabled(!settings->isRTEnabled());
     }},
    {"time_debug", 1, [](DebugWindow&, const Args& a) { TimeModule::getInstance()->setDebugMode(on(a[0])); }},
    {"time_offset", 1,
     [](DebugWindow&, const Args& a) { TimeModule::getInstance()->setServerTimeOffset(DebugCommands::toLong(a[0])); }},
    {"servertime", 0, [](DebugWindow&, const Args&) { TimeModule::getInstance()->requestServerTimeimmediately(true); }},
    {"rank_debug", 0,
     [](DebugWindow&, const Args& a) {
         // With a position: the player's own row is sorted to that index.
         LeaderboardModule* tournament = LeaderboardModule::getInstance();
         // "rank_debug 5" switches time debugging on and stores 5 before the leaderboard's debug
         // status is set. Without a position both are left alone.
         if (!a.empty()) {
             TimeModule::getInstance()->setDebugMode(true);
             tournament->debugRank = DebugCommands::toInt(a[0]);
         }
         tournament->setDebugStatus(true);
     }},
    {"lp", 1,
     [](DebugWindow&, const Args& a) {
         // The argument is the index into this table: 0 records, 1 records locally, 2 plays.
         static const ScreenRecordState kStates[] = {ScreenRecordState_Record, ScreenRecordState_RecordLocal,
                                                     ScreenRecordState_Play};
         const int choice = DebugCommands::toInt(a[0]);
         // Keeps the index inside the three entries; -1 or 3 changes nothing. The upper bound must
         // follow the table when a state is added.
         if (choice >= 0 && choice <= 2) ScreenRecordController::getInstance()->setScreenRecordState(kStates[choice]);
     }},
    {"setug", 1, [](DebugWindow&, const Args& a) { store()->setIntegerForKey("user_group_levels", DebugCommands::toInt(a[0])); }},
    {"getug", 0, [](DebugWindow&, const Args&) {}},
    {"setug2", 1,
     [](DebugWindow&, const Args& a) {
         // The group is narrowed to 16 bits, so 0 to 65535 arrive unchanged and 65537 would arrive
         // as 1.
         CoreFunc::parallelGroupInit({static_cast<uint16_t>(DebugCommands::toInt(a[0]))}, true);
     }},
    {"setres", 1,
     [](DebugWindow&, const Args& a) {
         // Only stores the number; this command does not itself change the current window.
         store()->setIntegerForKey("UserData_Debug_Mac_Resolution", DebugCommands::toInt(a[0]));
     }},
    {"setip", 1, [](DebugWindow&, const Args& a) { store()->setStringForKey("web_utils_debug_ip", a[0]); }},
    {"upls", 1,
     [](DebugWindow&, const Args& a) {
         // The stored version goes back to 0 whichever server is chosen. Only the exact text "1"
         // selects the test server, so "2" means off here, unlike in on().
         store()->setIntegerForKey("level_update_version", 0);
         HotAssetsModule::getInstance()->setUseTestServer(a[0] == "1");
     }},
    {"noti_clear", 1,
     [](DebugWindow&, const Args& a) {
         // The 1 acts as a confirmation: a bare "noti_clear" is stopped by the argument minimum,
         // and any other number cancels nothing.
         if (DebugCommands::toInt(a[0]) == 1) cancelAllPendingNotificationWithKey();
     }},
});

}  // namespace
