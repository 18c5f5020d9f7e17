// Console commands on levels, play and boosters.
#include "AppDelegate.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GamePower/GamePowerLuckController.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/MComboLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/GameUI/MoreStepUI.h"
#include "components/Gift/GiftBoxModule.h"
#include "components/Gift/GiftBuffModule.h"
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

// Any number other than 0 switches on, "-1" included; text that is no number reads as 0 and
// switches off.
bool on(const std::string& text) {
    return DebugCommands::toInt(text) != 0;
}

// Callers test the result for null, so a command typed outside a level does nothing.
MNorGameScene* levelScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

// Registration happens while the constant is initialized. Handlers read a[0] without a check of
// their own, so the number beside each name must cover every argument its handler reads
// unconditionally.
const bool kRegistered = DebugCommands::add({
    {"lo", 0,
     [](DebugWindow&, const Args&) {
         AppDelegate::setIsLevelAllOpen(true);
         MPlayerData* player = MPlayerData::getInstance();
         // Besides the switch, the level after the last one is really unlocked: with 40 as the
         // last level, 41 opens with 5 stars. "lc" turns off the switch alone and leaves that
         // unlock in place.
         player->unLockLevel(player->getLastLevel() + 1, kUnlockStars);
     }},
    {"lc", 0, [](DebugWindow&, const Args&) { AppDelegate::setIsLevelAllOpen(false); }},
    {"ul", 1,
     [](DebugWindow&, const Args& a) { MPlayerData::getInstance()->unLockLevel(DebugCommands::toInt(a[0]), kUnlockStars); }},
    {"testlevel", 0,
     [](DebugWindow&, const Args& a) {
         // Any number below 1 builds every level, as 0 does (and 1 - 1 does).
         const int n = a.empty() ? 0 : DebugCommands::toInt(a[0]);
         // Typed levels count from 1 and the call takes an index from 0: "12" passes 11 and "1"
         // passes 0, while no argument passes -1.
         MMapData::getInstance()->testGamePower(n > 0 ? n - 1 : -1);
     }},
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
         // A missing scene and a missing combo layer both end as null here, so one test covers
         // them.
         MComboLayer* combo = scene ? scene->getComboLayer() : nullptr;
         if (!combo) return;
         // Only 1 to 3 have an effect to play; other numbers fall through to the default and do
         // nothing.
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
         // A toggle: a key never stored reads as false, so the first call stores true and shows
         // "open". The setting is stored, so it is not tied to the level being played.
         const bool now = !store->getBoolForKey(kInfiniteAddStepKey, false);
         store->setBoolForKey(kInfiniteAddStepKey, now);
         ToastUI::getInstance()->show(now ? "open" : "close");
     }},
    {"unlock_power", 1,
     [](DebugWindow&, const Args& a) {
         const int id = DebugCommands::toInt(a[0]);
         // An id the gift boxes refuse (outside 0 to 31, logged there) is not equipped either.
         GiftBoxModule* gifts = GiftBoxModule::getInstance();
         // The unlock comes first and is then read back, which leaves the rule on valid ids to the
         // gift boxes instead of repeating it here.
         gifts->setIsUnlock(id, true);
         if (gifts->isUnlock(id)) GamePowerController::getInstance()->setPropID(id);
     }},
    {"energy", 1,
     [](DebugWindow&, const Args& a) {
         // The buff and its gift box are two separate states; both get the same value, so "0"
         // takes back both.
         GiftBuffModule::getInstance()->setIsEnergyBuff(on(a[0]));
         GiftBoxModule::getInstance()->setIsUnlock(GiftBoxModule::kEnergyGift, on(a[0]));
     }},
    {"xichenqi", 1,
     [](DebugWindow&, const Args& a) {
         // Paired in the same way as "energy": changing one without the other would leave the buff
         // and the gift box disagreeing.
         GiftBuffModule::getInstance()->setIsAbsorbBuff(on(a[0]));
         GiftBoxModule::getInstance()->setIsUnlock(GiftBoxModule::kAbsorbGift, on(a[0]));
     }},
    {"videoContinue_reset", 0, [](DebugWindow&, const Args&) { GamePowerLuckController::getInstance()->setOpenBoxTime(0); }},
    {"wincombo", 1,
     [](DebugWindow&, const Args& a) {
         MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
         MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
         // Each step passes null on when the home scene, its page or the button is absent, so the
         // command is harmless away from home. Numbers other than 0 are reduced to 1 for the test.
         if (auto* combo = page ? page->getCcbVarByName<WinComboBtn>("combo") : nullptr) combo->test(on(a[0]) ? 1 : 0);
     }},
});

}  // namespace
