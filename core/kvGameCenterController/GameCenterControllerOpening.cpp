// The level flow's opening sequence: one step per playNextGameTips, from
// filling the shooter to the start of play. A step that shows something
// resumes the sequence from its close; a step with nothing to do goes on at once.
#include "CoreFunc.h"
#include "GetText.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideLevelController.h"
#include "components/Guide/MGuideBubble.h"
#include "components/Guide/MGuideStyleA.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/Shop/ShopBundleTips.h"
#include "components/Shop/ShopBundleTipsModule.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "core/board/MMap.h"
#include "core/gamedata/MMapData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {

// Null when no game scene exists, so callers here test the answer before they use it.
MNorGameScene* gameScene() {
    return TQSceneMng::getInstance()->getGameScene();
}

bool isReplay() {
    return ScreenRecordController::getInstance()->isPlay();
}

// Reaches the controller through its singleton, so a close callback built on this captures
// nothing. The next step runs inside this call, before it returns: several empty steps in a row
// nest one in another.
void goOn() {
    GameCenterController::getInstance()->playNextGameTips();
}

// Opens a bundle offer whose close goes on with the sequence; false when it
// could not open.
bool openOffer(BundleType type) {
    // The null test comes first, so a failed create and a popup that answers false both give
    // false. Step 20 relies on that to go on by itself when no close callback will come.
    ShopBundleTips* tips = ShopBundleTips::create(type);
    return tips && tips->popup([] { goOn(); });
}

}  // namespace

// Shows the arrow guide at one skill button and leaves the rest of the sequence to the guide's
// close. The button number is a SkillType passed as an int; textId picks the message. With swallow
// false, a tap on the mask also closes the guide.
void GameCenterController::_lessonGuide(int button, int textId, bool swallow) {
    MNorGameScene* scene = gameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr;
    SkillsBtnUI* btn = bar ? bar->getSkillBtn(static_cast<SkillType>(button)) : nullptr;
    // Any missing link from scene to button leaves the default point here, and the guide is still
    // shown.
    const engine::Vec2 centre = btn ? btn->getAnchorCenterWorldPos() : engine::Vec2();
    MGuideStyleA* guide = MGuideStyleA::create();
    if (!guide) {
        // Without a guide there is no close to resume the sequence, so it must go on here or it
        // would stay at this step.
        goOn();
        return;
    }
    guide->setArrow(true, centre);
    guide->setMaskBtnSwallowTouches(swallow);
    if (!swallow) {
        // The callback is stored in the guide itself, so it holds a weak reference: a strong one
        // would make the guide keep itself alive. If the guide is already gone, the tap does
        // nothing.
        engine::WeakRef<MGuideStyleA> guideRef(guide);
        guide->setClickMaskBtnCb([guideRef] {
            if (MGuideStyleA* g = guideRef.get()) g->close();
        });
    }
    guide->show(GetText::shared()->getStrByID(textId), swallow, centre, [] { goOn(); });
}

// Advances the opening by one step and runs it. Each step either calls goOn itself or returns and
// leaves that to a callback or another object, so a new step must do one of these. Step 1 runs
// only if _tipsStep is 0 before the call.
void GameCenterController::playNextGameTips() {
    // Raised before the step runs, because a goOn inside the step comes back here and must find
    // the next number. The local copy keeps this call's own number while nested calls raise the
    // member.
    const int step = ++_tipsStep;
    GameModelController* model = GameModelController::getInstance();
    const int level = model->getGameLevel();
    MNorGameScene* scene = gameScene();
    switch (step) {
        case 1: {
            // Without a game scene the opening ends here: nothing is filled and no later step is
            // started.
            if (!scene) return;
            MShooterLayer* shooter = scene->getShootLayer();
            if (shooter && shooter->getShooterUI()) shooter->getShooterUI()->fillShootBubble();
            MGameLayer* layer = scene->getMGameLayer();
            // After adding the ghost line this step returns without going on. In that mode but
            // with no game layer, it goes on as other modes do.
            if (MMapData::getInstance()->getLevelMode() == LevelGameMode_Ghost && layer) {
                layer->addGhostLine();
            } else {
                goOn();
            }
            return;
        }
        case 9:
            // Levels up to index 299 get the ready-go display, and the sequence then waits for
            // another call; from 300 on it is skipped.
            if (level > 299 || !scene) {
                goOn();
            } else {
                scene->showReadyGo();
            }
            return;
        case 10: {
            // The first shot's step; a replay counts its first step's times from here.
            ScreenRecordController::getInstance()->createStepData();
            if (isReplay()) {
                goOn();
                return;
            }
            // Only an answer of true goes on from here. On false this call just returns, so the
            // next step needs another playNextGameTips.
            if (GuideLevelController::getInstence()->startCustomGuideLevel(level)) goOn();
            return;
        }
        case 11:
            // Replays skip the lessons. Level numbers count from 0, so 3 is the fourth level. The
            // Bomb and Rock lessons swallow touches on the mask; the Rainbow and Flash ones pass
            // false, so a tap on the mask closes them.
            if (isReplay()) {
                goOn();
            } else if (level == 3) {
                _lessonGuide(SkillType_Bomb, 77, true);
            } else if (level == 10) {
                _lessonGuide(SkillType_Rock, 80, true);
            } else if (level == 13) {
                _lessonGuide(SkillType_Rainbow, 83, false);
            } else if (level == 18) {
                _lessonGuide(SkillType_Flash, 85, false);
            } else {
                goOn();
            }
            return;
        case 12: {
            if (isReplay() || level != 6) {
                goOn();
                return;
            }
            MGuideStyleA* guide = MGuideStyleA::create();
            if (!guide) {
                goOn();
                return;
            }
            // The guide points at a board cell, not a button: grid position (5, 11) becomes a
            // screen location, which is then converted to the smart-scaled world space.
            const engine::Vec2 point =
                CoreFunc::convertToSmartScaleWolrdSpace(MMap::grid2ScreenLocation(engine::Vec2(5.f, 11.f)));
            guide->show(
                GetText::shared()->getStrByID(106), true, point, [] { goOn(); }, "guide_gaoliang_1");
            return;
        }
        case 13: {
            // The card test comes before create, so no bubble guide is built for a replay or a
            // level without a card. A failed create takes the same way on as these.
            MGuideBubble* guide = !isReplay() && MGuideBubble::hasCard(level) ? MGuideBubble::create() : nullptr;
            if (guide) {
                guide->show(level, [] { goOn(); });
            } else {
                goOn();
            }
            return;
        }
        case 14: {
            MGuideStyleA* guide = level == 19 ? MGuideStyleA::create() : nullptr;
            if (!guide) {
                goOn();
                return;
            }
            // This guide is only a message: arrow and finger are both switched off, so the points
            // passed with them are just defaults.
            guide->setArrow(false, engine::Vec2());
            guide->setFinger(false, engine::Vec2());
            guide->show(GetText::shared()->getStrByID(133), true, engine::Vec2(), [] { goOn(); });
            return;
        }
        case 15:
            if (isReplay() || level != 2) {
                goOn();
            } else {
                // The level 2 guide gets no callback from here, so this step ends without going
                // on.
                GuideLevelController::getInstence()->addStep3Guide();
            }
            return;
        case 18: {
            // As in step 1, a missing scene stops the sequence, since nothing after this line
            // calls goOn.
            if (!scene) return;
            if (MEFXShootingRole* role = scene->getMEFXShootingRole()) role->setShootLineEffectVisible(true);
            SkillsModule* skills = SkillsModule::getInstance();
            // The skill type passes through the recorder raised by one and is lowered again
            // afterwards: type 2 is drawn as 3 and comes back as 2, while -1, no booster, is drawn
            // as 0.
            const int choice = ScreenRecordController::getInstance()->draw(
                                   RecordDraw_LevelStartBooster,
                                   [skills] { return skills->getSkillTypeFromLevelStart() + 1; }) -
                               1;
            // The stored choice is cleared once it has been handled, even if there was no skills
            // bar to use it on, so a later read does not find the same booster again.
            if (choice != -1) {
                MGameLayer* layer = scene->getMGameLayer();
                if (SkillsBarUI* bar = layer ? layer->getSkillsBar() : nullptr)
                    bar->useSkills(static_cast<SkillType>(choice), SkillsTag_LevelStart);
                skills->setSkillTypeFromLevelStart(SkillType_None);
            }
            goOn();
            return;
        }
        case 19: {
            ShopBundleTipsModule* offers = ShopBundleTipsModule::getInstance();
            if (offers->willFirstBundleTipsPopup() && scene) {
                offers->setFirstBundleTipsPoped(true);
                scene->runAction(engine::Sequence::create(
                    {engine::DelayTime::create(0.3f),
                     engine::CallFunc::create([] { openOffer(BundleType_Starter); })}));
            } else {
                goOn();
            }
            goOn();
            return;
        }
        case 20: {
            ShopBundleTipsModule* offers = ShopBundleTipsModule::getInstance();
            // At most one offer is tried per pass. A level of difficulty 1 whose offer was already
            // marked fails this test as a whole and can still reach the second one: level 120 may
            // then get the DontMiss offer.
            if (MMapData::getInstance()->getLevelOfDiffculty(level) == 1 &&
                !offers->isDiffcultLevelTipsPoped(level)) {
                offers->setDiffcultLevelTipsPoped(level, true);
                // A successful open returns, because its close goes on. If it fails, control falls
                // to the goOn below, without trying the other offer.
                if (openOffer(BundleType_SpecialOffer)) return;
            } else if (level >= 99 && offers->whetherToPopupDontMiss()) {
                offers->setDontMissTipsPoped(true);
                if (openOffer(BundleType_DontMiss)) return;
            }
            goOn();
            return;
        }
        case 21:
            // The last step: it hands over to the scene, starts playback for a replay and calls no
            // goOn.
            if (scene) scene->afterMovedown();
            if (isReplay()) ScreenRecordController::getInstance()->playStart();
            return;
        default:
            // 2 to 8, 16 and 17 have nothing to do; past 21 the sequence is over.
            if (step < 21) goOn();
            return;
    }
}
