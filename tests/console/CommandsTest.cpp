// One table over the console's commands: each typed line and the state it
// changes (inventory, progress, stored keys, switches, the popup opened).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "AppDelegate.h"
#include "CoreFunc.h"
#include "ProtoCommon.pb.h"
#include "TimeModule.h"
#include "components/Activity/FirstChargeTipsUI.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/JackPot/RouletteUI.h"
#include "components/Activity/Lt_BestOffer.h"
#include "components/Activity/MaxLifeIncreaseTipsUI.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/Activity/WeekTaskPopup.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GameUI/DailyLoginLayer.h"
#include "components/GameUI/DailyReward.h"
#include "components/GameUI/DailyRewardScene.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/DebugWindow.h"
#include "components/GameUI/MComboLayer.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Gift/GiftBoxLayer.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/GiftBuffModule.h"
#include "components/Gift/RewardUI.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultGoldCoinsCollectionUI.h"
#include "components/Gift/VaultModule.h"
#include "components/HomeUI/MLevelUI.h"
#include "components/HomeUI/WinComboBtn.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/PromptBox/RenameUI.h"
#include "components/PromptBox/ToastUI.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Setting/SettingModule.h"
#include "components/Shop/RemoveAdTips.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/Social/LeaderboardModule.h"
#include "components/Social/LeaderboardStar.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/PolygonSprite.h"
#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/FrameStats.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "extesions/ScreenCapture.h"
#include "homeui/HomeFixture.h"
#include "levelplay/LevelFlowFixture.h"
#include "sdk/DeviceIdUtils.h"

namespace {

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}
int items(ItemProp item) {
    return ItemModule::getInstance()->getItemCount(item);
}

// Anywhere in the running scene, the newest of its kind.
template <class Popup>
Popup* anywhere(engine::Node* node = nullptr) {
    if (!node) node = engine::Director::getInstance()->getRunningScene();
    Popup* found = dynamic_cast<Popup*>(node);
    for (engine::Node* child : node->getChildren())
        if (Popup* inner = anywhere<Popup>(child)) found = inner;
    return found;
}
GiftBoxModule* gifts() {
    return GiftBoxModule::getInstance();
}
GiftBuffModule* buffs() {
    return GiftBuffModule::getInstance();
}
int role() {
    return GamePowerController::getInstance()->getPropID();
}
int vaultCoins() {
    return VaultModule::getInstance()->getCollectionGoldCoins();
}
GamePowerLuckController* luck() {
    return GamePowerLuckController::getInstance();
}
LeaderboardModule* tournament() {
    return LeaderboardModule::getInstance();
}
// The home page's win-streak button.
WinComboBtn* comboButton() {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
    return page ? page->getCcbVarByName<WinComboBtn>("combo") : nullptr;
}
// The kind of box the box-opening popup shows, -1 while it is not open.
int rewardBox() {
    RewardUI* popup = RewardUI::getInstance();
    return popup->getParent() ? popup->getKind() : -1;
}
// A screen read from the UI file name, anywhere in the running scene.
QCoreLayer* screenNamed(const std::string& file, engine::Node* node = nullptr) {
    if (!node) node = engine::Director::getInstance()->getRunningScene();
    if (auto* screen = dynamic_cast<QCoreLayer*>(node); screen && screen->getFileName() == file)
        return screen;
    for (engine::Node* child : node->getChildren())
        if (QCoreLayer* found = screenNamed(file, child)) return found;
    return nullptr;
}

void type(const std::string& line) {
    DebugWindow* console = DebugWindow::getInstance();
    console->getInput()->setText(line);
    console->editBoxReturn(console->getInput());
}

struct Case {
    const char* line;
    std::function<void()> before;
    std::function<bool()> changed;
};

template <size_t N>
void typeEach(const Case (&cases)[N]) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.before) c.before();
        type(c.line);
        EXPECT_TRUE(c.changed());
    }
}

class CommandsTest : public HomeFixture {};

// The commands that act on the running level.
class LevelCommandsTest : public LevelFlowFixture {
protected:
    void enterALevel() {
        // Past the first levels' lessons.
        useLevels(std::vector<DrawnLevel>(6, DrawnLevel{1, 20, {" B B R R B B R R", "R R B B R R B B"}}));
        MPlayerData::getInstance()->unLockLevel(5, 3);
        launch();
        ASSERT_TRUE(enterLevel(5));
    }
};

TEST_F(CommandsTest, EachTypedLineChangesItsState) {
    launchToHomePage();
    const int gold = items(ItemProp_Gold);
    const Case cases[] = {
        {"setgold 250", nullptr, [gold] { return items(ItemProp_Gold) == gold + 250; }},
        {"setitem 2 7", nullptr, [] { return items(static_cast<ItemProp>(2)) == 7; }},
        {"setitem 2 7", nullptr, [] { return items(static_cast<ItemProp>(2)) == 7; }},  // a change of 0
        {"setitem 2", nullptr, [] { return items(static_cast<ItemProp>(2)) == 7; }},    // too few arguments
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
         [] { GameModelController::getInstance()->setLevel(MPlayerData::getInstance()->getLastLevel()); },
         [] { return WinComboModule::getInstance()->getContinuousSuccessCntSaveData() == 6; }},
        {"fastpasslevel 3", nullptr, [] { return GameCenterController::getInstance()->isFastPassLevel(); }},
        {"fastpasslevel 0", nullptr, [] { return !GameCenterController::getInstance()->isFastPassLevel(); }},
        {"debug_addstep", nullptr, [] { return store()->getBoolForKey("infinity_add_step_debug", false); }},
        {"debug_addstep", nullptr, [] { return !store()->getBoolForKey("infinity_add_step_debug", true); }},
        {"timescale 2.5", nullptr,
         [] { return engine::Director::getInstance()->getScheduler()->getTimeScale() == 2.5f; }},
        {"timescale nan", nullptr,
         [] { return engine::Director::getInstance()->getScheduler()->getTimeScale() == 2.5f; }},
        {"timescale 1", nullptr,
         [] { return engine::Director::getInstance()->getScheduler()->getTimeScale() == 1.f; }},
        {"rt", [] { SettingModule::getInstance()->setRTEnabled(false); },
         [] { return SettingModule::getInstance()->isRTEnabled(); }},
        {"time_debug 1", nullptr, [] { return TimeModule::getInstance()->isDebugMode(); }},
        {"rank_debug 4", [] { TimeModule::getInstance()->setDebugMode(false); },
         [] {
             return LeaderboardModule::getInstance()->debugRank == 4 && TimeModule::getInstance()->isDebugMode() &&
                    LeaderboardModule::getInstance()->isDebugMode();
         }},
        {"time_debug 0", nullptr, [] { return !TimeModule::getInstance()->isDebugMode(); }},
        {"rank_debug", nullptr, [] { return LeaderboardModule::getInstance()->isDebugMode(); }},
        {"lp 1", nullptr,
         [] {
             return ScreenRecordController::getInstance()->getScreenRecordState() ==
                    ScreenRecordState_RecordLocal;
         }},
        {"lp 7", nullptr,
         [] {
             return ScreenRecordController::getInstance()->getScreenRecordState() ==
                    ScreenRecordState_RecordLocal;
         }},
        {"lp 0", nullptr,
         [] {
             return ScreenRecordController::getInstance()->getScreenRecordState() == ScreenRecordState_Record;
         }},
        {"setug 3", nullptr, [] { return store()->getIntegerForKey("user_group_levels", 0) == 3; }},
        {"setres 2", nullptr,
         [] { return store()->getIntegerForKey("UserData_Debug_Mac_Resolution", 0) == 2; }},
        {"setip 10.0.0.2", nullptr,
         [] { return store()->getStringForKey("web_utils_debug_ip") == "10.0.0.2"; }},
        {"upls 1", [] { store()->setIntegerForKey("level_update_version", 9); },
         [] { return store()->getIntegerForKey("level_update_version", -1) == 0; }},
        {"wipeshop", [] { store()->setStringForKey("UserData_PurchaseTimes", "3-1"); },
         [] { return store()->getStringForKey("UserData_PurchaseTimes", "x").empty(); }},
        {"reset-asklives", [] { store()->setIntegerForKey("UserData_LastRequestLiveTime", 99); },
         [] { return store()->getIntegerForKey("UserData_LastRequestLiveTime", -1) == 0; }},
        {"reset_skill", [] { store()->setBoolForKey("UserData_SkillTips_Bomb", true); },
         [] {
             return store()->hasKey("UserData_SkillTips_Rocket") &&
                    !store()->getBoolForKey("UserData_SkillTips_Bomb", true);
         }},
        {"rmfg", [] { store()->setIntegerForKey("UserData_FreeGoldRewardTimes", 2); },
         [] { return store()->getIntegerForKey("UserData_FreeGoldRewardTimes", -1) == 0; }},
        {"sd", nullptr,
         [] { return DebugWindow::getInstance()->getCcbVarByName<engine::Node>("root")->isVisible(); }},
        {"unlock_power 3", [] { gifts()->setIsUnlock(3, false); },
         [] { return gifts()->isUnlock(3) && role() == 3; }},
        {"unlock_power 40", nullptr, [] { return role() == 3; }},  // no such gift: nothing equipped
        {"energy 1", nullptr,
         [] { return buffs()->getIsEnergyBuff() && gifts()->isUnlock(GiftBoxModule::kEnergyGift); }},
        {"energy 0", nullptr,
         [] { return !buffs()->getIsEnergyBuff() && !gifts()->isUnlock(GiftBoxModule::kEnergyGift); }},
        {"xichenqi 2", nullptr,
         [] { return buffs()->getIsAbsorbBuff() && gifts()->isUnlock(GiftBoxModule::kAbsorbGift); }},
        {"xichenqi 0", nullptr,
         [] { return !buffs()->getIsAbsorbBuff() && !gifts()->isUnlock(GiftBoxModule::kAbsorbGift); }},
        {"xichenqi", nullptr, [] { return !buffs()->getIsAbsorbBuff(); }},  // too few arguments
        {"testlevel 2", nullptr, [] { return GameModelController::getInstance()->getGameLevel() == 1; }},
        {"testlevel 0", nullptr,  // below 1: every level in turn, the last one stays
         [] {
             return GameModelController::getInstance()->getGameLevel() ==
                    MMapData::getInstance()->getMaxLevel() - 1;
         }},
        {"testlevel 3", nullptr, [] { return GameModelController::getInstance()->getGameLevel() == 2; }},
        {"debuginfo 1", nullptr,
         [] { return engine::FrameStats::isDisplayed() && !DebugWindow::getInstance()->isFpsShown(); }},
        {"fps", nullptr, [] { return engine::FrameStats::isDisplayed(); }},  // its flag was off
        {"fps", nullptr, [] { return !engine::FrameStats::isDisplayed(); }},
        {"debuginfo 0", [] { type("fps"); }, [] { return !engine::FrameStats::isDisplayed(); }},
        {"polytest", nullptr,
         [] {
             auto* sprite = anywhere<engine::PolygonSprite>(DebugWindow::getInstance());
             return sprite && sprite->getTriangleCount() == 2 &&
                    sprite->getPosition() == engine::Vec2(150.f, 150.f);
         }},
        {"ddd", nullptr, [] { return anywhere<ScreenCapture>(DebugWindow::getInstance()) != nullptr; }},
        {"shop", nullptr, [] { return ShopPopupUI::getInstance()->getParent() != nullptr; }},
        {"dailylogin", nullptr,
         [] {
             for (engine::Node* child : TQSceneMng::getInstance()->getUIScene()->getChildren())
                 if (dynamic_cast<DailyLoginLayer*>(child) && child->getLocalZOrder() == 10002) return true;
             return false;
         }},
        {"vault 4", [] { VaultModule::getInstance()->setCollectionGoldCoins(120); },
         [] {
             return vaultCoins() == 120 && !anywhere<VaultGoldCoinsCollectionUI>() &&
                    !anywhere<VaultGoldCoinsCollectionFullUI>();
         }},
        {"vault 1", nullptr, [] { return vaultCoins() == 0 && anywhere<VaultGoldCoinsCollectionUI>(); }},
        {"vault 3", nullptr,
         [] { return vaultCoins() == 500 && anywhere<VaultGoldCoinsCollectionFullUI>(); }},
        {"gift cc", nullptr, [] { return !anywhere<GiftBoxLayer>(); }},
        {"gift", nullptr, [] { return !anywhere<GiftBoxLayer>(); }},
        {"gift ss", nullptr, [] { return anywhere<GiftBoxLayer>() != nullptr; }},
        {"printitems", nullptr,
         [] { return items(static_cast<ItemProp>(2)) == 7; }},  // listed, shown nowhere
        {"setlifei 600", nullptr, [] { return MPlayerData::getInstance()->getInfinitLifeCD() == 600; }},
        {"setlifei -5", nullptr, [] { return MPlayerData::getInstance()->getInfinitLifeCD() == 0; }},
        {"findid 7", [] { GameModelController::getInstance()->setLevel(4); },  // walks the levels, loads none
         [] { return GameModelController::getInstance()->getGameLevel() == 4; }},
        {"aim 1", nullptr, [] { return GameCenterController::getInstance()->isDrawAimlineOffset(); }},
        {"aim 0", nullptr, [] { return !GameCenterController::getInstance()->isDrawAimlineOffset(); }},
        {"star 1", nullptr, [] { return !screenNamed("ui_star"); }},  // no level scene
        {"videoContinue_reset", [] { luck()->setOpenBoxTime(2); },
         [] {
             return luck()->getOpenBoxTime() == 0 &&
                    store()->getIntegerForKey(GamePowerLuckController::kOpenBoxTimeKey, -1) == 0;
         }},
        {"wincombo 1", nullptr, [] { return comboButton()->isScheduled(WinComboBtn::kScheduleKey); }},
        {"wincombo 0", [] { comboButton()->setCountDownSecond(30); },
         [] {
             return comboButton()->getCountDownSecond() == 0 &&
                    !comboButton()->isScheduled(WinComboBtn::kScheduleKey);
         }},
        {"buyitem 3", nullptr,
         [] {
             return ShopBuyItemUI::getInstance()->getParent() &&
                    ShopBuyItemUI::getInstance()->getCatalogueId() == 3;
         }},
        {"sbundle 2", nullptr,
         [] {
             return anywhere<ShopBundleTips>() &&
                    anywhere<ShopBundleTips>()->getBundleType() == BundleType_SpecialOffer;
         }},
        {"sbundle 40", nullptr,  // no such kind: nothing newer
         [] { return anywhere<ShopBundleTips>()->getBundleType() == BundleType_SpecialOffer; }},
        {"rmads", nullptr, [] { return anywhere<RemoveAdTips>() != nullptr; }},
        {"firstcharge", nullptr, [] { return anywhere<FirstChargeTipsUI>() != nullptr; }},
        {"ltb", nullptr, [] { return Lt_BestOffer::getInstance()->getParent() != nullptr; }},
        {"fly", nullptr, [] { return anywhere<MaxLifeIncreaseTipsUI>() != nullptr; }},
        {"Dd", nullptr, [] { return anywhere<DailyReward>() != nullptr; }},
        {"daw 3", nullptr,
         [] {
             return anywhere<DailyRewardScene>() &&
                    anywhere<DailyRewardScene>()->getBoxType() == DailyRewardScene::BoxType_Star;
         }},
        {"starbox", nullptr, [] { return rewardBox() == TreasureBox_Star; }},
        {"crownbox", nullptr, [] { return rewardBox() == TreasureBox_Crown; }},
        {"roulette 4", nullptr,
         [] {
             return RouletteModule::getInstance()->getVipIndex() == 4 &&
                    RouletteUI::getInstance()->getParent();
         }},
        {"wt", nullptr, [] { return anywhere<WeekTaskPopup>() != nullptr; }},
        {"rankstar", nullptr, [] { return LeaderboardStar::getInstance()->getParent() != nullptr; }},
        {"rename", nullptr, [] { return RenameUI::getInstance()->getParent() != nullptr; }},
        {"time_offset 3600", nullptr,
         [] { return TimeModule::getInstance()->getServerTimeOffset() == 3600; }},
        {"servertime", [] { TimeModule::getInstance()->onServerTime(static_cast<int64_t>(kMonday)); },
         [] {
             return !TimeModule::getInstance()->isServerTimeOK() &&
                    TimeModule::getInstance()->getCountdown() <= 3.f;
         }},
        {"setug2 4", nullptr, [] { return CoreFunc::parallelGroupGet() == 4; }},
        {"noti_clear 1", [] { java().clearCalls(); },
         [] { return java().calls().empty(); }},  // nothing to cancel here
        {"wiperank",
         [] {
             TimeModule::getInstance()->onServerTime(static_cast<int64_t>(kMonday));
             tournament()->signup(3, 30);
         },
         [] {
             return tournament()->getStatus() == LeaderboardStatus_None && tournament()->getStartTime() == 0;
         }},
        {"wipewt",
         [] {
             WeekTaskModule::getInstance()->setCurrentTask({3, 1});
             WeekTaskModule::getInstance()->setWeekTaskShown(true);
         },
         [] {
             const ProtoCommon::WeekTaskData task = WeekTaskModule::getInstance()->getTaskInfo();
             return task.taskstate() == WeekTaskState_New && task.completedcount() == 0 &&
                    !task.weektaskshown();
         }},
        {"roulette_reset", [] { RouletteModule::getInstance()->upgrade(); },
         [] {
             return RouletteModule::getInstance()->getGrade() == 1 &&
                    store()->getIntegerForKey(RouletteModule::kGradeKey, -1) == 1;
         }},
        {"wipeitems", nullptr,
         [] { return items(static_cast<ItemProp>(2)) == 0 && items(ItemProp_Gold) == 0; }},
    };
    typeEach(cases);
}

TEST_F(LevelCommandsTest, EachTypedLineActsOnTheRunningLevel) {
    enterALevel();
    auto combo = [] { return game()->getComboLayer()->getLastEffectLevel(); };
    const Case cases[] = {
        {"fenwei 2", nullptr, [combo] { return combo() == 2; }},
        {"fenwei 5", nullptr, [combo] { return combo() == 2; }},  // no such effect
        {"fenwei 3", nullptr, [combo] { return combo() == 3; }},
        {"star 1", nullptr, [] { return screenNamed("ui_star") != nullptr; }},
        {"morestep", nullptr, [] { return MoreStepUI::getInstance()->getParent() == game(); }},
    };
    typeEach(cases);
}

TEST(CommandTableTest, ANameRegisteredTwiceIsLoggedAndTheFirstIsKept) {
    const DebugCommand* first = DebugCommands::find("setgold");
    ASSERT_NE(first, nullptr);
    const size_t size = DebugCommands::size();
    engine::LogCapture log;
    EXPECT_TRUE(DebugCommands::add({{"setgold", 0, [](DebugWindow&, const std::vector<std::string>&) {}}}));
    EXPECT_TRUE(log.contains("command setgold is registered twice"));
    EXPECT_EQ(DebugCommands::size(), size);
    ASSERT_EQ(DebugCommands::find("setgold"), first);
    EXPECT_EQ(first->minArguments, 1u) << "the first registration's";
}

// A popup whose UI file does not read is none: its command logs and opens nothing.
TEST_F(CommandsTest, APopupWhoseScreenDoesNotReadOpensNothing) {
    launchToHomePage();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath() + "damaged_screens/";
    ASSERT_TRUE(files->createDirectory(folder));
    for (const char* file : {"ac_star_a.zuvream", "ac_star_name.zuvream"})
        ASSERT_TRUE(files->writeStringToFile("not a screen", folder + file));
    files->addSearchPath(folder, true);
    LeaderboardStar::resetForTest();
    RenameUI::resetForTest();
    for (const char* line : {"rankstar", "rename"}) {
        SCOPED_TRACE(line);
        engine::LogCapture log;
        type(line);
        EXPECT_TRUE(log.contains("could not be read") || log.contains("did not read"));
    }
    EXPECT_EQ(anywhere<LeaderboardStar>(), nullptr);
    EXPECT_EQ(anywhere<RenameUI>(), nullptr);
}

TEST_F(CommandsTest, TheTestPageOpensOverHttpsWithoutTheDeviceId) {
    launchToHomePage();
    std::vector<std::string> opened;
    engine::Application::setUrlOpener([&opened](const std::string& url) { opened.push_back(url); });
    type("bl");
    engine::Application::setUrlOpener(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], DebugCommands::kTestPageUrl);
    EXPECT_EQ(opened[0].rfind("https://", 0), 0u);
    const std::string device = DeviceIdUtils::getDeviceId();
    if (!device.empty()) EXPECT_EQ(opened[0].find(device), std::string::npos);
}

TEST_F(CommandsTest, TheProtobufTestLeavesABookThatReadsBack) {
    launchToHomePage();
    const std::string path =
        engine::FileUtils::getInstance()->getWritablePath() + DebugCommands::kProtoTestFile;
    type("prototest");
    std::ifstream in(path, std::ios::binary);
    ProtoCommon::AddressBook book;
    ASSERT_TRUE(in && book.ParseFromIstream(&in));
    ASSERT_EQ(book.persons_size(), 1);
    ASSERT_EQ(book.persons(0).phones_size(), 2);
    EXPECT_EQ(book.persons(0).phones(0).type(), ProtoCommon::Person::HOME);
    EXPECT_EQ(book.persons(0).phones(1).type(), ProtoCommon::Person::WORK);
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
