/*
 * Turns dropped bubbles into charge for the bomb button: one method decides whether a bubble is
 * collected, another builds the action that fades it out and then flies it to the button with a
 * streak behind it. The charge is added when a flight ends, one per bubble, so the fullness test
 * does not count bubbles still in the air. The bar is looked up anew at each use, and any step may
 * find it gone.
 */
#include "components/SkillsModule/SkillsBombCollection.h"

#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/SkillsBarUI.h"
#include "components/SkillsModule/SkillsModule.h"
#include "components/SkillsModule/SkillsTips.h"
#include "core/board/MBubble.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/MotionStreak.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "extesions/MotionStreakUtils.h"

namespace {

SkillsBarUI* skillsBar() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MGameLayer* layer = scene ? scene->getMGameLayer() : nullptr;
    return layer ? layer->getSkillsBar() : nullptr;
}

}  // namespace

// The bubble itself plays no part: level type, level number, the bomb's charge and the shooter's
// state decide. A missing scene, bar or button means no, while a missing shooter does not stand in
// the way.
bool SkillsBombCollection::isCollectBubble(MBubble*) {
    if (!SkillsTips::isTipLevelSet(MapLevelController::getInstance()->getGameLevelType())) return false;
    if (GameModelController::getInstance()->getGameLevel() <
        SkillsModule::getInstance()->getUnlockLevel(SkillType_Bomb)) {
        return false;
    }
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return false;
    SkillsBarUI* bar = skillsBar();
    SkillsBtnUI* bomb = bar ? bar->getSkillBtn(SkillType_Bomb) : nullptr;
    if (!bomb || bomb->getProgress() >= 1.f) return false;
    MShooterLayer* shooter = scene->getShootLayer();
    return !shooter || !shooter->preUsePorp();
}

// Leaves the bubble at scale 1.7 and fully transparent, so a step that shows it again has to reset
// both.
engine::FiniteTimeAction* SkillsBombCollection::dropBubble(MBubble*) {
    return engine::Spawn::create(engine::EaseOut::create(engine::ScaleTo::create(kSwellTime, 1.7f), 3.f),
                                 engine::EaseOut::create(engine::FadeTo::create(kSwellTime, 0), 3.f));
}

engine::FiniteTimeAction* SkillsBombCollection::collectBubble(MBubble* bubble) {
    bubble->dropEffect();
    engine::WeakRef<MotionStreakUtils> follower(MotionStreakUtils::create(nullptr, bubble));
    engine::Vec2 target = bubble->getPosition();
    SkillsBarUI* bar = skillsBar();
    SkillsBtnUI* bomb = bar ? bar->getSkillBtn(SkillType_Bomb) : nullptr;
    if (bomb && bubble->getParent()) {
        const engine::Size size = bomb->getContentSize();
        // The button's centre in the space of the bubble's parent, fixed when the action is built.
        // A corner at (100, 40) and a size of 80 by 60 give (140, 70) in world space. Without a
        // button the target stays the bubble's own position.
        target = bubble->getParent()->convertToNodeSpace(bomb->convertToWorldSpace(engine::Vec2()) +
                                                         engine::Vec2(size.width / 2, size.height / 2));
    }
    engine::WeakRef<MBubble> self(bubble);
    auto streakOn = engine::CallFunc::create([self, follower] {
        MBubble* b = self.get();
        if (!b) return;
        MotionStreakUtils* driver = follower.get();
        engine::MotionStreak* streak = engine::MotionStreak::create(
            0.15f, 0.8f, 30.f, engine::Color3B(255, 255, 255), "_motionStreak.png");
        if (driver && streak && b->getParent()) {
            b->getParent()->addChild(streak, b->getLocalZOrder() - 1);
            driver->setMotionStreak(streak);
            driver->start();
        }
        // Kept outside the streak's condition: the bubble must be visible for its flight even when
        // no streak was made.
        b->setOpacity(255);
        b->setScale(1.f);
    });
    // Removing the bubble comes last because the bubble is the node meant to run this sequence.
    // The charge does not depend on the weak reference still holding it.
    auto arrive = engine::CallFunc::create([self, follower] {
        if (MotionStreakUtils* driver = follower.get()) driver->end();
        if (SkillsBarUI* b = skillsBar()) b->updateBombProgress(1);
        if (MBubble* bubble = self.get()) bubble->removeFromParent();
    });
    return engine::Sequence::create(
        {dropBubble(bubble), engine::DelayTime::create(kPauseTime), streakOn,
         engine::EaseSineIn::create(engine::Spawn::create(engine::MoveTo::create(kFlightTime, target),
                                                          engine::ScaleTo::create(kFlightTime, 0.7f))),
         arrive});
}
