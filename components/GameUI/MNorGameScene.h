#pragma once
// The scene in which a level is played. Its configuration builds the level's
// layer tree (wrappers, camera, game layer, combo and booster layers, top bar,
// alert frame, drop physics, effects, backdrop and shooter), hands over to the
// level flow, and from then on captures the level into a render texture each
// frame. Created by the scene manager when a level starts or restarts; every
// part of the level reaches the layers through its getters. The scene owns
// its layers through the tree and keeps weak references to them.
#include <functional>

#include "MNorUIScene.h"
#include "engine/base/WeakRef.h"

#include "components/GameUI/AlertEffect.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MComboLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/SkillsModule/PetsLayer.h"
#include "engine/2d/Layer.h"

namespace engine {
class RenderTexture;
}  // namespace engine
class MShooterLayer;

class MNorGameScene : public MNorUIScene {
public:
    static MNorGameScene* create();
    // Makes the wrapper, render-effect and game wrapper layers.
    bool init() override;
    ~MNorGameScene() override;

    // Builds the layer tree and enters the level; false when the game layer or
    // the top bar cannot be loaded (no level is entered then).
    bool config() override;
    bool initConfig() override { return true; }
    // True once config ran.
    bool isConfigured() const { return _configured; }
    // Preloads the files of "resListGame"; done runs at completion.
    void startLoading(const std::function<void()>& done) override;
    // Unloads "resListGame".
    void removeResource() override;
    void onComplete() override;
    virtual void createBackgroundLayer();

    // ---- touch ------------------------------------------------------------------------
    // Opens the shooter's touch the first time after a reset.
    virtual void initGameTouch();
    virtual void openGameTouch();
    virtual void closeGameTouch();
    virtual void removeGameTouch() {}
    virtual void resetGameTouch() { _touchStarted = false; }
    void gameStart() { initGameTouch(); }

    // ---- layers -------------------------------------------------------------------------
    engine::Layer* getWrapperLayer() const { return _wrapperLayer.get(); }
    engine::Layer* getRTEfLayer() const { return _rtEfLayer.get(); }
    // Holds the playfield; its content size is the playfield's size.
    engine::Layer* getGameWrapperLayer() const { return _gameWrapperLayer.get(); }
    engine::Layer* getCameraWrapperLayer() const { return _cameraWrapperLayer.get(); }
    MGameLayer* getMGameLayer() const { return _gameLayer.get(); }
    PetsLayer* getGamePetLayer() const { return _petLayer.get(); }
    engine::Node* getLeavesLayer() const { return _leavesLayer.get(); }
    MComboLayer* getComboLayer() const { return _comboLayer.get(); }
    MGameTopBar* getMGameTopBar() const { return _topBar.get(); }
    engine::Node* getBGEffectLayer() const { return _bgEffectLayer.get(); }
    GameBackdropLayer* getGameBackdropLayer() const { return _backdrop.get(); }
    MEFXShootingRole* getMEFXShootingRole() const { return _role.get(); }
    // The shooting role's shooter layer; none without a role.
    MShooterLayer* getShootLayer() const;
    AlertEffect* getAlertEffect() const { return _alertEffect.get(); }
    engine::LayerGradient* getSideGradient(int i) const { return i == 0 ? _gradients[0].get() : _gradients[1].get(); }
    // The game wrapper layer's content size.
    engine::Size getAfterSmartScaleContentSize() const;
    engine::RenderTexture* getRenderTexture() const { return _renderTexture; }
    engine::Node* getGuidePropIn() const { return _guidePropIn.get(); }
    void guidePropInClose();
    engine::Node* getSockWave() const { return _sockWave.get(); }

    // ---- effects ------------------------------------------------------------------------
    void openAlertEffect();
    void closeAlertEffect();
    // A short shake of the game wrapper layer; ignored while one runs.
    void shakeScreen();
    bool isShaking() const { return _shaking; }
    // Fades both side gradients (wide screens only) in or out in 0.5 s.
    void gardientFade(bool in);
    void showReadyGo();
    void showLoseFirstWinCrown();
    void showBoxEffect() {}
    void guidePropInShow() {}
    void visitBySockWave() {}

    // ---- flow -----------------------------------------------------------------------------
    // The last step of the opening sequence: play starts.
    void afterMovedown();
    void onOkClick(engine::Ref* sender);
    // Stops the per-frame capture; the scene manager calls it before replacing the scene.
    void releaseRT();
    void update(float dt) override;

protected:
    MNorGameScene() = default;

private:
    engine::WeakRef<engine::Layer> _wrapperLayer;
    engine::WeakRef<engine::Layer> _rtEfLayer;
    engine::WeakRef<engine::Layer> _gameWrapperLayer;
    engine::WeakRef<engine::Layer> _cameraWrapperLayer;
    engine::WeakRef<engine::LayerGradient> _gradients[2];
    engine::WeakRef<MGameLayer> _gameLayer;
    engine::WeakRef<PetsLayer> _petLayer;
    engine::WeakRef<engine::Node> _leavesLayer;
    engine::WeakRef<AlertEffect> _alertEffect;
    engine::WeakRef<MComboLayer> _comboLayer;
    engine::WeakRef<MGameTopBar> _topBar;
    engine::WeakRef<engine::Node> _bgEffectLayer;
    engine::WeakRef<GameBackdropLayer> _backdrop;
    engine::WeakRef<MEFXShootingRole> _role;
    engine::WeakRef<engine::Node> _guidePropIn;
    engine::WeakRef<engine::Node> _sockWave;
    engine::RenderTexture* _renderTexture = nullptr;  // retained
    bool _configured = false;
    bool _touchStarted = false;
    bool _shaking = false;
};
