#pragma once
// The scene manager: owns the home scene and the game scene, starts the game
// after the launch and runs the one-second game tick. Created on first use.
#include "engine/2d/Scene.h"
#include "engine/base/Ref.h"
#include "engine/base/WeakRef.h"

class MNorGameScene;
class MMainUsedScene;

enum SceneType {
    SceneType_Game = 0,
    SceneType_LevelMap = 1,
    SceneType_Home = 3,
};

class TQSceneMng : public engine::Ref {
public:
    static TQSceneMng* getInstance();
    static void destoryInstance();

    // Called once by the launch hook.
    void startGame();
    bool isGameStarted() const { return _started; }

    // The game scene of the open level; none outside a level (or once it is gone).
    MNorGameScene* getGameScene() const;
    // Set by the level start, none when the level closes.
    void setGameScene(MNorGameScene* scene);
    MMainUsedScene* getUIScene() const { return _homeScene; }
    // 1 while a level is open.
    int getGameState() const { return _inLevel; }

private:
    TQSceneMng() = default;

    engine::WeakRef<engine::Scene> _gameScene;
    MMainUsedScene* _homeScene = nullptr;
    int _inLevel = 0;
    bool _started = false;
    static TQSceneMng* s_instance;
};
