/*
 * Connects calls coming from the Java side to the game, and sends the gyroscope settings the other
 * way. registerNatives binds each native name to a handler, and the ad and video handlers put
 * their work off by a short delay. A finished video starts a chain: playAddBubbleEffect adds the
 * shots and shows a screen, onAddBubbleEffectEnd sends balls flying to the shot counter, and
 * onBallArrived updates the level and refills the shooter. The level can close between these
 * steps, so each one fetches the game scene again instead of keeping a pointer to it.
 */
#include "VXPlantformController.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "CoreFunc.h"
#include "GameBridge.h"
#include "SingletonRegistry.h"
#include "Sound.h"
#include "TQSceneMng.h"
#include "ccb/ModalScreen.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/HomeUI/Map/MapLevelController.h"
#include "components/PromptBox/PromptBoxController.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "extesions/AnimationController.h"
#include "platform/EngineConnection.h"
#include "platform/JavaBridge.h"
#include "platform/NativeCallbacks.h"

namespace {
// JNI builds a native function's name from "Java_", the package and class with underscores for
// dots, and the method. Here the class is org.utils.lib.NativeUtils, so "onBackKeyPressed" becomes
// "Java_org_utils_lib_NativeUtils_onBackKeyPressed".
constexpr const char* kNativePrefix = "Java_org_utils_lib_NativeUtils_";
// The balls' directions, in ball order: degrees counter-clockwise of the line to the counter.
const std::vector<float> kBallAngles = {30.f, 15.f, 0.f, -15.f, -30.f};
constexpr float kCureScale = 1.1f;
constexpr const char* kRefillAnim = "fenwei3";

// Returned by reference, so getInstance and resetForTest can change the pointer and delayKey can
// take the address of the slot itself.
engine::Ref*& instanceSlot() {
    static engine::Ref* instance = nullptr;
    return instance;
}

// The deferred steps are keyed on the slot's address, which outlives any one instance.
void* delayKey() {
    return &instanceSlot();
}

std::string nativeName(const char* method) {
    return std::string(kNativePrefix) + method;
}

// apply is a plain function pointer, so the lambdas passed in can't capture; they reach their
// target through getInstance. The handler keeps its own copy of the pointer, and the native call's
// first argument is passed on.
void onInt(const char* method, void (*apply)(int)) {
    platform::NativeCallbacks::setHandler(
        nativeName(method), [apply](const platform::NativeArgs& args) { apply(args.integer(0)); });
}

void onText(const char* method, void (*apply)(const std::string&)) {
    platform::NativeCallbacks::setHandler(nativeName(method),
                                          [apply](const platform::NativeArgs& args) { apply(args.text(0)); });
}

// The point of node's position, in holder's space through node's parent.
engine::Vec2 inHolderSpace(engine::Node* holder, engine::Node* parent, const engine::Vec2& position) {
    // Goes from the parent's space to world space and from there into holder's. Without a parent
    // the position is taken as a world point already. With an unscaled parent at (100, 50),
    // position (10, 0) is world (110, 50).
    return holder->convertToNodeSpace(parent ? parent->convertToWorldSpace(position) : position);
}
}  // namespace

VXPlantformController* VXPlantformController::getInstance() {
    engine::Ref*& slot = instanceSlot();
    if (!slot) {
        slot = new VXPlantformController();
        REGISTER_SINGLETON_RESET(VXPlantformController);
    }
    // The downcast holds because this function is the one place that stores an object in the slot,
    // and it stores this class.
    return static_cast<VXPlantformController*>(slot);
}

// Releases instead of deleting, because the object is reference counted. A deferred step that
// fires later goes through getInstance and so meets a new instance, not the old pointer.
void VXPlantformController::resetForTest() {
    engine::Ref*& slot = instanceSlot();
    if (slot) slot->release();
    slot = nullptr;
}

VXPlantformController::~VXPlantformController() = default;

// The handlers look their object up on each call, so they stay usable after resetForTest. Order
// matters for the names in the closing loop: they get an empty handler only where none is set, so
// one registered earlier keeps its place, while the bindings above the loop are set without that
// check.
void VXPlantformController::registerNatives() {
    platform::NativeCallbacks::setHandler(kLoadingBackAdsNative, [](const platform::NativeArgs&) {
        VXPlantformController::getInstance()->onEnterForegroundAds();
    });
    onInt("nativeSetGameLevelType", [](int v) { MapLevelController::getInstance()->setGameLevelType(v); });
    onInt("nativeSetHertPowerType", [](int v) { getInstance()->setHertPowerType(v); });
    onInt("nativeSetUnLockMapAnimType", [](int v) { getInstance()->setUnLockMapAnimType(v); });
    onInt("nativeSetFbGameOverCount", [](int v) { getInstance()->setFbGameOverCount(v); });
    onInt("nativeSetShootFeedBack", [](int v) { getInstance()->setShootFeedBack(v); });
    onText("nativeSetAdPosGameLaunchFinished",
           [](const std::string& t) { getInstance()->onAdGameLaunchCallBack(t); });
    onText("nativeOnVideoFinishCallBack",
           [](const std::string& t) { getInstance()->onVideoFinishCallBack(t, kVideoFinishShots); });
    // Heard and let go: the game has nothing to do with them on this platform.
    for (const char* method :
         {"onBackKeyPressed", "downloadFinished", "nativeSetAdMobGameLaunchFinished", "nativeOnShareSuccess",
          "nativeOnLoginSuccess", "nativeOnUserFriendNumCallback", "nativeOnUserIconChange"})
        if (!platform::NativeCallbacks::hasHandler(nativeName(method)))
            platform::NativeCallbacks::setHandler(nativeName(method), [](const platform::NativeArgs&) {});
}

// While blocked, the call leaves no trace. Otherwise the flag is set before the loading animation
// is checked, so a call that comes too early is still remembered even though nothing is scheduled
// for it.
void VXPlantformController::onAdGameLaunchCallBack(const std::string& text) {
    if (_isLaunchCallBlocked) return;
    _isGameLaunchCall = true;
    if (!_isLoadingAnimDone) return;
    // text is captured by value, because the caller's string may be gone when the delayed step
    // runs.
    CoreFunc::delaySchedule(
        [text](float) { VXPlantformController::getInstance()->onAdGameLaunchCallBackDelay(text); },
        delayKey(), kDelaySec);
}

// The ad is checked for now, before the delay; with none for this position nothing is scheduled.
void VXPlantformController::onEnterForegroundAds() {
    if (!IsHaveFaceBookAd(kBackgroundAdPosition)) return;
    CoreFunc::delaySchedule([](float) { VXPlantformController::getInstance()->onEnterForegroundAdsDelay(); },
                            delayKey(), kDelaySec);
}

void VXPlantformController::onEnterForegroundAdsDelay() {
    PromptBoxController::getController()->openLoadingAdsLayer();
}

void VXPlantformController::onVideoFinishCallBack(const std::string& text, int count) {
    CoreFunc::delaySchedule(
        [text, count](float) { VXPlantformController::getInstance()->playAddBubbleEffect(text, count); },
        delayKey(), kDelaySec);
}

// The shots go into the model before the scene is looked up, so 10 shots and a count of 3 make 13
// even when no effect can be shown. The rest is display: the "in" animation leads to "out", and
// the screen's callFuncCallBack starts the flying balls.
void VXPlantformController::playAddBubbleEffect(const std::string&, int count) {
    GameModelController* model = GameModelController::getInstance();
    model->setStepNum(model->getStepNum() + count, false);
    // Without a level scene the screen is not made: it would take touches from nowhere.
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    QCoreLayer* screen = scene ? QCoreLayer::Layer(kAddBubbleEffectFile) : nullptr;
    if (!screen) return;
    if (auto* label = screen->getCcbVarByName<engine::Label>("lblCount")) {
        // 24 bytes are enough: a line break, a plus sign, at most 11 characters for a 32-bit int
        // and the closing zero make 14.
        char text[24];
        std::snprintf(text, sizeof(text), "\n+%d", count);
        label->setString(text);
    }
    scene->addChild(screen, kEffectZOrder);
    ModalScreen::swallowEveryTouch(screen);
    // Both callbacks are handed to the screen itself, so a counted reference inside them could
    // keep the screen alive in a cycle. The weak reference reads as null once the screen is gone,
    // and the callback then does nothing.
    engine::WeakRef<QCoreLayer> held(screen);
    screen->playAnim("in", [held] {
        if (QCoreLayer* s = held.get()) s->playAnim("out", nullptr, true);
    });
    screen->callFuncCallBack = [held, count](engine::Node*, int) {
        if (QCoreLayer* s = held.get()) VXPlantformController::getInstance()->onAddBubbleEffectEnd(s, count);
    };
}

// Works out where the balls start and where they land. Both points must end up in holder's space,
// because flyFannedBalls takes them together with that node.
void VXPlantformController::onAddBubbleEffectEnd(QCoreLayer* screen, int count) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene || !screen) return;
    MEFXShootingRole* role = scene->getMEFXShootingRole();
    engine::Node* holder = AnimationController::getInstance()->getAnimationNode();
    if (!role || !holder) return;
    engine::Label* label = role->getLbStepNum();
    // The counter's position is relative to its label's parent and has to be lifted to world space
    // first. Without a label or a parent it is used as it stands.
    const engine::Vec2 counterWorld =
        label && label->getParent() ? label->getParent()->convertToWorldSpace(role->getLbStepNumPosition())
                                    : role->getLbStepNumPosition();
    const engine::Vec2 target =
        holder->convertToNodeSpace(CoreFunc::convertToSmartScaleWolrdSpace(counterWorld));
    engine::Node* control = screen->getCcbVarByName<engine::Node>("controlNode");
    // Without a "controlNode" the balls start from the screen's own origin, the point (0, 0)
    // mapped through the screen.
    const engine::Vec2 start = control ? inHolderSpace(holder, control->getParent(), control->getPosition())
                                       : inHolderSpace(holder, screen, engine::Vec2());
    AnimationController::getInstance()->flyFannedBalls(
        holder, start, target, kBallAngles,
        [count](int i) {
            // The callback receives a ball's index. Going on for the last index alone applies
            // count once per flight and not once per ball.
            if (i == kBallCount - 1) onBallArrived(count);
        },
        nullptr, 0.f);
}

// Does the level's part of the reward: the "+count" display and sound, the step update, the role's
// cure effect, the playing status and the refill. It returns untouched if the level or its role
// has gone during the flight.
void VXPlantformController::onBallArrived(int count) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MEFXShootingRole* role = scene ? scene->getMEFXShootingRole() : nullptr;
    if (!role) return;
    // The touch node, the layer file and the label are optional. Without them the "+count" display
    // is cut short, but the sound and the updates below still happen.
    if (engine::Node* touch = role->getNodeTouch()) {
        if (QCoreLayer* plus = QCoreLayer::Layer(kArrivalFile)) {
            touch->addChild(plus);
            if (auto* sum = plus->getCcbVarByName<engine::Label>("lbSum")) {
                char text[24];
                std::snprintf(text, sizeof(text), "+%d", count);
                sum->setString(text);
            }
            plus->playAnim("cure", nullptr, true);
        }
    }
    Sound::shared()->playSoundEffect(kArrivalSound);
    GameModelController* model = GameModelController::getInstance();
    model->updateStepNum(count);
    role->playCure(count, kCureScale);
    GameCenterController* flow = GameCenterController::getInstance();
    flow->setGameStatus(GameStatus_Playing);
    // Adds to the earlier total, so two rewards of 3 raise it by 6.
    model->setAdditionalShootBubNumForLucky(model->getAdditionalShootBubNumForLucky() + count);
    if (MShooterLayer* shooter = scene->getShootLayer()) {
        // The refill may finish after the role is gone, hence the weak reference: the animation is
        // then skipped, but touch is switched on either way.
        engine::WeakRef<MEFXShootingRole> heldRole(role);
        shooter->refillBubble([heldRole] {
            if (MEFXShootingRole* r = heldRole.get()) r->playCosPlayRoleAnim(kRefillAnim);
            GameCenterController::getInstance()->setTouchable(true);
        });
    }
}

// "()V" is the JNI signature of a method without arguments that returns nothing; it must match the
// Java declaration exactly or the lookup fails. A failed call is logged and the game carries on.
void VXPlantformController::setGyroScopeEnabled(bool on) {
    const char* method = on ? "enableGyroScope" : "disableGyroScope";
    if (!platform::JavaBridge::callStaticVoid(platform::kEngineHelperClass, method, "()V"))
        engine::logError("no Java method %s.%s ()V", platform::kEngineHelperClass, method);
}

// Same pattern with one float argument, written "(F)V". The interval is passed on unchanged, with
// no range check here.
void VXPlantformController::setGyroScopeInterval(float interval) {
    if (!platform::JavaBridge::callStaticVoid(platform::kEngineHelperClass, "setGyroScopeInterval", "(F)V", interval))
        engine::logError("no Java method %s.setGyroScopeInterval (F)V", platform::kEngineHelperClass);
}
