/*
 * Aims, previews and fires the bolt along one row. shoot settles the cell once, then a chain of
 * timed actions draws the bolt, calls strike and finally reports back; strike adds the effects and
 * hands the row to flashLogic, which hits the awake bubbles through one shared SkillsHits. prompt
 * and previewStrike walk the aimed row too, but only mark or collect bubbles.
 */
#include "components/SkillsModule/SkillsFlash.h"

#include <algorithm>
#include <new>

#include "CoreFunc.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/SkillsHits.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/AnimationController.h"
#include "spine/QCoreSpine.h"

// 0, 4, 7, 8, 9, 9, 9, 10, 10, 10, 10 and 11 frames at 30 frames per second.
const float SkillsFlash::animFlashTimeList[12] = {0.f,         0.13333334f, 0.23333333f, 0.26666668f,
                                                  0.3f,        0.3f,        0.3f,        0.33333334f,
                                                  0.33333334f, 0.33333334f, 0.33333334f, 0.36666667f};

SkillsFlash* SkillsFlash::create() {
    auto* flash = new (std::nothrow) SkillsFlash();
    return flash ? engine::finishCreate(flash, flash->init()) : nullptr;
}

// Offset rows hold one cell less: with a map 11 wide they have 10.
int SkillsFlash::rowWidth(const engine::Vec2& cell) {
    const int width = static_cast<int>(MMap::MapSize.x);
    return MMap::isNotBubbleOffsetForY(static_cast<int>(cell.y)) ? width : width - 1;
}

void SkillsFlash::prompt(bool show) {
    const engine::Vec2 cell = promptCell(aimPath());
    clearHighlights();
    MBubbleMng* board = MBubbleMng::getInstance();
    MBubble* aimed = board->getBubbleWithGrid(cell, true);
    // The sound marks a change of colour under the aim; moving between bubbles of one colour stays
    // silent. The colour is remembered even when show is false.
    if (aimed && aimed->getBubColor() != _lastColour) {
        Sound::shared()->playSoundEffect("sg_star_change.mp3");
        _lastColour = aimed->getBubColor();
    }
    hideAllPrompts();
    // Returns only after the old marks are gone, so an empty cell or show = false leaves the row
    // unmarked.
    if (!aimed || !show) return;
    std::vector<engine::Vec2> valid, invalid;
    const int width = rowWidth(cell);
    for (int column = 0; column < width; ++column) {
        const engine::Vec2 at(static_cast<float>(column), cell.y);
        MBubble* bubble = board->getBubbleWithGrid(at, true);
        if (!bubble || isCanExplode(bubble))
            valid.push_back(at);
        else
            invalid.push_back(at);
        if (bubble && bubble->isValid() && !bubble->isSleep() &&
            bubble->getStrikeResistance() == StrikeResistance_None) {
            bubble->setPromptVisible(true);
        }
    }
    lightHighlights(valid, invalid);
}

void SkillsFlash::previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) {
    const engine::Vec2 cell = promptCell(&aim);
    if (cell.x < 0.f) return;
    MBubbleMng* board = MBubbleMng::getInstance();
    const int width = static_cast<int>(MMap::MapSize.x);
    for (int column = 0; column < width; ++column) {
        MBubble* bubble = board->getBubbleWithGrid(engine::Vec2(static_cast<float>(column), cell.y), true);
        if (bubble && !bubble->isSleep() && wouldPop(bubble)) out.push_back(bubble);
    }
}

// Walks left and then right from the aimed column, with i as the distance. Aimed at 4 on a map 11
// wide, i runs 0 to 4 and then 0 to 6, so the last hit lands at start + 0.3 at the latest. The
// table has 12 entries, and i stays at 10 or less for an aimed column inside that map.
float SkillsFlash::flashLogic(const engine::Vec2& cell, float start) {
    MBubbleMng* board = MBubbleMng::getInstance();
    // One object for both walks: it remembers big bubbles, so one that spans several columns is
    // hit once through them. Neither rule is set, so covers are tried before iron.
    SkillsHits hits({false, false});
    float last = start;
    auto visit = [&](int column, int i) {
        MBubble* bubble = board->getBubbleWithGrid(engine::Vec2(static_cast<float>(column), cell.y), true);
        if (!bubble || !bubble->isValid() || bubble->isSleep()) return;
        const float delay = start + animFlashTimeList[i];
        hits.hit(bubble, delay);
        last = std::max(last, delay);
    };
    const int aimed = static_cast<int>(cell.x);
    const int width = static_cast<int>(MMap::MapSize.x);
    for (int column = aimed, i = 0; column >= 0; --column, ++i) visit(column, i);
    for (int column = aimed, i = 0; column < width; ++column, ++i) visit(column, i);
    return last;
}

void SkillsFlash::strike(const engine::Vec2& cell) {
    if (QCoreSpine* shown = skeleton()) shown->play("exp", false);
    if (engine::Node* effects = AnimationController::getInstance()->getAnimationNode()) {
        const engine::Vec2 at = MMap::grid2ScreenLocation(cell);
        QCoreSpine* flash = QCoreSpine::createSpine("spine_prop_flash.skel", kAtlas);
        QCoreSpine* burst = QCoreSpine::createSpine("spine_prop_flash_exp.skel", kAtlas);
        const int column = static_cast<int>(cell.x);
        if (burst) {
            effects->addChild(burst);
            burst->setPosition(at);
            burst->play(column >= 4 && column <= 6 ? "exp" : "exp2", false);
        }
        if (flash) {
            effects->addChild(flash);
            flash->setPosition(at);
            flash->play("exp", false);
        }
    }
    // The hits run even when there is no node to show effects on. The start is 0 because the
    // action chain has already waited.
    flashLogic(cell, 0.f);
}

void SkillsFlash::shoot(const Done& done) {
    MGameLayer* layer = gameLayer();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene || !layer) return;
    MShooterLayer* shooter = scene->getShootLayer();
    if (!shooter) return;
    ShootModule::Path& path = shooter->getPathForStrike();
    const engine::Vec2 cell =
        ScreenRecordController::getInstance()->passStrikeCell([this, &path] { return strikeCell(&path); });
    // Must precede the reading of path.back(), so that the bolt is drawn to the snapped end.
    snapStrikeEnd(path, cell);
    const engine::Vec2 start = path.empty() ? getPosition() : path.front();
    const engine::Vec2 end = path.empty() ? start : path.back();
    CoreFunc::toOtherLayer(this, layer->getBattleLayer(), 0);

    engine::WeakRef<SkillsFlash> self(this);
    auto bolt = engine::CallFunc::create([self, start, end] {
        SkillsFlash* flash = self.get();
        if (!flash) return;
        QCoreSpine* line = QCoreSpine::createSpineUI("spine_boltline", 1.f);
        if (!line) return;
        QCoreSpine* skeleton = flash->skeleton();
        flash->addChild(line, 2);
        if (skeleton) line->setPosition(skeleton->getPosition());
        line->setRotation(angleTowards(start, end));
        // The bolt is stretched along its length: 240 units between the ends give a scale of 0.5.
        line->setScaleY(start.distance(end) / 480.f);
        line->play("boltline", true);
    });
    auto hit = engine::CallFunc::create([self, cell] {
        if (SkillsFlash* flash = self.get()) flash->strike(cell);
    });
    auto finish = engine::CallFunc::create([done] {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kPropFlash);
        if (done) done();
    });
    // The strike comes at 0.15 s and finish at 0.45 s. finish does not wait for the hits: one ten
    // columns away pops 0.333 s after the strike, at about 0.48 s.
    runAction(engine::Sequence::create(
        {bolt, engine::DelayTime::create(0.15f), hit, engine::DelayTime::create(0.3f), finish}));
}
