/*
 * Plays the win-streak bonus on one shared layer that is put into the running scene for each show.
 * show() keeps the callback, fills the bar and plays "in"; when that ends, addBubbleEffect()
 * raises the model's counts and launches the balls. The last ball calls onBubbleArrived(), which
 * updates the step display, plays "out" and then runs the callback. If the bonus does not apply,
 * show() runs the callback directly.
 */
#include "components/GamePower/GamePowerWinCombo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ScreenLoaderRegistry.h"
#include "components/GamePower/GamePowerController.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/WinComboModule.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "core/gamedata/MPlayerData.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/2d/ParticleSystemQuad.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/Scene.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

namespace {
GamePowerWinCombo*& sharedSlot() {
    static GamePowerWinCombo* layer = nullptr;
    return layer;
}

// Moves along the two stretches of a bonus bubble's flight.
engine::FiniteTimeAction* flight(const engine::Vec2& spread, float spreadTime, const engine::Vec2& target,
                                 float lastTime) {
    // Slows into the spread point, then speeds up towards the target.
    return engine::Sequence::create(engine::EaseSineOut::create(engine::MoveTo::create(spreadTime, spread)),
                                    engine::EaseSineIn::create(engine::MoveTo::create(lastTime, target)));
}
}  // namespace

GamePowerWinCombo* GamePowerWinCombo::getInstance() {
    GamePowerWinCombo*& slot = sharedSlot();
    if (!slot) {
        // A failed read leaves the slot null, so the next call tries again.
        slot = dynamic_cast<GamePowerWinCombo*>(
            readScreenWith(kFileName, {{"GamePowerWinCombo", GamePowerWinComboLoader::create()}}));
        if (!slot) {
            engine::log("GamePowerWinCombo: %s could not be read; no win-streak bonus", kFileName);
            return nullptr;
        }
        // The slot owns this reference, which keeps the layer alive between shows, when it has no
        // parent. setContent() adds a touch listener, so it belongs in this one-time branch.
        slot->retain();
        slot->setContent();
        REGISTER_SINGLETON_RESET(GamePowerWinCombo);
    }
    return slot;
}

void GamePowerWinCombo::resetForTest() {
    GamePowerWinCombo*& slot = sharedSlot();
    if (slot) slot->removeFromParent();
    engine::safeRelease(slot);
}

bool GamePowerWinCombo::isUnlock() {
    // With the newest level at 11, playing 11 passes and replaying 9 does not; a newest level of
    // 10 is still too low.
    const int newest = MPlayerData::getInstance()->getLastLevel();
    return newest > 10 && newest == GameModelController::getInstance()->getGameLevel();
}

bool GamePowerWinCombo::isShow() {
    return WinComboModule::getInstance()->getContinuousSuccessCntSaveData() > 0 &&
           GameModelController::getInstance()->getGameLevel() == MPlayerData::getInstance()->getLastLevel() &&
           isUnlock();
}

std::vector<float> GamePowerWinCombo::spreadAngles(int n) {
    // The same fan as the level powers' added shots.
    return GamePowerController::fanAngles(n);
}

void GamePowerWinCombo::setContent() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
        onTouchBegan(t, e);
        // Claiming the touch with swallowing on keeps it from the listeners below this layer.
        return true;
    };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void GamePowerWinCombo::updateProgress(int streak) {
    const float percent = streak <= 0 ? 0.f : streak == 1 ? 36.f : streak == 2 ? 68.f : 100.f;
    if (auto* bar = getCcbVarByName<engine::ProgressTimer>("progress")) bar->setPercentage(percent);
}

void GamePowerWinCombo::show(const std::function<void()>& done) {
    _done = done;
    if (!isShow()) {
        // The callback is moved out and the member cleared before it runs, so that it can start
        // another show() without its new callback being wiped.
        std::function<void()> run = std::move(_done);
        _done = nullptr;
        if (run) run();
        return;
    }
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
        // A node can have one parent only, and the layer may still hang in an earlier scene.
        removeFromParent();
        scene->addChild(this, 10002);
    }
    // isShow() has proved the streak to be above 0, so c is at least 1. The cap keeps the bar, the
    // "+" label, the "normal" timeline and the ball count in step: a streak of 5 is shown and paid
    // as 3.
    const int c = std::min(WinComboModule::getInstance()->getContinuousSuccessCntSaveData(),
                           WinComboModule::kMaxShown);
    updateProgress(c);
    char text[16];
    std::snprintf(text, sizeof text, "+%d", c);
    if (auto* label = getCcbVarByName<engine::Label>("lbNum")) label->setString(text);
    Sound::shared()->playSoundEffect("sg_addBubble.mp3");
    playAnim("in", [this, c] {
        playAnim("normal" + std::to_string(c));
        addBubbleEffect(c);
    });
}

void GamePowerWinCombo::addBubbleEffect(int n) {
    // No balls means no arrival, so neither the closing nor the callback would follow from here.
    if (n <= 0) return;
    const std::vector<float> angles = spreadAngles(n);
    engine::Node* control = getCcbVarByName<engine::Node>("control");
    const engine::Vec2 start = control ? control->getPosition() : engine::Vec2();
    engine::Vec2 targetWorld = start;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    if (engine::Label* counter = role ? role->getLbStepNum() : nullptr)
        targetWorld = counter->getParent()->convertToWorldSpace(counter->getPosition());
    const engine::Vec2 target = convertToNodeSpace(targetWorld);
    const float d = start.distance(target);
    engine::Vec2 dir = target - start;
    // Start and target may coincide; the fixed upward direction avoids a division by zero.
    dir = d > 0.f ? dir / d : engine::Vec2(0.f, 1.f);

    GameModelController* model = GameModelController::getInstance();
    // The shots are in the model from launch on; the arrival only calls updateStepNum(), so a
    // flight that is cut short does not lose them.
    model->setStepNum(model->getStepNum() + n, false);
    model->setAdditionalShootBubNumForLucky(model->getAdditionalShootBubNumForLucky() + n);

    // The spread covers 0.3 of the distance and the time of the last stretch is based on 0.7 of
    // it. For d = 1000 the spread takes 0.6 seconds and the rest 1.4 seconds for one ball or 0.875
    // for several. The balls share these times whatever their angle, so they land together.
    const float spreadTime = 0.3f * d / kSpreadSpeed;
    const float lastTime = 0.7f * d / (n == 1 ? kSingleSpeed : kManySpeed);
    for (int i = 0; i < n; ++i) {
        const float rad = angles[i] * static_cast<float>(M_PI) / 180.f;
        // Rotates the unit direction by the fan angle, counterclockwise for positive values:
        // straight up (0, 1) turned by 15 degrees is about (-0.26, 0.97).
        const engine::Vec2 turned(dir.x * std::cos(rad) - dir.y * std::sin(rad),
                                  dir.x * std::sin(rad) + dir.y * std::cos(rad));
        const engine::Vec2 spread = start + turned * (0.3f * d);
        engine::Node* ball = engine::Node::create();
        ball->setPosition(start);
        addChild(ball);
        if (QCoreLayer* art = QCoreLayer::Layer(kBallScreen)) {
            ball->addChild(art);
            art->playAnim("1");
        }
        // One ball reports for the whole group, so the step update and the closing happen once.
        // Its weak reference covers a layer that is released during the flight.
        const bool last = i == n - 1;
        engine::WeakRef<GamePowerWinCombo> self(this);
        ball->runAction(engine::Sequence::create(flight(spread, spreadTime, target, lastTime),
                                                 engine::CallFunc::create([self, last, n] {
                                                     if (!last) return;
                                                     if (GamePowerWinCombo* layer = self.get())
                                                         layer->onBubbleArrived(n);
                                                 }),
                                                 engine::RemoveSelf::create()));
        // The trail is a separate node running the same flight, so removing the ball does not cut
        // it off. At the end stopSystem() halts new particles and lets the live ones fade.
        if (auto* trail = engine::ParticleSystemQuad::create(kTrailFile)) {
            trail->setPosition(start);
            trail->setVisible(false);
            addChild(trail);
            trail->runAction(engine::Sequence::create(
                engine::Show::create(), flight(spread, spreadTime, target, lastTime),
                engine::CallFunc::create([trail] { trail->stopSystem(); })));
        }
    }
}

void GamePowerWinCombo::onBubbleArrived(int n) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    if (role) role->playStepChangeAnim(false, n);
    Sound::shared()->playSoundEffect("sg_1260_explode.mp3");
    GameModelController::getInstance()->updateStepNum(n);
    if (role) role->playCure(n, 1.1f);
    // Starting "out" may lead to the layer being removed, so this extra reference keeps it valid
    // until the release() at the end of the method.
    retain();
    playAnim("out", [this] {
        // As in show(), the member is emptied before the callback runs, so one bonus cannot run it
        // twice.
        std::function<void()> run = std::move(_done);
        _done = nullptr;
        if (run) run();
    }, true);
    if (role) role->playCosPlayRoleAnim(n >= 3 ? "fenwei3" : n == 2 ? "fenwei2" : "fenwei1");
    release();
}

namespace {
// Registered during static initialisation, so that screens read elsewhere can build this class by
// name.
const bool kScreenLoader = ScreenLoaderRegistry::add<GamePowerWinComboLoader>("GamePowerWinCombo");
}  // namespace
