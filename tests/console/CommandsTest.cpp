// One table over the console's commands: each typed line and the state it
// changes (inventory, progress, stored keys, switches, the popup opened).
#include <gtest/gtest.h>

#include <functional>

#include "AppDelegate.h"
#include "TimeModule.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/GameUI/DailyLoginLayer.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/DebugWindow.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/PromptBox/ToastUI.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/SettingModule.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/Social/LeaderboardModule.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "homeui/HomeFixture.h"

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
int items(ItemProp item) {
    return ItemModule::getInstance()->getItemCount(item);
}

class CommandsTest : public HomeFixture {
protected:
    static void type(const std::string& line) {
        DebugWindow* console = DebugWindow::getInstance();
        console->getInput()->setText(line);
        console->editBoxReturn(console->getInput());
    }
};

TEST_F(CommandsTest, EachTypedLineChangesItsState) {
    launchToHomePage();
    struct Case {
        const char* line;
        std::function<void()> before;
        std::function<bool()> changed;
    };
    const int gold = items(ItemProp_Gold);
    const Case cases[] = {
        {"setgold 250", nullptr, [gold] { return items(ItemProp_Gold) == gold + 250; }},
        {"setitem 2 7", nullptr, [] { return items(static_cast<ItemProp>(2)) == 7; }},
        {"setitem 2 7", nullptr, [] { return items(static_cast<ItemProp>(2)) == 7; }},  // a change of 0
        {"setitem 2", nullptr, [] { return items(static_cast<ItemProp>(2)) == 7; }},     // too few arguments
        {"setlife 2", nullptr, [] { return MPlayerData::getInstance()->getLife() == 2; }},
        {"logindayreset", [] { MPlayerData::getInstance()->setConLoginDays(4); },
         [] { return MPlayerData::getInstance()->getConLoginDays() == 0; }},
        {"rdd", [] { MPlayerData::getInstance()->setConLoginDays(4); },
         [] { return MPlayerData::getInstance()->getConLoginDays() == 0; }},
        {"lo", [] { AppDelegate::setIsLevelAllOpen(false); },
         [] { return AppDelegate::getIsLevelAllOpen() && MPlayerData::getInstance()->getLastLevel() >= 1; }},
        {"lc", nullptr, [] { return !AppDelegate::getIsLevelAllOpen(); }},
        {"ul 30", nullptr, [] { return MPlayerData::getInstance()->getLastLevel() >= 29; }},
        // The win streak is saved while its level (the newest, past 10) is the current one.
        {"consuccess 6",
         [] { GameModelController::getInstance()->setLevel(MPlayerData::getInstance()->getLastLevel()); }, [] { return WinComboModule::getInstance()->getContinuousSuccessCntSaveData() == 6; }},
        {"fastpasslevel 3", nullptr, [] { return GameCenterController::getInstance()->isFastPassLevel(); }},
        {"fastpasslevel 0", nullptr, [] { return !GameCenterController::getInstance()->isFastPassLevel(); }},
        {"debug_addstep", nullptr, [] { return store()->getBoolForKey("infinity_add_step_debug", false); }},
        {"debug_addstep", nullptr, [] { return !store()->getBoolForKey("infinity_add_step_debug", true); }},
        {"timescale 2.5", nullptr,
         [] { return engine::Director::getInstance()->getScheduler()->getTimeScale() == 2.5f; }},
        {"timescale nan", nullptr,
         [] { return engine::Director::getInstance()->getScheduler()->getTimeScale() == 2.5f; }},
        {"timescale 1", nullptr, [] { return engine::Director::getInstance()->getScheduler()->getTimeScale() == 1.f; }},
        {"rt", [] { SettingModule::getInstance()->setRTEnabled(false); },
         [] { return SettingModule::getInstance()->isRTEnabled(); }},
        {"time_debug 1", nullptr, [] { return TimeModule::getInstance()->isDebugMode(); }},
        {"time_debug 0", nullptr, [] { return !TimeModule::getInstance()->isDebugMode(); }},
        {"rank_debug", nullptr, [] { return LeaderboardModule::getInstance()->isDebugMode(); }},
        {"lp 1", nullptr,
         [] { return ScreenRecordController::getInstance()->getScreenRecordState() == ScreenRecordState_RecordLocal; }},
        {"lp 7", nullptr,
         [] { return ScreenRecordController::getInstance()->getScreenRecordState() == ScreenRecordState_RecordLocal; }},
        {"lp 0", nullptr,
         [] { return ScreenRecordController::getInstance()->getScreenRecordState() == ScreenRecordState_Record; }},
        {"setug 3", nullptr, [] { return store()->getIntegerForKey("user_group_levels", 0) == 3; }},
        {"setres 2", nullptr, [] { return store()->getIntegerForKey("UserData_Debug_Mac_Resolution", 0) == 2; }},
        {"setip 10.0.0.2", nullptr, [] { return store()->getStringForKey("web_utils_debug_ip") == "10.0.0.2"; }},
        {"upls 1", [] { store()->setIntegerForKey("level_update_version", 9); },
         [] { return store()->getIntegerForKey("level_update_version", -1) == 0; }},
        {"wipeshop", [] { store()->setStringForKey("UserData_PurchaseTimes", "3-1"); },
         [] { return store()->getStringForKey("UserData_PurchaseTimes", "x").empty(); }},
        {"reset-asklives", [] { store()->setIntegerForKey("UserData_LastRequestLiveTime", 99); },
         [] { return store()->getIntegerForKey("UserData_LastRequestLiveTime", -1) == 0; }},
        {"reset_skill", [] { store()->setBoolForKey("UserData_SkillTips_Bomb", true); },
         [] { return store()->hasKey("UserData_SkillTips_Rocket") && !store()->getBoolForKey("UserData_SkillTips_Bomb", true); }},
        {"rmfg", [] { store()->setIntegerForKey("UserData_FreeGoldRewardTimes", 2); },
         [] { return store()->getIntegerForKey("UserData_FreeGoldRewardTimes", -1) == 0; }},
        {"sd", nullptr, [] { return DebugWindow::getInstance()->getCcbVarByName<engine::Node>("root")->isVisible(); }},
        {"shop", nullptr, [] { return ShopPopupUI::getInstance()->getParent() != nullptr; }},
        {"dailylogin", nullptr,
         [] {
             for (engine::Node* child : TQSceneMng::getInstance()->getUIScene()->getChildren())
                 if (dynamic_cast<DailyLoginLayer*>(child) && child->getLocalZOrder() == 10002) return true;
             return false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.before) c.before();
        type(c.line);
        EXPECT_TRUE(c.changed());
    }
}

TEST_F(CommandsTest, ADigitsOnlyNameOpensThatLevelsStartPopupFromTheMap) {
    launchToHomePage();
    MPlayerData::getInstance()->unLockLevel(5, 3);
    type("3");
    step(0.1f);
    MLevelUI* popup = shown<MLevelUI>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLevel(), 2) << "level number 3 is index 2";
    type("3x");
    EXPECT_EQ(DebugWindow::getInstance()->getHistory().size(), 2u) << "recorded, nothing run";
}

TEST_F(CommandsTest, TheFullResetEmptiesProgressAndHidesTheConsoleNextTime) {
    launchToHomePage();
    MPlayerData::getInstance()->unLockLevel(6, 3);
    store()->setBoolForKey(DebugWindow::kLogSwitchKey, true);
    AppDelegate::setIsLevelAllOpen(true);
    store()->setIntegerForKey("UserData_PropID", 4);
    type("rd");
    EXPECT_FALSE(store()->getBoolForKey(DebugWindow::kLogSwitchKey, true));
    EXPECT_FALSE(AppDelegate::getIsLevelAllOpen());
    EXPECT_EQ(store()->getIntegerForKey("UserData_PropID", -1), 0);
    EXPECT_TRUE(store()->getStringForKey("levelData3", "x").empty()) << "the stored progress is empty";
}

}  // namespace
