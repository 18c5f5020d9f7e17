/*
 * Turns shots into booster charge and taps into booster use. onComboEvent feeds the rocket and
 * bomb buttons, whose progress refreshUI turns into a status; a tap goes through decideTap to
 * useSkills, which hands the booster to PetsLayer. The use then ends in cancelSkills or in
 * skillsEnd, which empties a spent charge. _skillsTag records where the booster in play came from,
 * and both PetsLayer's cost and skillsEnd read it. The rest shows guides, arrows and the
 * locked-booster tip, held weakly as they can close by themselves.
 */
#include "components/SkillsModule/SkillsBarUI.h"

#include <cstdio>

#include "GetText.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/PetsLayer.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsTips.h"
#include "components/Statistics/ElementStatistics.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "extesions/BlankButton.h"

namespace {

// Ties a button and its tip anchor in the UI file to a booster. The names must match that file: a
// slot whose button is not found is skipped without a message, and look-ups for its type then give
// null.
struct Slot {
    const char* node;
    SkillType type;
    const char* tipAnchor;
};
// The bar's slots are not in SkillType order.
const Slot kSlots[] = {{"skills_btn_0", SkillType_Bomb, "tipsanchor_0"},
                       {"skills_btn_1", SkillType_Rainbow, "tipsanchor_1"},
                       {"skills_btn_2", SkillType_Flash, "tipsanchor_2"},
                       {"skills_btn_3", SkillType_Rock, "tipsanchor_3"}};

// Texts of the guides and tips.
enum BarText : int {
    // The values are ids handed to GetText, so they have to agree with the text table.
    Text_RainbowGuide = 76,
    Text_BombFull = 78,
    Text_BombAtShooter = 79,
    Text_RocketFull = 81,
    Text_RocketAtShooter = 82,
    Text_FlashGuide = 130,
    Text_ComboBreak = 132,
    Text_CollectBombAndFrame = 133,
};

// Keys of values kept in UserDefault between runs; renaming one drops what a player's device has
// stored under it.
constexpr const char* kComboBreakTipsKey = "UserData_ComboBreakTips";
constexpr const char* kPropNeedGuideKey = "UserData_PropNeedGuide";
constexpr const char* kFailedWithFullKey = "UserData_FulledPropButFaildLevelContinueTimes";
constexpr const char* kLastGuideModeKey = "UserData_LastLevelGuidePropMode";
// The level index (shown as 20) that warns to collect bomb and frame bubbles.
constexpr int kCollectWarningLevel = 19;

int levelIndex() {
    return GameModelController::getInstance()->getGameLevel();
}

MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

PetsLayer* petLayer() {
    MNorGameScene* scene = gameScene();
    return scene ? scene->getGamePetLayer() : nullptr;
}

MShooterLayer* shooterLayer() {
    MNorGameScene* scene = gameScene();
    return scene ? scene->getShootLayer() : nullptr;
}

MShooterUI* shooterQueue() {
    MShooterLayer* shooter = shooterLayer();
    return shooter ? shooter->getShooterUI() : nullptr;
}

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

// Only the rocket and the bomb remember that the player has used them; the other boosters give
// null, and callers must check for it.
const char* storedTipKey(SkillType type) {
    return type == SkillType_Rock   ? SkillsTips::kRocketTipKey
           : type == SkillType_Bomb ? SkillsTips::kBombTipKey
                                    : nullptr;
}

void showText(int id) {
    if (MGuideStyleA* guide = MGuideStyleA::create()) {
        guide->show(GetText::shared()->getStrByID(id), true, engine::Vec2(), nullptr);
    }
}

}  // namespace

// Decides from its arguments alone, so onSkillsBtnClick and tapUseTag cannot disagree about a tap.
// With a Normal button, unlock level 10 and guide level 12, at level 15: one owned and progress
// 0.5 uses the item, one owned and progress 1 uses the charge, none owned opens the purchase. At
// level 10 the same button does nothing.
SkillsBarUI::TapResult SkillsBarUI::decideTap(SkillsBtnStatus status, float progress, int level,
                                              int unlockLevel, int guideLevel, int owned) {
    const bool full = progress >= 1.f;
    switch (status) {
        case SkillsBtnStatus_Locked:
            return Tap_ShowTips;
        case SkillsBtnStatus_Unlimited:
        case SkillsBtnStatus_Full:
            // At the unlock level the use counts as charged even with the progress below 1, so no
            // owned item is needed to try the booster there.
            return full || level == unlockLevel ? Tap_UseCharged : Tap_UseItem;
        case SkillsBtnStatus_Normal:
            if (level == unlockLevel) return Tap_Nothing;
            if (owned >= 1) return full ? Tap_UseCharged : Tap_UseItem;
            return level != guideLevel && level > unlockLevel ? Tap_BuyOne : Tap_Nothing;
    }
    return Tap_Nothing;
}

// ---- loading ------------------------------------------------------------------------------

void SkillsBarUI::onNodeLoaded(engine::Node* node, zuvream::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    for (const Slot& slot : kSlots) {
        auto* button = getCcbVarByName<SkillsBtnUI>(slot.node);
        if (!button) continue;
        button->setSkillsId(slot.type);
        _buttonsByType[slot.type] = button;
        if (engine::Control* use = button->getUseButton()) {
            // The reverse map: a tap reports only the pressed control, and onSkillsBtnClick finds
            // the booster by it. _buttonsByType serves the look-ups by booster.
            _typesByButton[use] = slot.type;
            use->addTargetWithActionForControlEvents(
                this, static_cast<engine::Control::Handler>(&SkillsBarUI::onSkillsBtnClick),
                engine::Control::EventType::TOUCH_UP_INSIDE);
        }
    }
    engine::Node* control = getCcbVarByName<engine::Node>("node_control");
    // A missing node is only logged and loading goes on: the tips are then added to the bar
    // itself, and refreshCancel checks its node again on each call.
    if (!control) engine::log("assertion failed: SkillsBarUI: no node_control in the UI file");
    if (!getCcbVarByName<engine::Node>("btn_cancel_node")) {
        engine::log("assertion failed: SkillsBarUI: no btn_cancel_node in the UI file");
    }
    if (QCoreLayer* tips = QCoreLayer::Layer("ui_skills_bar_tips")) {
        (control ? control : this)->addChild(tips);
        // Stays hidden until showSkillsTips; closeSkillsTips also relies on this, as it ignores
        // touches while the tip is not visible.
        tips->setVisible(false);
        _tipsLayer = tips;
    }
    if (engine::Node* mask = getCcbVarByName<engine::Node>("anchor_mask_click")) {
        if (BlankButton* blank = BlankButton::create()) {
            engine::WeakRef<SkillsBarUI> self(this);
            blank->setActionOnTouchBegan([self](engine::Node* n) {
                if (SkillsBarUI* bar = self.get()) bar->onTipsCloseBtnClick(n);
                return false;
            });
            mask->addChild(blank);
        }
    }
    _levelDifficulty = skillsLevelDifficulty();
}

zuvream::ControlHandler SkillsBarUI::onResolveZUVCCControlSelector(engine::Ref* target,
                                                                   const std::string& name) {
    // The base class answers first, so a name it already handles never reaches the bar's own two
    // handlers.
    if (zuvream::ControlHandler handler = QCoreLayer::onResolveZUVCCControlSelector(target, name))
        return handler;
    if (target != this) return nullptr;
    if (name == "OnClickCancel") return static_cast<zuvream::ControlHandler>(&SkillsBarUI::onClickCancel);
    if (name == "onPauseClicked") return static_cast<zuvream::ControlHandler>(&SkillsBarUI::onPauseClicked);
    return nullptr;
}

void SkillsBarUI::setAnimManager(const zuvream::ZUVAnimationManagerMapPtr& managers) {
    QCoreLayer::setAnimManager(managers);
    // Follows the base call because refreshUI starts the rest animation, which needs the managers
    // just handed over.
    refreshUI();
}

void SkillsBarUI::onEnter() {
    QCoreLayer::onEnter();
    // Entering the bar clears the filled and fired marks that setSkillsFulled and setSkillsFired
    // put on the boosters.
    SkillsModule::getInstance()->celanSkillsFulledAndFired();
    _propGuideMode = 0;
    if (store()->getIntegerForKey(kFailedWithFullKey, 0) > 1 &&
        store()->getBoolForKey(kPropNeedGuideKey, false)) {
        // Mode 1 needs more than one stored failure, the guide flag and a last mode of 0. With 2
        // failures and the flag set, last mode 0 gives 1 and last mode 1 gives 0; with 1 failure
        // the mode stays 0. missedBoosterArrow reads the result.
        _propGuideMode = store()->getIntegerForKey(kLastGuideModeKey, 0) == 0 ? 1 : 0;
    }
}

// ---- look-ups -------------------------------------------------------------------------------

SkillsBtnUI* SkillsBarUI::getSkillBtn(SkillType type) const {
    auto it = _buttonsByType.find(type);
    return it != _buttonsByType.end() ? it->second.get() : nullptr;
}

SkillsBtnStatus SkillsBarUI::getSkillsBtnStatus(SkillType type) const {
    SkillsBtnUI* button = getSkillBtn(type);
    // A booster without a button reads as Normal, so callers get a usable status instead of having
    // to test for null.
    return button ? button->getBtnStatus() : SkillsBtnStatus_Normal;
}

void SkillsBarUI::resetSkillsProgress(SkillType type) {
    if (SkillsBtnUI* button = getSkillBtn(type)) button->resetProcess();
}

bool SkillsBarUI::isSkillUnlock(SkillType type) const {
    const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(type);
    return row && levelIndex() + 1 >= row->unlockLevel;
}

QCoreLayer* SkillsBarUI::getGuideArrow(SkillType type) const {
    auto it = _guideArrows.find(type);
    return it != _guideArrows.end() ? it->second.get() : nullptr;
}

void SkillsBarUI::playRest() {
    playAnim(_levelDifficulty == 1 ? "hard_def" : "def");
}

void SkillsBarUI::refreshUI() {
    playRest();
    const int level = levelIndex();
    for (const Slot& slot : kSlots) {
        SkillsBtnUI* button = getSkillBtn(slot.type);
        const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(slot.type);
        if (!button || !row) continue;
        button->refreshUI();
        SkillsBtnStatus status = level < row->unlockLevel       ? SkillsBtnStatus_Locked
                                 : button->getProgress() >= 1.f ? SkillsBtnStatus_Full
                                                                : SkillsBtnStatus_Normal;
        // Comes last so that the guide level wins over the other states. With unlock level 10 and
        // guide level 12: level 9 is Locked, level 11 is Normal at progress 0.5 and Full at 1, and
        // level 12 is Unlimited whatever the progress.
        if (row->guideLevel == level) status = SkillsBtnStatus_Unlimited;
        button->setBtnStatus(status);
    }
}

// ---- using a booster --------------------------------------------------------------------------

void SkillsBarUI::onSkillsBtnClick(engine::Ref* sender, engine::Control::EventType) {
    auto it = _typesByButton.find(sender);
    if (it == _typesByButton.end()) return;
    MShooterLayer* shooter = shooterLayer();
    PetsLayer* pets = petLayer();
    // A tap counts only while the shooter may shoot, no booster waits on it and the game is in
    // play. A missing shooter refuses the tap, while a missing booster holder does not.
    if (!shooter || !shooter->isShootEnabled() || (pets && pets->getSkillType() != SkillType_None) ||
        GameCenterController::getInstance()->getGameStatus() != GameStatus_Playing) {
        return;
    }
    const SkillType type = it->second;
    SkillsBtnUI* button = getSkillBtn(type);
    const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(type);
    if (!button || !row) return;
    const int owned = ItemModule::getInstance()->getItemCount(row->itemId);
    switch (decideTap(button->getBtnStatus(), button->getProgress(), levelIndex(), row->unlockLevel,
                      row->guideLevel, owned)) {
        case Tap_ShowTips:
            showSkillsTips(type);
            break;
        case Tap_UseCharged:
            useSkills(type, SkillsTag_Charged);
            break;
        case Tap_UseItem:
            useSkills(type, SkillsTag_Item);
            break;
        case Tap_BuyOne:
            // Passes the tap on to the button's own add handler, as if its add control had been
            // pressed, so buying has a single path.
            button->onClickAdd(button, engine::Control::EventType::TOUCH_UP_INSIDE);
            break;
        case Tap_Nothing:
            break;
    }
}

SkillsTag SkillsBarUI::tapUseTag(SkillType type) const {
    SkillsBtnUI* button = getSkillBtn(type);
    const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(type);
    if (!button || !row) return SkillsTag_Item;
    const TapResult tap = decideTap(button->getBtnStatus(), button->getProgress(), levelIndex(), row->unlockLevel,
                                    row->guideLevel, ItemModule::getInstance()->getItemCount(row->itemId));
    // Tells which tag a tap would carry without using anything. Every outcome but a charged use
    // reads as an item, including a locked button and one that would open the purchase.
    return tap == Tap_UseCharged ? SkillsTag_Charged : SkillsTag_Item;
}

void SkillsBarUI::useSkills(SkillType type, SkillsTag tag) {
    PetsLayer* pets = petLayer();
    // An unknown booster or a strike still running ends the call before any state has changed.
    if (!SkillsModule::getInstance()->getSkillsInfo(type) || (pets && !pets->isPropEnded())) return;
    // The shooter keeps the last booster until its shot has completed (the
    // bar's charge reset with it): one booster at a time, so a charge is spent once.
    MShooterLayer* busy = shooterLayer();
    if (busy && busy->getPropType() != SkillType_None) return;
    // A refused use leaves the tag of the booster in play, which its cost and its charge's reset read.
    _skillsTag = tag;
    // Boosters given before the level or with a continue are not counted as the player's own uses.
    if (tag != SkillsTag_LevelStart && tag != SkillsTag_Continue)
        ScreenRecordController::getInstance()->countBoosterUse(type);
    if (MShooterLayer* shooter = shooterLayer()) shooter->setPropInNum(0);
    _skillsPrepare = true;
    // Set before petEnter, which may run the callback at once: set afterwards, it would stay true
    // and cancelSkills would keep refusing.
    _boosterEntering = true;
    engine::WeakRef<SkillsBarUI> self(this);
    if (pets) {
        pets->petEnter(type, [self] {
            if (SkillsBarUI* bar = self.get()) {
                bar->_boosterEntering = false;
                bar->refreshCancel();
            }
        });
    }
    playAnim(_levelDifficulty == 0 ? "in_use" : "hard_in_use");
    // Asked again here because the callback above may have run before the animation started or may
    // still be to come.
    refreshCancel();
    _skillsPrepare = false;
    if (MShooterUI* queue = shooterQueue()) queue->shootBubbleHide();
    SkillsModule::getInstance()->setSkillsFired(type, true);
    auto arrow = _guideArrows.find(type);
    if (arrow != _guideArrows.end()) {
        // The arrow may already be gone, so the weak reference is tested, but its map entry is
        // erased either way. The next full charge can then place a new one.
        if (QCoreLayer* popup = arrow->second.get()) popup->removeFromParent();
        _guideArrows.erase(arrow);
    }
    // A use at the unlock level, where the booster is being taught, does not count as learned.
    // From any other level the stored key stops missedBoosterArrow from pointing at this booster
    // in mode 0.
    if (levelIndex() != SkillsModule::getInstance()->getUnlockLevel(type)) {
        if (const char* key = storedTipKey(type)) store()->setBoolForKey(key, true);
    }
}

void SkillsBarUI::refreshCancel() {
    engine::Node* cancel = getCcbVarByName<engine::Node>("btn_cancel_node");
    if (!cancel) return;
    PetsLayer* pets = petLayer();
    MShooterLayer* shooter = shooterLayer();
    Skills* held = pets ? pets->getSkills() : nullptr;
    // Cancel shows when the rules allow it, or when the shooter finds no aim at which the held
    // booster fires, so that a booster with no target can still be put back.
    cancel->setVisible(allowCancel() || (held && shooter && shooter->noAimFires(*held)));
}

void SkillsBarUI::cancelSkills() {
    PetsLayer* pets = petLayer();
    // Refused during a strike, whose cost is already charged, and until the entering callback has
    // run. A cancel at any other time costs nothing, as PetsLayer charges only when it fires.
    if ((pets && !pets->isPropEnded()) || _boosterEntering) return;
    ScreenRecordController::getInstance()->countBoosterCancel();
    GameCenterController::getInstance()->setTouchable(false);
    Sound::shared()->playSoundEffect("sg_propin_5.mp3");
    playRest();
    if (pets) pets->petExit([] { GameCenterController::getInstance()->setTouchable(true); });
    if (MShooterLayer* shooter = shooterLayer()) shooter->hidePropBubble();
    if (MShooterUI* queue = shooterQueue()) queue->shootBubbleShow();
}

void SkillsBarUI::skillsEnd(SkillType type) {
    SkillsBtnUI* button = getSkillBtn(type);
    // Only a full charge that was really the source is emptied. An item used while the bomb stands
    // at 0.6 leaves it at 0.6, and a charged use at the unlock level with progress below 1 leaves
    // that progress too.
    if (_skillsTag == SkillsTag_Charged && button && button->getProgress() >= 1.f) button->resetProcess();
    playRest();
    if (MShooterUI* queue = shooterQueue()) queue->shootBubbleShow();
    // Has to follow the reset, because the status is worked out from the progress: a button left
    // at Full would offer the spent charge again.
    refreshUI();
}

void SkillsBarUI::onClickCancel(engine::Ref*, engine::Control::EventType) {
    cancelSkills();
}

void SkillsBarUI::onPauseClicked(engine::Ref*, engine::Control::EventType) {
    GTUserCustomIntDicMgr::getInstance()->alterClickGameSettingTimes(1);
    GameCenterController::getInstance()->pause();
}

// ---- charging ----------------------------------------------------------------------------------

void SkillsBarUI::onComboEvent(int dropped, int popped) {
    MShooterLayer* shooter = shooterLayer();
    // A shot made with a booster neither charges nor breaks the streak.
    if (shooter && shooter->preUsePorp()) return;
    // The rocket looks at popped and dropped bubbles together, the bomb at dropped ones only, and
    // in the tip level sets the bomb is not charged at all.
    updateRockProgress(dropped, popped);
    if (!SkillsTips::isTipLevelSet(MapLevelController::getInstance()->getGameLevelType()))
        updateBombProgress(dropped);
}

void SkillsBarUI::showComboBreakTip() {
    showText(Text_ComboBreak);
}

void SkillsBarUI::updateRockProgress(int dropped, int popped) {
    SkillsBtnUI* rocket = getSkillBtn(SkillType_Rock);
    const int unlock = SkillsModule::getInstance()->getUnlockLevel(SkillType_Rock);
    const int level = levelIndex();
    // At its guide level the rocket is Unlimited and needs no charge, and below its unlock level
    // it gathers none.
    if (!rocket || rocket->getBtnStatus() == SkillsBtnStatus_Unlimited || level < unlock) return;
    const float before = rocket->getProgress();
    const int c = rocket->getContinueTimes();
    SkillsTips* tips = SkillsTips::getInstance();
    GameModelController* model = GameModelController::getInstance();
    if (dropped + popped >= 1) {
        // One shot adds one to the streak however much it takes: from 2, a shot that drops 5 and
        // pops 3 gives 3, and the progress becomes 3 / kRocketRun.
        rocket->setContinueTimes(c + 1);
        rocket->setProgress(static_cast<float>(c + 1) / kRocketRun);
        // c is the streak before this shot, so the shot that completes the run still posts its tip
        // and later ones do not.
        if (c < kRocketRun) tips->addRocketComboTips(c + 1);
    } else {
        if (c == 5 || c == 6) {
            ElementStatistics::getInstance()->bombMissCombo();
            ElementStatistics::getInstance()->woodMissCombo();
        }
        const bool nearlyFull = c >= 4 && c <= 6;
        // A miss at the unlock level shows the tip but keeps the streak until the rocket has
        // filled once: a streak of 3 stays 3.
        if (level == unlock && _rockFullCount == 0) {
            showComboBreakTip();
            model->setComboBreakLevel11(model->getComboBreakLevel11() + 1);
        } else if (level == kCollectWarningLevel && _rockFullCount == 0 && nearlyFull &&
                   !model->isWarnUserCollectBombOrFrame()) {
            for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
                MBubble* bubble = entry.second;
                if (!bubble || !bubble->isUsable()) continue;
                // This miss is forgiven too: the streak stays, and the bubbles worth collecting
                // are marked with the same prompt mark that Skills::hideAllPrompts clears. The
                // model's flag, set below, keeps the warning from coming twice.
                if (bubble->hasKindTrait(BubbleKindTrait_ShownByCollectTip)) bubble->setPromptVisible(true);
            }
            model->setWarnUserCollectBombOrFrame(true);
            showText(Text_CollectBombAndFrame);
            model->setComboBreakLevel20(model->getComboBreakLevel20() + 1);
        } else if (c < kRocketRun) {
            // Reached only with a streak short of the run, so a miss never takes away a rocket
            // that is already full.
            rocket->setContinueTimes(0);
            if (level == unlock) model->setComboBreakLevel11(model->getComboBreakLevel11() + 1);
            if (level == kCollectWarningLevel) model->setComboBreakLevel20(model->getComboBreakLevel20() + 1);
            // This tip appears once for the player, as its key is stored: on level indexes 11 to
            // 19, when a streak of 4 to 6 breaks.
            if (!store()->getBoolForKey(kComboBreakTipsKey, false) && nearlyFull && level >= 11 &&
                level <= 19) {
                store()->setBoolForKey(kComboBreakTipsKey, true);
                showComboBreakTip();
            }
        }
        if (c == 5 || c == 6 || c < kRocketRun) tips->addRocketComboTips(rocket->getContinueTimes());
        // Reads the streak back after the cases above, so one line serves them all: 0 after a
        // broken streak, the old share after a forgiven miss, and still full when the run was
        // complete.
        rocket->setProgress(static_cast<float>(rocket->getContinueTimes()) / kRocketRun);
    }
    // Goes on only for the shot that crosses from below 1 to full. A rocket that was full before
    // the shot is not counted or announced again.
    if (before >= 1.f || rocket->getProgress() < 1.f) return;
    ++_rockFullCount;
    SkillsModule::getInstance()->setSkillsFulled(SkillType_Rock, true);
    if (_rockFullCount == 1) {
        if (level == unlock && !ScreenRecordController::getInstance()->isPlay()) {
            pointerGuides(SkillType_Rock, Text_RocketFull, Text_RocketAtShooter);
        }
        // Does nothing at the unlock level itself, where the pointer guide above does the
        // teaching, so the two never show together.
        missedBoosterArrow(SkillsTips::kRocketTipKey, unlock, SkillType_Rock);
    } else if (level == unlock) {
        showArrow(SkillType_Rock);
    }
    tips->addRocketTips();
}

void SkillsBarUI::updateBombProgress(int count) {
    SkillsBtnUI* bomb = getSkillBtn(SkillType_Bomb);
    MShooterLayer* shooter = shooterLayer();
    const int unlock = SkillsModule::getInstance()->getUnlockLevel(SkillType_Bomb);
    const int level = levelIndex();
    if (!bomb || (shooter && shooter->preUsePorp()) || bomb->getBtnStatus() == SkillsBtnStatus_Unlimited ||
        level < unlock) {
        return;
    }
    const float before = bomb->getProgress();
    // The bomb adds up dropped bubbles over the whole run of shots, and a shot that drops none
    // leaves the sum alone. With 3 gathered, 2 more give 5 and a progress of 5 / kBombBubbles.
    bomb->setContinueTimes(bomb->getContinueTimes() + count);
    bomb->setProgress(static_cast<float>(bomb->getContinueTimes()) / kBombBubbles);
    if (before >= 1.f || bomb->getProgress() < 1.f) return;
    ++_bombFullCount;
    SkillsModule::getInstance()->setSkillsFulled(SkillType_Bomb, true);
    if (_bombFullCount == 1) {
        if (level == unlock && !ScreenRecordController::getInstance()->isPlay()) {
            pointerGuides(SkillType_Bomb, Text_BombFull, Text_BombAtShooter);
        }
        missedBoosterArrow(SkillsTips::kBombTipKey, unlock, SkillType_Bomb);
        // The bomb's tip is posted for the first fill only, while the rocket's is posted for each
        // one.
        SkillsTips::getInstance()->addBombTips();
    } else if (level == unlock) {
        showArrow(SkillType_Bomb);
    }
}

// ---- guides, arrows and tips ------------------------------------------------------------------

void SkillsBarUI::missedBoosterArrow(const char* key, int firstLevel, SkillType type) {
    if (levelIndex() <= firstLevel) return;
    // In mode 1 a single arrow is shown for the whole bar, at whichever booster fills first. In
    // mode 0 each booster gets its own arrow as long as its key is not stored, and useSkills
    // stores it.
    if (!_propGuideArrowShown && _propGuideMode == 1) {
        _propGuideArrowShown = true;
        store()->setIntegerForKey(kLastGuideModeKey, 0);
        showArrow(type);
    } else if (_propGuideMode == 0 && !store()->getBoolForKey(key, false)) {
        store()->setIntegerForKey(kLastGuideModeKey, 0);
        showArrow(type);
    }
}

void SkillsBarUI::pointerGuides(SkillType type, int firstText, int secondText) {
    SkillsBtnUI* button = getSkillBtn(type);
    MGuideStyleA* guide = button ? MGuideStyleA::create() : nullptr;
    if (!guide) return;
    const engine::Vec2 at = button->getAnchorCenterWorldPos();
    engine::WeakRef<MGuideStyleA> first(guide);
    guide->setFinger(true, at);
    // The guide keeps this callback, so it is held weakly: it does not keep itself alive, and a
    // press after it has gone does nothing.
    guide->setClickMaskBtnCb([first] {
        if (MGuideStyleA* g = first.get()) g->close();
    });
    guide->show(GetText::shared()->getStrByID(firstText), true, at, [secondText] {
        // The shooter is looked up when the second guide opens, not captured earlier, since the
        // scene may have changed in between. Without one the guide is placed at the zero point.
        MShooterUI* queue = shooterQueue();
        MGuideStyleA* second = MGuideStyleA::create();
        if (!second) return;
        second->setMaskBtnSwallowTouches(true);
        second->show(GetText::shared()->getStrByID(secondText), true,
                     queue ? queue->getShootBubbleWorldPos() : engine::Vec2(), nullptr);
    });
}

void SkillsBarUI::showArrow(SkillType type) {
    SkillsBtnUI* button = getSkillBtn(type);
    engine::Node* container = getCcbVarByName<engine::Node>("btn_container");
    QCoreLayer* arrow = button && container ? QCoreLayer::Layer("guide_jiantou") : nullptr;
    if (!arrow) return;
    container->addChild(arrow);
    // The button's world point is taken into the container's space and raised by 80: a button at
    // (300, 100) there puts the arrow at (300, 180).
    arrow->setPosition(container->convertToNodeSpace(button->getAnchorCenterWorldPos()) +
                       engine::Vec2(0.f, 80.f));
    // The old arrow is removed before the map entry is replaced; the other way round, the look-up
    // would find the new arrow and remove that. When no new arrow loads, the method has already
    // returned and the old one stays.
    if (QCoreLayer* old = getGuideArrow(type)) old->removeFromParent();
    _guideArrows[type] = arrow;
}

void SkillsBarUI::showSkillsTips(SkillType type) {
    QCoreLayer* tips = _tipsLayer.get();
    if (_tipsAnimating || !tips) return;
    const char* anchorName = nullptr;
    for (const Slot& slot : kSlots) {
        if (slot.type == type) anchorName = slot.tipAnchor;
    }
    engine::Node* anchor = anchorName ? getCcbVarByName<engine::Node>(anchorName) : nullptr;
    if (auto* label = tips->getCcbVarByName<engine::Label>("lbl_num")) {
        char text[24];
        // Levels are counted from 0 inside and shown from 1: an unlock level of 10 reads "Lv.11".
        std::snprintf(text, sizeof(text), "Lv.%d", SkillsModule::getInstance()->getUnlockLevel(type) + 1);
        label->setString(text);
    }
    if (anchor && anchor->getParent() && tips->getParent()) {
        // The anchor and the tip can have different parents, so the position goes through world
        // space; without both parents the tip stays where it was.
        tips->setPosition(tips->getParent()->convertToNodeSpace(
            anchor->getParent()->convertToWorldSpace(anchor->getPosition())));
    }
    tips->setVisible(true);
    // Blocks both opening and closing until "in" has finished, so the two animations cannot cut
    // into each other.
    _tipsAnimating = true;
    engine::WeakRef<SkillsBarUI> self(this);
    tips->playAnim("in", [self] {
        if (SkillsBarUI* bar = self.get()) bar->_tipsAnimating = false;
    });
}

void SkillsBarUI::closeSkillsTips() {
    QCoreLayer* tips = _tipsLayer.get();
    // Touches on the mask come here whether or not a tip is open, so a hidden tip simply ends the
    // call.
    if (_tipsAnimating || !tips || !tips->isVisible()) return;
    _tipsAnimating = true;
    engine::WeakRef<SkillsBarUI> self(this);
    tips->playAnim("out", [self] {
        SkillsBarUI* bar = self.get();
        if (!bar) return;
        bar->_tipsAnimating = false;
        // Hidden only once "out" has played, as hiding it earlier would cut the animation off.
        // Until then a new tip is refused by _tipsAnimating.
        if (QCoreLayer* t = bar->_tipsLayer.get()) t->setVisible(false);
    });
}

void SkillsBarUI::onTipsCloseBtnClick(engine::Node*) {
    closeSkillsTips();
}

void SkillsBarUI::showForceGuideSkills(SkillType type) {
    // The bomb and the rocket reuse the text of their first full charge. A booster without a text
    // or a button gets no guide.
    static const std::map<SkillType, int> kTexts = {{SkillType_Flash, Text_FlashGuide},
                                                    {SkillType_Bomb, Text_BombFull},
                                                    {SkillType_Rainbow, Text_RainbowGuide},
                                                    {SkillType_Rock, Text_RocketFull}};
    SkillsBtnUI* button = getSkillBtn(type);
    auto text = kTexts.find(type);
    MGuideStyleA* guide = button && text != kTexts.end() ? MGuideStyleA::create() : nullptr;
    if (!guide) return;
    const engine::Vec2 at = button->getAnchorCenterWorldPos();
    engine::WeakRef<MGuideStyleA> held(guide);
    guide->setFinger(true, at);
    guide->setClickMaskBtnCb([held] {
        if (MGuideStyleA* g = held.get()) g->close();
    });
    guide->show(GetText::shared()->getStrByID(text->second), true, at, nullptr);
}

void SkillsBarUI::showForceGuideSkillsAuto() {
    // The first match ends the search, so at most one guide opens, and the rainbow goes first if
    // both share a guide level. The bomb and the rocket are left out, as pointerGuides teaches
    // them when they first fill.
    for (SkillType type : {SkillType_Rainbow, SkillType_Flash}) {
        const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(type);
        if (row && row->guideLevel == levelIndex()) {
            showForceGuideSkills(type);
            return;
        }
    }
}
