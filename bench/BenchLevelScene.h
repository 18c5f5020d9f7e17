#pragma once
// A level's game scene for the board and level-play benchmarks, up as the
// level start makes it, and its teardown.
#include <string>

#include "AppSingletons.h"
#include "BenchData.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace bench {

// Fresh singletons and engine, the scene running with a new game model; the
// caller holds the scene until closeLevelScene.
inline MNorGameScene* openLevelScene(const std::string& packagedData = sampleDataFolder()) {
    engine::setLogEcho(false);
    resetAppSingletons();
    engine::Director::resetForTest();
    engine::FileUtils::getInstance()->setPackagedAssetsFolder(packagedData);
    MNorGameScene* scene = MNorGameScene::create();
    scene->retain();
    TQSceneMng::getInstance()->setGameScene(scene);
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->stepFrame(0.f);
    GameModelController::getInstance()->newGameModel();
    return scene;
}

inline void closeLevelScene(MNorGameScene* scene) {
    TQSceneMng::getInstance()->setGameScene(nullptr);
    engine::Director::resetForTest();
    scene->release();
    resetAppSingletons();
}

}  // namespace bench
