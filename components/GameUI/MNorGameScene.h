#pragma once
// The level scene. The scene manager creates it when a level starts, preloads
// "resListGame" into it under the cloud and then calls config(), which sets the
// level up. It holds the wrapper layer that carries the playfield (its content
// size is the playfield's, 640 × 1136 design points) and the board layer inside
// it; the shooter, top bar and the other layers come with level play. The scene
// manager keeps the open one (TQSceneMng::getGameScene).
#include "MNorUIScene.h"
#include "engine/2d/Layer.h"

class MGameLayer;

class MNorGameScene : public MNorUIScene {
public:
    static MNorGameScene* create();
    bool init() override;

    // Sets the level of the level model up and starts it.
    bool config() override;
    bool initConfig() override { return true; }
    // Stores done and preloads "resListGame"; done runs at completion.
    void startLoading(const std::function<void()>& done) override;
    void onComplete() override;
    // Unloads "resListGame".
    void removeResource() override;
    // Stops the per-frame update (the scene is about to be replaced).
    void releaseRT();

    engine::Layer* getGameWrapperLayer() const { return _wrapperLayer; }
    MGameLayer* getMGameLayer() const { return _gameLayer; }
    // What the shock wave captures of the scene: nothing so far.
    void visitBySockWave() {}
    bool isConfigured() const { return _configured; }
    void update(float dt) override {}

protected:
    MNorGameScene() = default;

private:
    engine::Layer* _wrapperLayer = nullptr;  // a child
    MGameLayer* _gameLayer = nullptr;        // a child of the wrapper
    bool _configured = false;
};
