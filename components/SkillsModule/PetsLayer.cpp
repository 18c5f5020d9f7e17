/*
 * Carries one booster from the shooter to its strike. petEnter makes the object and records it in
 * _object and _type, promptLogic and isCanShoot forward to it, and then either petExit takes it
 * back or shoot fires it and charges the cost. _type marks a booster waiting on the shooter, while
 * _ended marks a strike still running, so the two change at different moments. The object belongs
 * to the node tree and is held weakly here.
 */
#include "components/SkillsModule/PetsLayer.h"

#include <map>

#include "CoreFunc.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "components/SkillsModule/Skills.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsRegistry.h"
#include "core/gamedata/ItemModule.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "extesions/AnimationController.h"
#include "sdk/analytics/ZuvGoogleAnalytics.h"

namespace {

// Level sets in which a charged use costs one move.
bool chargedUseCostsMove(int levelSet) {
    return levelSet == 14 || levelSet == 18 || levelSet == 10001;
}

SkillsBarUI* skillsBar() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getSkillsBar() : nullptr;
}

// Extra shooter bubbles for luck a strike brings.
constexpr int kLuckShotsPerStrike = 4;

}  // namespace

Skills* PetsLayer::getSkills() const {
    return _object.get();
}

void PetsLayer::petEnter(SkillType type, const std::function<void()>& done) {
    if (_type != SkillType_None) return;
    Skills* object = SkillsRegistry::create(type);
    // A type the registry cannot make leaves _type at none, so the holder stays free for another
    // booster; done does not run in that case either.
    if (!object) return;
    _type = type;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    const engine::Vec2 at = queue ? queue->getShootBubbleWorldPos() : engine::Vec2();
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    (holder ? holder : this)->addChild(object);
    object->setPosition(CoreFunc::convertToSmartScaleSpace(at));
    _object = object;
    // Comes after the object has a parent and _object is set, because Skills::add can run done at
    // once and the bar's callback then reads the object through getSkills().
    object->add(done);
    if (shooter) shooter->showPropBubble(type);
}

void PetsLayer::petExit(const std::function<void()>& done) {
    if (_type == SkillType_None) return;
    // The base remove runs done first, so inside done getSkillType() still names the booster; it
    // turns to none only after this call.
    if (Skills* object = _object.get()) object->remove(done);
    _object.reset();
    _type = SkillType_None;
}

void PetsLayer::promptLogic(const engine::Vec2&, bool show) {
    if (_type == SkillType_None) return;
    if (Skills* object = _object.get()) object->prompt(show);
}

bool PetsLayer::isCanShoot() const {
    Skills* object = _object.get();
    return _type != SkillType_None && object && object->isCanShoot();
}

void PetsLayer::shoot(const std::function<void()>& done) {
    Skills* object = _object.get();
    if (_type == SkillType_None || !object) return;
    GameModelController* model = GameModelController::getInstance();
    model->setDropNumStatistics(0.f);
    model->setEliminateNumStatistics(0.f);
    GameCenterController::getInstance()->setTouchable(false);
    // Set before the strike starts, since an object may call back at once; set afterwards, it
    // would overwrite the callback's true and leave the strike looking unfinished.
    _ended = false;
    engine::WeakRef<PetsLayer> self(this);
    object->shoot([self, done] {
        // The turn end runs while isPropEnded() is still false, so a booster use asked for from
        // inside done is refused. Touch comes back even when the layer has gone, because that step
        // does not need it.
        if (done) done();
        if (PetsLayer* layer = self.get()) layer->_ended = true;
        GameCenterController::getInstance()->setTouchable(true);
    });
    // Adds to what is there, so strikes pile up: from 0, two strikes give 8.
    model->setAdditionalShootBubNumForLucky(model->getAdditionalShootBubNumForLucky() + kLuckShotsPerStrike);
    chargeUse(_type);
    // Cleared only after chargeUse has read it. _object is kept, so getSkills() still finds the
    // striking object although no booster waits on the shooter.
    _type = SkillType_None;
}

// Runs once per strike, from shoot(), so a booster taken back through petExit costs nothing. The
// bar's tag decides the cost; without a bar the use counts as an owned item.
void PetsLayer::chargeUse(SkillType type) {
    SkillsBarUI* bar = skillsBar();
    if (bar && bar->getSkillsBtnStatus(type) == SkillsBtnStatus_Normal)
        MPlayerData::getInstance()->addCurSkill();
    const int item = SkillsModule::getInstance()->skillsType2itemProp(type);
    const SkillsTag tag = bar ? bar->getSkillsTag() : SkillsTag_Item;
    GameModelController* model = GameModelController::getInstance();
    const int level = model->getGameModel() ? model->getGameLevel() : -1;
    ItemModule* items = ItemModule::getInstance();
    if (tag == SkillsTag_Item) {
        items->exchangeItems(IAPPlacement_InLevel, item, -1, nullptr, false, 0.f, -1);
    } else {
        const SkillsInfo* row = SkillsModule::getInstance()->getSkillsInfo(type);
        const int levelSet = MapLevelController::getInstance()->getGameLevelType();
        // The move is taken only in the listed level sets, for a combo-charged use, away from the
        // booster's guide level and with moves left: 10 moves become 9, while 0 stays 0 and never
        // turns negative.
        if (chargedUseCostsMove(levelSet) && tag == SkillsTag_Charged && row && level != row->guideLevel &&
            model->getStepNum() > 0) {
            model->setStepNum(model->getStepNum() - 1, true);
        }
        const SkillsRecord* record = SkillsRegistry::find(type);
        if (record && record->countChargedUse) record->countChargedUse();
        // Continue boosters share the placement of charged ones. The exchange call takes the same
        // arguments as for an owned item except for this placement, which is what tells the
        // sources apart.
        const IAPPlacement placement =
            tag == SkillsTag_LevelStart ? IAPPlacement_LevelStartBooster : IAPPlacement_BoosterCharged;
        items->exchangeItems(placement, item, -1, nullptr, false, 0.f, -1);
        if (tag == SkillsTag_Charged) CoreFunc::getRewardAnalysis(3, level + 1, {{item, 1}});
    }
    zuvAnalytics::ZuvGoogleAnalytics::getInstance()->consume(item, 1, level + 1, {});
}
