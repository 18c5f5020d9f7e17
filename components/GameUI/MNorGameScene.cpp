/*
 * Builds the level's layer tree in two stages and hands control to the level flow. init makes the
 * wrappers and the camera with the game layer inside; config fills them with pets, alert, combo,
 * top bar, drop layer and backdrop, then announces the level and starts the frame updates. The
 * shooter is reached through the role on the backdrop, so touch calls have no effect until config
 * has made it. When the opening camera move is over, afterMovedown starts play. A UI file that
 * fails to load leaves its member empty, hence the null checks before use.
 */
#include "components/GameUI/MNorGameScene.h"

#include "CoreFunc.h"
#include "GameBridge.h"
#include "LaunchProcess.h"
#include "TQSceneMng.h"
#include "components/GameUI/AlertEffect.h"
#include "components/GameUI/FirstWinCrownPromp.h"
#include "components/GameUI/GameBackdropLayer.h"
#include "components/GameUI/MComboLayer.h"
#include "components/GameUI/MGameLayer.h"
#include "components/GameUI/MGameTopBar.h"
#include "components/GameUI/ReadygoLayer.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/Setting/SettingModule.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/SkillsModule/PetsLayer.h"
#include "core/board/MBubbleMng.h"
#include "core/gamedata/MMapData.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Layer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/renderer/RenderTypes.h"
#include "engine/renderer/Texture2D.h"
#include "extesions/AnimationController.h"
#include "extesions/Box2dEffects/Box2dEffectsController.h"
#include "extesions/Box2dEffects/MGameDropLayer.h"
#include "sdk/gtuser2/QuorvidLevelStatistics.h"

namespace {
constexpr float kDesignWidth = 640.f;
constexpr float kDesignHeight = 1136.f;
}  // namespace

MNorGameScene* MNorGameScene::create() {
    auto* scene = new MNorGameScene();
    return engine::finishCreate(scene, scene->init());
}

MNorGameScene::~MNorGameScene() {
    // Balances the retain in config; the texture is not a child of any node here, so the tree does
    // not release it.
    engine::safeRelease(_renderTexture);
}

MShooterLayer* MNorGameScene::getShootLayer() const {
    // Empty until createBackgroundLayer has added the role, which is why callers check the result.
    MEFXShootingRole* role = _role.get();
    return role ? role->getShooterLayer() : nullptr;
}

engine::Size MNorGameScene::getAfterSmartScaleContentSize() const {
    engine::Node* wrapper = _gameWrapperLayer.get();
    return wrapper ? wrapper->getContentSize() : engine::Size();
}

bool MNorGameScene::init() {
    if (!MNorUIScene::init()) return false;
    // The playfield's layers exist from creation: the playfield conversions and
    // the board reach them before the level is configured. The level start has
    // fixed the level mode, so the game layer makes the mode's node.
    engine::Layer* wrapper = engine::Layer::create();
    addChild(wrapper);
    _wrapperLayer = wrapper;
    engine::Layer* rtEf = engine::Layer::create();
    addChild(rtEf);
    _rtEfLayer = rtEf;
    engine::Layer* gameWrapper = engine::Layer::create();
    gameWrapper->setContentSize(engine::Size(kDesignWidth, kDesignHeight));
    // With the anchor at the bottom centre, scaling keeps the playfield's lower edge and its
    // middle in place.
    gameWrapper->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    CoreFunc::smartScaleHeight(gameWrapper);
    wrapper->addChild(gameWrapper, 100);
    _gameWrapperLayer = gameWrapper;
    engine::Layer* camera = engine::Layer::create();
    gameWrapper->addChild(camera, 10);
    _cameraWrapperLayer = camera;
    if (MGameLayer* gameLayer = MGameLayer::Layer()) {
        camera->addChild(gameLayer, 10);
        _gameLayer = gameLayer;
    } else {
        // A failed load does not fail init: the scene then exists without its game layer, and
        // config refuses the level.
        engine::log("game scene: the game layer could not be loaded");
    }
    // Together with what config adds, the camera's children stack as game layer 10, background
    // effects 12, dropping bubbles 17, animations 20 and leaves 30.
    if (engine::Node* effects = AnimationController::getInstance()->createAnimationNode()) camera->addChild(effects, 20);
    return true;
}

bool MNorGameScene::config() {
    _configured = true;
    MMapData::getInstance()->setLevelMode();
    engine::Node* wrapper = _wrapperLayer.get();
    engine::Node* gameWrapper = _gameWrapperLayer.get();
    engine::Node* camera = _cameraWrapperLayer.get();
    MGameLayer* gameLayer = _gameLayer.get();
    // This exit leaves the tree as init built it. The one for a missing top bar comes later, when
    // pets, leaves, alert and combo are already added. After either, the level flow has not been
    // told to enter and no update is scheduled.
    if (!wrapper || !gameWrapper || !camera || !gameLayer) {
        engine::log("game scene: no game layer, the level is not entered");
        return false;
    }

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Screens squatter than 3:2 get a soft strip on each side. At 768 x 1024 the ratio is 1.33;
    // the design shape fills 1024 / 1.775, about 577 of the width, so each strip is about 95.5
    // wide. The width test guards the division.
    if (visible.width > 0.f && visible.height / visible.width < 1.5f) {
        const float margin = (visible.width - visible.height / (kDesignHeight / kDesignWidth)) / 2.f;
        for (int i = 0; i < 2; ++i) {
            auto* gradient = engine::LayerGradient::create(engine::Color4B(255, 255, 255, 100),
                                                          engine::Color4B(255, 255, 255, 0));
            gradient->setContentSize(engine::Size(margin, visible.height));
            if (i == 1) gradient->setPositionX(visible.width - margin);
            // Order 51 puts the strips just over the backdrop at 50 and under the playfield at
            // 100; pets at 121 and the top bar at 170 lie above both.
            wrapper->addChild(gradient, 51, 100 + i);
            _gradients[i] = gradient;
        }
    }

    PetsLayer* pets = PetsLayer::create();
    CoreFunc::smartScaleHeight(pets);
    wrapper->addChild(pets, 121);
    _petLayer = pets;
    engine::Layer* leaves = engine::Layer::create();
    camera->addChild(leaves, 30);
    _leavesLayer = leaves;
    wrapper->addChild(engine::Layer::create(), 50);
    if (AlertEffect* alert = AlertEffect::loadFromCCBI("ef_alertEffect")) {
        alert->setVisible(false);
        gameWrapper->addChild(alert, 2000);
        _alertEffect = alert;
    }
    MComboLayer* combo = MComboLayer::create();
    gameLayer->addChild(combo, 100);
    _comboLayer = combo;
    MGameTopBar* topBar = MGameTopBar::Layer();
    if (!topBar) {
        engine::log("game scene: the top bar could not be loaded");
        return false;
    }
    wrapper->addChild(topBar, 170);
    _topBar = topBar;
    engine::Layer* bgEffect = engine::Layer::create();
    camera->addChild(bgEffect, 12);
    _bgEffectLayer = bgEffect;
    if (MGameDropLayer* drop = Box2dEffectsController::getInstance()->createGameDropLayer("batch_bubble_1.png")) {
        camera->addChild(drop, 17);
    }
    // From here on the physics reports dropped bubbles that die to the game layer, through its
    // box2dBubbleDieCallback.
    Box2dEffectsController::getInstance()->setBox2dEffectsListener(gameLayer);

    if (!_renderTexture) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        _renderTexture = engine::RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height),
                                                       engine::Texture2D::PixelFormat::RGB888);
        if (_renderTexture) {
            // create returns an autoreleased object and the texture is not put into the tree, so
            // without this retain it would soon be freed while the member still pointed at it.
            _renderTexture->retain();
            _renderTexture->setVisible(false);
            if (engine::Sprite* sprite = _renderTexture->getSprite()) {
                if (engine::Texture2D* texture = sprite->getTexture()) {
                    // The texture has the window's size, which is rarely a power of two; OpenGL ES
                    // 2 samples such textures only with clamped edges and without mipmaps.
                    texture->setTexParameters({engine::gl::LINEAR, engine::gl::LINEAR, engine::gl::CLAMP_TO_EDGE,
                                               engine::gl::CLAMP_TO_EDGE});
                }
            }
        }
    }

    // Comes before the level flow is called, so the backdrop and the shooter's role are in place
    // when it prepares the level. Updates start last, once the whole tree stands.
    createBackgroundLayer();
    GameCenterController::getInstance()->beforeEnterGame();
    scheduleUpdate();
    return true;
}

void MNorGameScene::createBackgroundLayer() {
    engine::Node* wrapper = _wrapperLayer.get();
    if (!wrapper) return;
    GameBackdropLayer* backdrop = GameBackdropLayer::Layer("GameBackdropcave.zuvream");
    // Without a backdrop there is no role either, since the role is its child. config still
    // succeeds, and the touch methods then do nothing.
    if (!backdrop) return;
    wrapper->addChild(backdrop, 50);
    _backdrop = backdrop;
    const int level = GameModelController::getInstance()->getGameLevel();
    backdrop->playAnim(MMapData::getInstance()->getLevelOfDiffculty(level) == 1 ? "hard" : "easy");
    MEFXShootingRole* role = MEFXShootingRole::Layer();
    if (!role) return;
    backdrop->addChild(role, 110);
    _role = role;
    // The role moves up by half the layout value: 100 raises it by 50.
    if (CoreFunc::isNeedLayout()) role->setPositionY(role->getPositionY() + CoreFunc::getLayout() / 2.f);
}

void MNorGameScene::update(float) {
    engine::Node* wrapper = _wrapperLayer.get();
    if (!wrapper || !_renderTexture || !SettingModule::getInstance()->isRTEnabled()) return;
    // Redraws the whole wrapper tree into the texture on each update. The effect layer and the
    // ready banner hang directly on the scene and so stay out of the picture.
    _renderTexture->beginWithClear(0.f, 0.f, 0.f, 0.f);
    _renderTexture->drawNode(wrapper);
    _renderTexture->end();
}

void MNorGameScene::releaseRT() {
    // Ends only the redrawing; the texture itself is kept until the destructor.
    unscheduleUpdate();
}

void MNorGameScene::startLoading(const std::function<void()>& done) {
    // Stored first, so that the callback is in place however soon the preloader finishes.
    _done = done;
    startPreloader(collectResourceList("resListGame"));
}

void MNorGameScene::onComplete() {
    releasePreloader();
    // Runs from a local copy: the callback may destroy this scene or start another load, and
    // either would change _done while it is still executing.
    std::function<void()> done = _done;
    if (done) done();
}

void MNorGameScene::removeResource() {
    LaunchProcess* process = LaunchProcess::create(nullptr, nullptr);
    // Has to name the same list as startLoading, so that removal covers what was requested there.
    if (process) process->removebyJson(collectResourceList("resListGame"));
}

void MNorGameScene::initGameTouch() {
    if (_touchStarted) return;
    // Set even when there is no shooter yet, so call this only after config has added the role; a
    // later call returns at once.
    _touchStarted = true;
    if (MShooterLayer* shooter = getShootLayer()) shooter->openTouch();
}

void MNorGameScene::openGameTouch() {
    // Unlike initGameTouch this has no once-only flag and can follow any closeGameTouch.
    if (MShooterLayer* shooter = getShootLayer()) shooter->openTouch();
}

void MNorGameScene::closeGameTouch() {
    if (MShooterLayer* shooter = getShootLayer()) shooter->closeTouch();
}

void MNorGameScene::guidePropInClose() {
    if (engine::Node* guide = _guidePropIn.get()) guide->removeFromParent();
}

void MNorGameScene::openAlertEffect() {
    AlertEffect* alert = _alertEffect.get();
    if (!alert) return;
    // config adds the alert hidden, so it has to be shown before its timeline can be seen.
    alert->setVisible(true);
    alert->playAnim("open");
}

void MNorGameScene::closeAlertEffect() {
    AlertEffect* alert = _alertEffect.get();
    if (!alert) return;
    // Stops what runs on the alert node and hides it; the node stays in the tree for the next
    // openAlertEffect.
    alert->stopAllActions();
    if (alert->isVisible()) alert->setVisible(false);
}

void MNorGameScene::shakeScreen() {
    engine::Node* target = _gameWrapperLayer.get();
    // A second shake during the first would take a shifted position as its resting place and leave
    // the playfield displaced, so it is ignored.
    if (!target || _shaking) return;
    _shaking = true;
    const engine::Vec2 p = target->getPosition();
    // Offsets from the resting place, not from the previous step. The last one must stay (0, 0) to
    // bring the playfield back to p.
    const engine::Vec2 offsets[9] = {{0.f, -5.f}, {-5.f, -5.f}, {-5.f, -5.f}, {2.5f, 5.f}, {-5.f, 0.f},
                                     {5.f, -5.f}, {-5.f, -5.f}, {0.f, -5.f},  {0.f, 0.f}};
    std::vector<engine::FiniteTimeAction*> moves;
    // Nine moves of 1/30 s make a shake of 0.3 s; the callback added after them allows the next
    // one.
    for (const engine::Vec2& offset : offsets) moves.push_back(engine::MoveTo::create(1.f / 30.f, p + offset));
    moves.push_back(engine::CallFunc::create([this] { _shaking = false; }));
    target->runAction(engine::Sequence::create(moves));
}

void MNorGameScene::gardientFade(bool in) {
    for (auto& gradient : _gradients) {
        engine::LayerGradient* layer = gradient.get();
        // Empty on screens for which config made no strips.
        if (!layer) continue;
        if (in) layer->runAction(engine::FadeIn::create(0.5f));
        else layer->runAction(engine::FadeOut::create(0.5f));
    }
}

void MNorGameScene::showReadyGo() {
    // Set as the banner goes up, not when it has gone, and also when no banner can be loaded.
    MPlayerData::getInstance()->setIsReadyGoFinish(true);
    if (ReadygoLayer* banner = ReadygoLayer::Layer()) {
        addChild(banner, 2000);
    } else {
        // Without its banner (logged) the level still starts.
        GameCenterController::getInstance()->playNextGameTips();
    }
}

void MNorGameScene::showLoseFirstWinCrown() {
    engine::Node* wrapper = _wrapperLayer.get();
    FirstWinCrownPromp* notice = FirstWinCrownPromp::Layer();
    if (!wrapper || !notice) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float margin = isIphoneX() ? getTopSafeArea() + 5.f : 5.f;
    // The point is computed in window coordinates and then moved into the wrapper's space. A 640 x
    // 1136 window without a notch gives (320, 1131), 5 below the top edge.
    notice->setPosition(wrapper->convertToNodeSpace(engine::Vec2(win.width / 2.f, win.height - margin)));
    // Shares order 170 with the top bar; being added later, the notice is drawn over it.
    wrapper->addChild(notice, 170);
    notice->runAction(engine::Sequence::create({engine::DelayTime::create(4.f), engine::RemoveSelf::create()}));
}

void MNorGameScene::afterMovedown() {
    const int level = GameModelController::getInstance()->getGameLevel();
    // The statistics receive the level one higher than the model holds it: level 0 is reported as
    // 1.
    QuorvidLevelStatistics::getInstance()->statistics_levelStart(MapLevelController::getInstance()->getGameLevelType(),
                                                                 level + 1);
    // The board is told first, then play starts and the top bar slides in; the tips come last. A
    // missing top bar only skips its slide.
    MBubbleMng::getInstance()->aftermoveDown(0.f);
    gameStart();
    if (MGameTopBar* topBar = _topBar.get()) topBar->afterMoveDown();
    GameCenterController::getInstance()->playNextGameTips();
}

void MNorGameScene::onOkClick(engine::Ref* sender) {
    // A sender that is null or not a node fails the cast and is ignored, as are nodes with a tag
    // other than 1 or 2.
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (node && (node->getTag() == 1 || node->getTag() == 2)) TQSceneMng::getInstance()->startScene(SceneType_Home);
}
