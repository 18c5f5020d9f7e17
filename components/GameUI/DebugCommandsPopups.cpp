// Console commands that open a popup directly (each with an empty close callback).
#include "components/Activity/FirstChargeTipsUI.h"
#include "components/Activity/Lt_BestOffer.h"
#include "components/Activity/JackPot/RouletteModule.h"
#include "components/Activity/JackPot/RouletteUI.h"
#include "components/Activity/MaxLifeIncreaseTipsUI.h"
#include "components/Activity/WeekTaskModule.h"
#include "components/GameUI/DailyLoginLayer.h"
#include "components/GameUI/DailyReward.h"
#include "components/GameUI/DailyRewardScene.h"
#include "components/GameUI/DebugCommands.h"
#include "components/Gift/GiftBoxLayer.h"
#include "components/Gift/RewardUI.h"
#include "components/Gift/VaultGoldCoinsCollectionFullUI.h"
#include "components/Gift/VaultGoldCoinsCollectionUI.h"
#include "components/Gift/VaultModule.h"
#include "components/PromptBox/RenameUI.h"
#include "components/Shop/RemoveAdTips.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBuyItemUI.h"
#include "components/Shop/ShopPopupUI.h"
#include "components/Social/LeaderboardStar.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"

namespace {

using Args = std::vector<std::string>;

// The table reaches DebugCommands::add while this constant is initialised, so no code calls these
// rows by name. Each row holds the typed word, the smallest number of arguments and the function
// to run. DebugWindow::onCMD drops a line with fewer arguments than that number, which is why a
// row marked 1 can read a[0] without testing, while a row marked 0 must check before it reads one.
const bool kRegistered = DebugCommands::add({
    {"shop", 0, [](DebugWindow&, const Args&) { ShopPopupUI::getInstance()->open(nullptr); }},
    {"buyitem", 1,
     [](DebugWindow&, const Args& a) { ShopBuyItemUI::getInstance()->open(DebugCommands::toInt(a[0]), false, nullptr); }},
    {"sbundle", 1,
     [](DebugWindow&, const Args& a) {
         // The pointer is declared and tested in one step, so popup is called only when create
         // returned an object.
         if (ShopBundleTips* tips = ShopBundleTips::create(static_cast<BundleType>(DebugCommands::toInt(a[0]))))
             tips->popup(nullptr);
     }},
    {"rmads", 0,
     [](DebugWindow&, const Args&) {
         if (RemoveAdTips* tips = RemoveAdTips::create()) tips->popup(nullptr);
     }},
    {"firstcharge", 0, [](DebugWindow&, const Args&) { FirstChargeTipsUI::popup(nullptr); }},
    {"ltb", 0, [](DebugWindow&, const Args&) { Lt_BestOffer::getInstance()->open(nullptr); }},
    {"fly", 0, [](DebugWindow&, const Args&) { MaxLifeIncreaseTipsUI::popup(nullptr); }},
    {"Dd", 0, [](DebugWindow&, const Args&) { DailyReward::createCCB(nullptr); }},
    {"daw", 1, [](DebugWindow&, const Args& a) { DailyRewardScene::createCcb(DebugCommands::toInt(a[0]), nullptr); }},
    {"gift", 1,
     [](DebugWindow&, const Args& a) {
         // Maps the typed word to a grade and is built once, on the first "gift" command: "gift
         // ss" opens a box of GiftBoxGrade_1, "gift c" one of GiftBoxGrade_3.
         static const std::pair<const char*, GiftBoxGrade> kGrades[] = {
             {"s", GiftBoxGrade_0}, {"ss", GiftBoxGrade_1}, {"sss", GiftBoxGrade_2}, {"c", GiftBoxGrade_3}};
         for (const auto& [word, grade] : kGrades) {
             // The left side is a std::string, so this compares characters and not addresses. The
             // match is exact and sensitive to case: "SS" fits no row, the loop runs out and no
             // box opens.
             if (a[0] != word) continue;
             std::string title = "测试";
             GiftBoxLayer::showGiftBox(grade, title);
             return;
         }
     }},
    {"starbox", 0, [](DebugWindow&, const Args&) { RewardUI::getInstance()->show(nullptr, TreasureBox_Star); }},
    {"crownbox", 0, [](DebugWindow&, const Args&) { RewardUI::getInstance()->show(nullptr, TreasureBox_Crown); }},
    {"roulette", 0,
     [](DebugWindow&, const Args& a) {
         // The index is optional, hence the minimum of 0. "roulette 2" stores 2 before the wheel
         // is shown; a bare "roulette" leaves the module's index as it is.
         if (!a.empty()) RouletteModule::getInstance()->setVipIndex(DebugCommands::toInt(a[0]));
         RouletteUI::getInstance()->show(nullptr);
     }},
    {"wt", 0, [](DebugWindow&, const Args&) { WeekTaskModule::getInstance()->showTaskUI(nullptr); }},
    {"vault", 1,
     [](DebugWindow&, const Args& a) {
         VaultModule* vault = VaultModule::getInstance();
         // The choice is compared as text, so "01" or "4" changes nothing. In each branch the coin
         // amount is set before the popup opens, and this command does not put the earlier amount
         // back.
         if (a[0] == "1") {
             vault->setCollectionGoldCoins(0);
             VaultGoldCoinsCollectionUI::popup(100, 350, nullptr);
         } else if (a[0] == "2") {
             vault->setCollectionGoldCoins(500);
             VaultGoldCoinsCollectionUI::popup(150, 350, nullptr);
         } else if (a[0] == "3") {
             // Same 500 coins as choice 2, but a different popup, opened with the just-full
             // status.
             vault->setCollectionGoldCoins(500);
             VaultGoldCoinsCollectionFullUI::popup(VaultGoldCoinsCollectionFullUI::StartupStatus_JustFull, nullptr);
         }
     }},
    // Either popup is none (logged) when its UI file does not read.
    {"rankstar", 0,
     [](DebugWindow&, const Args&) {
         if (LeaderboardStar* table = LeaderboardStar::getInstance()) table->open(nullptr);
     }},
    {"rename", 0,
     [](DebugWindow&, const Args&) {
         if (RenameUI* popup = RenameUI::getInstance()) popup->open(nullptr);
     }},
    {"dailylogin", 0,
     [](DebugWindow&, const Args&) {
         MMainUsedScene* scene = TQSceneMng::getInstance()->getUIScene();
         // Leaving here, before Layer() is called, means no layer is made when there is no scene
         // to hold it.
         if (!scene) return;
         // The layer goes onto the scene, not the console. Its z of 10002 is below
         // DebugWindow::kZOrder (100001), so the console still draws above it when both hang on
         // the same scene.
         if (DailyLoginLayer* track = DailyLoginLayer::Layer()) scene->addChild(track, 10002);
     }},
});

}  // namespace
