// Console commands on levels, play and boosters.
#include "AppDelegate.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/MComboLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/HomeUI/WinComboBtn.h"
#include "components/PromptBox/ToastUI.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/UserDefault.h"

namespace {

using Args = std::vector<std::string>;
constexpr int kUnlockStars = 5;
constexpr const char* kInfiniteAddStepKey = "infinity_add_step_debug";

bool on(const std::string& text) {
    return DebugCommands::toInt(text) != 0;
}

MNorGameScene* levelScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

const bool kRegistered = DebugCommands::add({
    {"lo", 0,
     [](DebugWindow&, const Args&) {
         AppDelegate::setIsLevelAllOpen(true);
         MPlayerData* player = MPlayerData::getInstance();
         player->unLockLevel(player->getLastLevel() + 1, kUnlockStars);
     }},
    {"lc", 0, [](DebugWindow&, const Args&) { AppDelegate::setIsLevelAllOpen(false); }},
    {"ul", 1,
     [](DebugWindow&, const Args& a) { MPlayerData::getInstance()->unLockLevel(DebugCommands::toInt(a[0]), kUnlockStars); }},
    {"findid", 1, [](DebugWindow&, const Args& a) { MMapData::getInstance()->findIdInLevel(DebugCommands::toInt(a[0])); }},
    {"fastpasslevel", 1,
     [](DebugWindow&, const Args& a) { GameCenterController::getInstance()->setIsFastPassLevel(on(a[0])); }},
    {"aim", 1, [](DebugWindow&, const Args& a) { GameCenterController::getInstance()->setIsDrawAimlineOffset(on(a[0])); }},
    {"star", 1,
     [](DebugWindow&, const Args& a) {
         if (MNorGameScene* scene = levelScene())
             if (MGameTopBar* bar = scene->getMGameTopBar()) bar->playAnimAddStar(DebugCommands::toInt(a[0]));
     }},
    {"fenwei", 1,
     [](DebugWindow&, const Args& a) {
         MNorGameScene* scene = levelScene();
         MComboLayer* combo = scene ? scene->getComboLayer() : nullptr;
         if (!combo) return;
         switch (DebugCommands::toInt(a[0])) {
             case 1: combo->playComboEffectLevel1(0.f); break;
             case 2: combo->playComboEffectLevel2(0.f); break;
             case 3: combo->playComboEffectLevel3(0.f); break;
             default: break;
         }
     }},
    {"morestep", 0, [](DebugWindow&, const Args&) { MoreStepUI::getInstance()->show(0.f); }},
    {"debug_addstep", 0,
     [](DebugWindow&, const Args&) {
         engine::UserDefault* store = engine::UserDefault::getInstance();
         const bool now = !store->getBoolForKey(kInfiniteAddStepKey, false);
         store->setBoolForKey(kInfiniteAddStepKey, now);
         ToastUI::getInstance()->show(now ? "open" : "close");
     }},
    {"videoContinue_reset", 0, [](DebugWindow&, const Args&) { GamePowerLuckController::getInstance()->setOpenBoxTime(0); }},
    {"wincombo", 1,
     [](DebugWindow&, const Args& a) {
         MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
         MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
         if (auto* combo = page ? page->getCcbVarByName<WinComboBtn>("combo") : nullptr) combo->test(on(a[0]) ? 1 : 0);
     }},
});

}  // namespace
