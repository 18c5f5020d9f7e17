/*
 * Aims, flies and detonates a bomb on a grid where a cell has six neighbours. The two walks of
 * cells from blastCells feed the aiming marks, the list of bubbles a shot would pop and the real
 * hits alike, so the blast's shape is changed there. A shot settles its target cell and path end
 * first, then starts the flight as an action sequence and, in the same call, hands out the hits
 * with the flight time added to their delays. The burst and the shock wave start from a callback
 * on landing, and the caller's completion callback follows 0.3 s later.
 */
#include "components/SkillsModule/SkillsBomb.h"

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
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "extesions/AnimationController.h"
#include "spine/QCoreSpine.h"

SkillsBomb* SkillsBomb::create() {
    auto* bomb = new (std::nothrow) SkillsBomb();
    return bomb ? engine::finishCreate(bomb, bomb->init()) : nullptr;
}

// The second walk is not a ring of distinct cells: from each of the six neighbours it steps back
// onto the centre and also onto other neighbours. The centre is therefore listed six times there
// and not at all in the first ring, so it takes the later delay. Both vectors are appended to, not
// cleared, and callers have to cope with the repeats.
void SkillsBomb::blastCells(const engine::Vec2& cell, std::vector<engine::Vec2>& firstRing,
                            std::vector<engine::Vec2>& secondWalk) {
    for (int j = 0; j < MMapDirection::Count; ++j) {
        const engine::Vec2 near = MMap::gridWithDirection(cell, MMapDirection::at(j));
        firstRing.push_back(near);
        for (int k = 0; k < MMapDirection::Count; ++k) {
            secondWalk.push_back(MMap::gridWithDirection(near, MMapDirection::at(k)));
        }
    }
}

// Draws the marks from scratch on each call: usable bubbles all over the board lose theirs first,
// so a moved aim leaves none behind. With show false, that clearing is all that happens.
void SkillsBomb::prompt(bool show) {
    const engine::Vec2 cell = promptCell(aimPath());
    clearHighlights();
    MBubbleMng* board = MBubbleMng::getInstance();
    for (const auto& entry : board->getBubbleMap()) {
        MBubble* bubble = entry.second;
        if (!bubble || !bubble->isUsable()) continue;
        bubble->setPromptVisible(false);
        bubble->setSelected(false);
    }
    if (!show) return;
    std::vector<engine::Vec2> firstRing, secondWalk, valid, invalid;
    blastCells(cell, firstRing, secondWalk);
    // An empty cell counts as valid. The cell is listed before the selected check, so a cell
    // walked twice is listed twice while its bubble is marked once.
    auto list = [&](const engine::Vec2& at, bool firstWalk) {
        MBubble* bubble = board->getBubbleWithGrid(at, true);
        if (!bubble || isCanExplode(bubble))
            valid.push_back(at);
        else
            invalid.push_back(at);
        if (!bubble || bubble->isSelected()) return;
        // The walks filter differently: the first refuses sleeping bubbles, the second only those
        // with closed bog resistance. As the second walk passes the neighbours again, a bubble
        // refused in the first can still be marked there.
        const bool marks =
            firstWalk ? !bubble->isSleep() : bubble->getStrikeResistance() != StrikeResistance_ClosedBog;
        if (!marks) return;
        bubble->setSelected(true);
        bubble->setPromptVisible(true);
    };
    for (const engine::Vec2& at : firstRing) list(at, true);
    for (const engine::Vec2& at : secondWalk) list(at, false);
    lightHighlights(valid, invalid);
}

// Appends in visiting order and skips bubbles already in out, including those the caller put there
// before. An empty aim adds nothing.
void SkillsBomb::previewStrike(const ShootModule::Path& aim, std::vector<MBubble*>& out) {
    if (aim.empty()) return;
    std::vector<engine::Vec2> firstRing, secondWalk;
    blastCells(promptCell(&aim), firstRing, secondWalk);
    firstRing.insert(firstRing.end(), secondWalk.begin(), secondWalk.end());
    MBubbleMng* board = MBubbleMng::getInstance();
    for (const engine::Vec2& at : firstRing) {
        MBubble* bubble = board->getBubbleWithGrid(at, true);
        if (wouldPop(bubble) && std::find(out.begin(), out.end(), bubble) == out.end()) out.push_back(bubble);
    }
}

void SkillsBomb::explode(const engine::Vec2& cell, float t) {
    MBubbleMng* board = MBubbleMng::getInstance();
    SkillsHits hits({true, false});
    std::vector<engine::Vec2> firstRing, secondWalk;
    blastCells(cell, firstRing, secondWalk);
    // Whatever bubble sits in the cell gets selected, but only a usable one is hit. Both walks
    // report to the same hits object, repeats included.
    auto visit = [&](const engine::Vec2& at, float delay) {
        MBubble* bubble = board->getBubbleWithGrid(at, true);
        if (!bubble) return;
        bubble->setSelected(true);
        if (bubble->isUsable()) hits.hit(bubble, delay);
    };
    // The delays count from this call, not from the landing, hence the added t. For a path of 900
    // points the flight lasts 0.5 s, so the first ring's hits get 0.6 s and the second walk's 0.65
    // s.
    for (const engine::Vec2& at : firstRing) visit(at, t + kFirstRingDelay);
    for (const engine::Vec2& at : secondWalk) visit(at, t + kSecondRingDelay);
}

void SkillsBomb::wave(const engine::Vec2& cell) {
    const engine::Vec2 centre = CoreFunc::convertToSmartScaleWolrdSpace(MMap::grid2ScreenLocation(cell));
    std::vector<std::vector<MBubble*>> rings;
    MBubbleMng::getInstance()->getAroundBubbles(cell, 4, rings);
    struct Push {
        size_t ring;
        float wait, distance, out, back;
    };
    // The first value is an index into rings, so the two innermost lists are left alone. A bubble
    // in list 2 waits 0.2 s, moves 8 points out in 0.1 s and is back after 0.38 s in total; one in
    // list 3 moves 4 points and is back after 0.45 s.
    static const Push kPushes[] = {{2, 0.2f, 8.f, 0.1f, 0.08f}, {3, 0.25f, 4.f, 0.1f, 0.1f}};
    for (const Push& push : kPushes) {
        if (rings.size() <= push.ring) continue;
        for (MBubble* bubble : rings[push.ring]) {
            if (!bubble || !bubble->getParent()) continue;
            const engine::Vec2 world = CoreFunc::getWorldPosition(bubble);
            engine::Vec2 away = world - centre;
            const float length = away.length();
            // Shortens the offset from the centre to the push distance: at 100 points away and a
            // push of 8, it is multiplied by 0.08. A bubble exactly on the centre has no
            // direction, and the test avoids dividing by zero.
            if (length > 0.f) away = away * (push.distance / length);
            const engine::Vec2 target = bubble->getParent()->convertToNodeSpace(world + away);
            // The way back leads to the location of the bubble's cell, not to where it stood when
            // the wave began, so a bubble caught off its place still settles on the grid.
            const engine::Vec2 home = MMap::grid2Location(bubble->gridLocation());
            bubble->runAction(engine::Sequence::create(
                {engine::DelayTime::create(push.wait),
                 engine::EaseBackOut::create(engine::MoveTo::create(push.out, target)),
                 engine::MoveTo::create(push.back, home)}));
        }
    }
}

void SkillsBomb::shoot(const Done& done) {
    MGameLayer* layer = gameLayer();
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    if (!layer || !shooter) return;
    ShootModule::Path& path = shooter->getPathForStrike();
    const engine::Vec2 cell =
        ScreenRecordController::getInstance()->passStrikeCell([this, &path] { return strikeCell(&path); });
    // Has to come before start and end are read, so that the flight time and the landing point
    // follow the snapped path. With an empty path the bomb stays at its own position and the
    // flight takes 0 s.
    snapStrikeEnd(path, cell);
    const engine::Vec2 start = path.empty() ? getPosition() : path.front();
    const engine::Vec2 end = path.empty() ? start : path.back();
    if (QCoreSpine* shown = skeleton()) shown->play("idle_2", false);
    GameCenterController::getInstance()->setTouchable(true);
    CoreFunc::toOtherLayer(this, layer->getBattleLayer(), 0);
    const float flight = start.distance(end) / kFlightSpeed;

    // The callbacks run after this method has returned, so they hold the bomb weakly and copy the
    // end point instead of keeping the reference to the shooter's path.
    engine::WeakRef<SkillsBomb> self(this);
    auto blast = engine::CallFunc::create([self, end] {
        SkillsBomb* bomb = self.get();
        if (!bomb) return;
        engine::Node* effects = AnimationController::getInstance()->getAnimationNode();
        if (effects && bomb->getParent()) {
            if (QCoreSpine* burst = QCoreSpine::createSpine("spine_prop_bomb_exp.skel", kAtlas)) {
                effects->addChild(burst);
                burst->setPosition(effects->convertToNodeSpace(bomb->getParent()->convertToWorldSpace(end)));
                burst->play("exp", false);
            }
        }
        bomb->wave(MMap::location2Grid(end));
        if (QCoreSpine* skeleton = bomb->skeleton()) skeleton->play("exp", false);
    });
    // The caller's callback runs first and may get rid of the bomb, which is why the weak
    // reference is read only after it. By this step 0.3 s have passed since landing, longer than
    // the second walk's delay of 0.15 s.
    auto finish = engine::CallFunc::create([self, done] {
        if (done) done();
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(CustomEvents::kPropFlash);
        if (SkillsBomb* bomb = self.get()) bomb->remove(nullptr);
    });
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(flight, end), blast, engine::DelayTime::create(0.3f), finish}));
    explode(cell, flight);
}
