#pragma once
// The level scene. For now it holds what the effects need of it: the wrapper
// layer that carries the playfield (its content size is the playfield's,
// 640 × 1136 design points) and the board layer inside it; the shooter, top
// bar and the other layers come with level play. The scene manager keeps the
// open one (TQSceneMng::getGameScene).
#include "engine/2d/Layer.h"
#include "engine/2d/Scene.h"

class MGameLayer;

class MNorGameScene : public engine::Scene {
public:
    static MNorGameScene* create();
    bool init() override;

    engine::Layer* getGameWrapperLayer() const { return _wrapperLayer; }
    MGameLayer* getMGameLayer() const { return _gameLayer; }
    // What the shock wave captures of the scene: nothing so far.
    void visitBySockWave() {}

protected:
    MNorGameScene() = default;

private:
    engine::Layer* _wrapperLayer = nullptr;  // a child
    MGameLayer* _gameLayer = nullptr;        // a child of the wrapper
};
