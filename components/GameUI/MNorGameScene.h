#pragma once
// The level scene. The scene manager creates it when a level starts, preloads
// "resListGame" into it under the cloud and then calls config(), which sets the
// level up. It holds the wrapper layer that carries the playfield (its content
// size is the playfield's, 640 × 1136 design points) and the board layer inside
// it; the shooter, top bar and the other layers come with level play. The scene
// manager keeps the open one (TQSceneMng::getGameScene). The layer tree is
// built by init: the playfield wrapper inside the wrapper layer, the camera
// wrapper inside it with the board layer and the shared effect node.
#include "MNorUIScene.h"
#include "components/GameUI/MGameLayer.h"
#include "engine/2d/Layer.h"
#include "engine/base/WeakRef.h"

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

    engine::Layer* getWrapperLayer() const { return _wrapperLayer.get(); }
    // Holds the playfield; its content size is the playfield's size.
    engine::Layer* getGameWrapperLayer() const { return _gameWrapperLayer.get(); }
    engine::Layer* getCameraWrapperLayer() const { return _cameraWrapperLayer.get(); }
    MGameLayer* getMGameLayer() const { return _gameLayer.get(); }
    // The playfield wrapper's content size.
    engine::Size getAfterSmartScaleContentSize() const;
    // Shakes the playfield wrapper in 9 moves of 1/30 s back to where it was; a
    // shake asked for during a shake is ignored.
    void shakeScreen();
    bool isShaking() const { return _shaking; }
    // What the shock wave captures of the scene: nothing so far.
    void visitBySockWave() {}
    bool isConfigured() const { return _configured; }
    void update(float dt) override {}

protected:
    MNorGameScene() = default;

private:
    // Builds the layer tree; false when the board layer cannot be made.
    bool buildLayers();

    engine::WeakRef<engine::Layer> _wrapperLayer;
    engine::WeakRef<engine::Layer> _gameWrapperLayer;
    engine::WeakRef<engine::Layer> _cameraWrapperLayer;
    engine::WeakRef<MGameLayer> _gameLayer;
    bool _shaking = false;
    bool _configured = false;
};
