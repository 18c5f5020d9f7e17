// MBubbleMng: the least forms of a shot's turn that level play calls. The
// shot takes its cell and the end check runs; matching, drops and the special
// kinds' turn-end steps come with the shot resolution.
#include <algorithm>

#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"

namespace {
constexpr float kSettleSeconds = 0.13333334f;
}  // namespace

// The new bubble is retained before the former hold is released, so adding the held bubble again
// cannot drop its last reference.
void MBubbleMng::preAddBubbleWithGrid(MBubble* bubble, const engine::Vec2& grid) {
    if (!bubble) return;
    bubble->setIndex(MMap::grid2Index(grid));
    setPreBubble(bubble);
    bubble->retain();
    engine::safeRelease(_preBubbleHold);
    _preBubbleHold = bubble;
}

// One time value runs through the turn: it starts at _validateDelay, and each step gets the end
// time the step before it answered. The queue is recoloured last and adds no time.
float MBubbleMng::validateBubble() {
    float t = _validateDelay;
    MBubble* shot = _preBubbleHold;
    // The local takes over the field's reference, which release() gives back below. A second call
    // with no new shot skips the placing but still runs the end check.
    _preBubbleHold = nullptr;
    if (shot) {
        const engine::Vec2 cell = shot->gridLocation();
        putBubbleInGrid(shot, cell, false);
        t = shot->validate(t, false);
        shot->release();
    }
    t = shootEndBubblesLogic(t);
    t = GameCenterController::getInstance()->checkGameOver(t);
    renewShootBubbles();
    return t;
}

float MBubbleMng::dropBubbles_step(float t) {
    return t;
}

float MBubbleMng::dropAllBubbles(float t, bool) {
    float end = t;
    for (auto it = _bubbleMap.begin(); it != _bubbleMap.end(); ++it) {
        MBubble* bubble = it->second;
        // Each drop gets the same start t, so they overlap and the latest end wins; with nothing
        // usable the answer stays t.
        if (bubble && bubble->isUsable()) end = std::max(end, bubble->drop(t));
    }
    return end;
}

float MBubbleMng::shootEndBubblesLogic(float t) {
    return dropBubbles_step(t);
}

float MBubbleMng::moveToRightPlace(float t) {
    return t + kSettleSeconds;
}

void MBubbleMng::renewShootBubbles() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr;
    MShooterUI* queue = shooter ? shooter->getShooterUI() : nullptr;
    if (!queue) return;
    const int onBoard = getValidColorInBubbleMap();
    // Colours are compared as bit masks: with 3 on the board and 4 queued, 4 & ~3 is 4, so the
    // queue is renewed. A board mask of 0 is skipped, as any queued colour would then count as
    // gone.
    if (onBoard != 0 && (queue->getShootBubColor() & ~onBoard) != 0) queue->renewBubble(onBoard);
}

void MBubbleMng::changeAllGrey() {
    for (auto it = _bubbleMap.begin(); it != _bubbleMap.end(); ++it) {
        if (MBubble* bubble = it->second) bubble->setNormalSleep(true);
    }
}

void MBubbleMng::updateMirrorBubbleLogic(int colour, float) {
    // The event carries this local's address, valid only until the method returns, so a listener
    // must copy the number.
    int shown = colour;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("CustomEvent_MirrorChange", &shown);
}

void MBubbleMng::refreshColorBindnessStatus(bool) {
    for (auto it = _bubbleMap.begin(); it != _bubbleMap.end(); ++it) {
        if (MBubble* bubble = it->second) bubble->refreshColorBlindness();
    }
}
