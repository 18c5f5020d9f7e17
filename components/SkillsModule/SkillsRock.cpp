/*
 * Works out which bubbles lie along a straight aim line, marks them while the player aims and hits
 * them when the rocket fires. The prompt stores the line and its bubbles in the object, and the
 * strike later uses that stored list. In playback the strike first rebuilds the list from its own
 * end point. The board's answer and the booster's removal then follow on timers.
 */
#include "components/SkillsModule/SkillsRock.h"

#include <cmath>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/GamePower/GamePowerSelectHighlight.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/SkillsHits.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "spine/QCoreSpine.h"

namespace {

// Walks the usable bubbles from the highest cell index down, stopping at the
// first that lies above the top of the screen.
template <class Visit>
void walkOnScreen(Visit visit) {
    // Ending the walk at the first off-screen bubble relies on the map's order: bubbles with lower
    // cell indexes must lie no lower on the screen. The validity test comes first, so an exploding
    // bubble is skipped and cannot end the walk.
    const auto& map = MBubbleMng::getInstance()->getBubbleMap();
    for (auto it = map.rbegin(); it != map.rend(); ++it) {
        MBubble* bubble = it->second;
        if (!bubble || !bubble->isValid() || bubble->isExplode()) continue;
        if (!bubble->isIphone6ScreenIn()) break;
        visit(bubble);
    }
}

}  // namespace

SkillsRock* SkillsRock::create() {
    auto* rock = new (std::nothrow) SkillsRock();
    return rock ? engine::finishCreate(rock, rock->init()) : nullptr;
}

void SkillsRock::onShown(QCoreSpine*) {
    GameCenterController::getInstance()->setTouchable(true);
}

// Measures each bubble's distance from the line by a cross product. With start (0,0), end (0,100)
// and a bubble at (30,50), it is |0*50 - 100*30| / 100 = 30. If start and end coincide there is no
// direction to divide by, so the distance to the start point is used.
void SkillsRock::logic(const engine::Vec2& start, const engine::Vec2& end, BubbleArray& out, bool mark) {
    const engine::Vec2 direction = end - start;
    const float length = direction.length();
    walkOnScreen([&](MBubble* bubble) {
        const engine::Vec2 v = bubble->getScreenPosition() - start;
        // |v| |sin a| is the cross product over the direction's length.
        const float distance =
            length > 0.f ? std::fabs(direction.x * v.y - direction.y * v.x) / length : v.length();
        if (distance > MMap::GAME_IPHONEX_LAYOUT) return;
        if (mark) bubble->setPromptVisible(true);
        out.pushBack(bubble);
    });
}

// Old marks are cleared before new ones are set, so bubbles the aim has left go dark. Hiding
// returns before the line and the list are touched, which keeps them ready for the strike.
void SkillsRock::promptLogic(const engine::Vec2& start, const engine::Vec2& end, bool show) {
    if (MGameLayer* layer = gameLayer()) {
        if (GamePowerSelectHighlight* invalid = layer->getSelectTagInvalidLayer()) invalid->highlightClean();
    }
    if (show) _laser.clear();
    walkOnScreen([](MBubble* bubble) { bubble->setPromptVisible(false); });
    if (!show) return;
    _laserStart = start;
    _laserEnd = end;
    logic(start, end, _laser);
}

void SkillsRock::prompt(bool show) {
    const ShootModule::Path* path = aimPath();
    const engine::Vec2 cell = promptCell(path);
    if (!TQSceneMng::getInstance()->getGameScene()) return;
    MBubble* aimed = MBubbleMng::getInstance()->getBubbleWithGrid(cell, true);
    // The sound plays when the kind of the aimed bubble changes, not on every move of the aim.
    // Aiming at no bubble resets the kind to -1, so coming back to the same kind sounds again.
    if (aimed && aimed->getBubType() != _lastKind) {
        Sound::shared()->playSoundEffect("sg_star_change.mp3");
        _lastKind = aimed->getBubType();
    } else if (!aimed) {
        _lastKind = -1;
    }
    if (!path || path->size() < 2) return;
    promptLogic(path->front(), path->back(), show);
}

// Collects into a list of its own with marking off, so a preview changes neither the marks on the
// board nor the stored laser list.
void SkillsRock::previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) {
    if (aim.size() < 2) return;
    BubbleArray found;
    logic(aim.front(), aim[1], found, false);
    for (MBubble* bubble : found) {
        if (wouldPop(bubble)) out.push_back(bubble);
    }
}

void SkillsRock::laserLogic(const engine::Vec2&, const engine::Vec2&, float t) {
    SkillsHits hits({true, true});
    for (MBubble* bubble : _laser) {
        // The list dates from the aim, so each bubble is tested again at strike time.
        if (!bubble || !bubble->isUsable() || !bubble->isIphone6ScreenIn()) continue;
        hits.hit(bubble, t);
    }
    _laser.clear();
}

void SkillsRock::shoot(const Done& done) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    const ShootModule::Path* path = shooter ? &shooter->getPathArray() : nullptr;
    const engine::Vec2 start = _laserStart;
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    const engine::Vec2 end = recorder->passStrikePoint(
        [this, path] { return path && !path->empty() ? MMap::Location2Screen(path->back()) : _laserEnd; });
    QCoreSpine* rocket = skeleton();
    if (rocket) rocket->setRotation(angleTowards(start, end));
    if (recorder->isPlay()) {
        // Showing and then hiding fills the laser list for this line and leaves no marks behind.
        promptLogic(start, end, true);
        promptLogic(start, end, false);
    }
    laserLogic(start, end, kLaserTime);
    // The same delay goes to the hits and to done, so the board goes on at the time of the hits.
    CoreFunc::delayFunction(done, this, kLaserTime);
    // The timers below hold the booster weakly, so one that is already gone is not touched.
    engine::WeakRef<SkillsRock> self(this);
    if (!rocket) {
        // Without its picture the rocket still leaves once the laser is over.
        CoreFunc::delayFunction(
            [self] {
                if (SkillsRock* rock = self.get()) rock->remove(nullptr);
            },
            this, kLaserTime + 0.3f);
        return;
    }
    rocket->play("exp", false);
    if (QCoreLayer* effect = QCoreLayer::Layer("ef_prop_rocket")) {
        for (engine::Node* child : effect->getChildren()) {
            if (auto* particles = dynamic_cast<engine::ParticleSystemQuad*>(child)) {
                // Free particles stay where they were emitted instead of moving along with the
                // rocket.
                particles->setPositionType(engine::ParticleSystem::PositionType::FREE);
            }
        }
        if (!rocket->addChildFollowingSlot(effect, "par_ef")) rocket->addChild(effect);
        effect->playAnim("1");
    }
    // Waits for the whole animation plus 0.3 s: an "exp" of 1.2 s gives 1.5 s. The event goes out
    // even if the booster is already gone, since the weak check guards the removal alone.
    CoreFunc::delayFunction(
        [self] {
            if (SkillsRock* rock = self.get()) rock->remove(nullptr);
            engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(
                CustomEvents::kPropFlash);
        },
        rocket, rocket->getAnimDuration("exp") + 0.3f);
}
