#pragma once
// A level's game scene for the board and level-play benchmarks, up as the
// level start makes it, and its teardown.
#include <string>
#include <vector>

#include "AppSingletons.h"
#include "BenchData.h"
#include "StepSchedule.h"
#include "TQSceneMng.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/board/MBubbleMng.h"
#include "core/board/MMap.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace bench {

// Fresh singletons and engine, the scene running with a new game model; the
// caller holds the scene until closeLevelScene.
inline MNorGameScene* openLevelScene() {
    engine::setLogEcho(false);
    resetAppSingletons();
    engine::Director::resetForTest();
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(sampleDataFolder());
    MNorGameScene* scene = MNorGameScene::create();
    scene->retain();
    TQSceneMng::getInstance()->setGameScene(scene);
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->stepFrame(0.f);
    GameModelController::getInstance()->newGameModel();
    return scene;
}

// Every cell of 30 rows holds a plain bubble, its colour bit from its column.
template <class ColourOfColumn>
void fillFullBoard(MNorGameScene* scene, ColourOfColumn colourOf) {
    MBubbleMng* board = MBubbleMng::getInstance();
    board->reset();
    board->configUI(scene->getMGameLayer()->getBattleLayer(), nullptr);
    for (int row = 0; row < 30; ++row) {
        for (int column = 0; column < 11; ++column) {
            const engine::Vec2 cell(static_cast<float>(column), static_cast<float>(row));
            if (!MMap::isValidGrid(cell)) continue;
            board->putBubbleInGrid(MBubble::create(MMap::grid2Index(cell), colourOf(column)), cell, false);
        }
    }
}

// After a shot that was never stepped: the board emptied, the popped and fallen
// bubbles waiting on the layer removed, their steps, timers and sounds dropped.
// `alsoRemove` takes away what else the shot left on the scene, before the
// actions stop.
template <class AlsoRemove>
inline void clearShot(MNorGameScene* scene, AlsoRemove&& alsoRemove) {
    MBubbleMng* board = MBubbleMng::getInstance();
    board->removeAllBubbleFromLayer();
    engine::Node* battle = scene->getMGameLayer()->getBattleLayer();
    std::vector<engine::Node*> left;
    for (engine::Node* child : battle->getChildren())
        if (dynamic_cast<MBubble*>(child)) left.push_back(child);
    for (engine::Node* child : left) child->removeFromParent();
    alsoRemove();
    // Engine time is not stepped here: the sounds the shot started would
    // never end by themselves.
    engine::AudioEngine::stopAll();
    engine::Director::getInstance()->getRunningScene()->stopAllActions();
    StepSchedule::resetForTest();
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(board);
    engine::AutoreleasePool::getInstance()->clear();
}

inline void clearShot(MNorGameScene* scene) {
    clearShot(scene, [] {});
}

inline void closeLevelScene(MNorGameScene* scene) {
    TQSceneMng::getInstance()->setGameScene(nullptr);
    engine::Director::resetForTest();
    scene->release();
    resetAppSingletons();
}

}  // namespace bench
