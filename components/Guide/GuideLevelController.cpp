/*
 * Decides which tutorial a level gets, starts it and moves the sequence on when it ends. The
 * lessons report through finishLesson to finishCallBack, which clears the running flag, removes
 * the lesson if one is passed and asks for the next game tip. Beside these stand the table-driven
 * step layer, the delayed swap and absorb demonstrations, and the treasure box guides. Lessons
 * that play on borrowed nodes, such as the shooter, mirror bubbles or a box, move them into their
 * panel and must return them before it goes.
 */
#include "components/Guide/GuideLevelController.h"

#include <memory>

#include "CoreFunc.h"
#include "GetText.h"
#include "MMainUsedScene.h"
#include "TQSceneMng.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideAimlineOpt.h"
#include "components/Guide/GuideBounceOpt.h"
#include "components/Guide/GuideLevelLayer.h"
#include "components/Gift/GiftBuffModule.h"
#include "components/Gift/TreasureBoxButton.h"
#include "components/Guide/MGuideSwitchOpt.h"
#include "components/HomeUI/MHomeLayer.h"
#include "components/Shooter/MEFXShootingRole.h"
#include "components/Shooter/MShooterLayer.h"
#include "core/board/MBubble.h"
#include "core/board/MBubbleMng.h"
#include "core/kvGameCenterController/GameModelController.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "core/gamedata/MPlayerData.h"
#include "engine/base/UserDefault.h"
#include "engine/platform/FileUtils.h"
#include "core/kvGameCenterController/GameCenterController.h"

namespace {

constexpr int kLessonZOrder = 2000;

// Reaches the controller through its singleton, so callbacks stored in lessons need no pointer to
// it.
void finishLesson(engine::Node* lesson) {
    GuideLevelController::getInstence()->finishCallBack(lesson);
}

}  // namespace

// Without the file both tables stay empty, and isGuideLevelFinished then answers true for every
// key.
GuideLevelController::GuideLevelController() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kTableFile);
    if (!path.empty()) _guideTable = files->getValueMapFromFile(path);
    _lessons = GuideLessonTable::read(_guideTable);
}

std::string GuideLevelController::finishedKey(int key) {
    return "New_IsGuideLevel" + std::to_string(key);
}

bool GuideLevelController::isGuideLevelFinished(int key) const {
    // A key missing from the table has nothing to show and counts as finished. Next, an every-time
    // guide is never finished, whatever is stored. Only then is the stored flag read, false when
    // it was never written.
    if (_guideTable.find(std::to_string(key)) == _guideTable.end()) return true;
    if (isEveryTime(key)) return false;
    return engine::UserDefault::getInstance()->getBoolForKey(finishedKey(key).c_str(), false);
}

void GuideLevelController::setIsGuideLevelFinished(int key, bool finished) {
    engine::UserDefault::getInstance()->setBoolForKey(finishedKey(key).c_str(), finished);
}

// Returns false for levels 0 and 1, where a lesson takes over, and true otherwise, even for 410,
// which adds its lesson too. Levels count from zero, the step methods from one: level 0 runs
// addStep1Guide.
bool GuideLevelController::startCustomGuideLevel(int level) {
    // Reopens the gate that check301Guide closes, so each level start allows one delayed step.
    _delayedCheckGate = 0;
    if (level == 300) _swapDemoCallbacks = 0;
    if (level == 410) addStep411Guide();
    if (level == 0) {
        addStep1Guide();
        return false;
    }
    if (level == 1) {
        MPlayerData::getInstance()->setIsPlayerBounce(true);
        addStep2Guide();
        return false;
    }
    return true;
}

namespace {

// A lesson that removes itself when the player touches; with no game scene
// the sequence goes on at once.
template <class Lesson>
bool addSweepLesson(Lesson* lesson) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!lesson || !scene) {
        // Reported as finished so that the tip sequence does not wait for a lesson that never
        // shows.
        finishLesson(nullptr);
        return false;
    }
    // Null is passed because these lessons remove themselves after the callback; the controller
    // has no node to remove.
    lesson->setCallbackOnGuideFinished([] { finishLesson(nullptr); });
    scene->addChild(lesson, kLessonZOrder);
    return true;
}

}  // namespace

void GuideLevelController::addStep1Guide() {
    // Set before the lesson is tried, since the failure path clears it through finishCallBack; set
    // afterwards, it would stay true with no lesson.
    _lessonRunning = true;
    GuideAimlineOpt* lesson = GuideAimlineOpt::create();
    // The text and sweep start only once the lesson has joined the scene.
    if (addSweepLesson(lesson)) lesson->showGuide();
}

void GuideLevelController::addStep2Guide() {
    _lessonRunning = true;
    // Its sweep starts as it is made, before it joins the scene.
    addSweepLesson(GuideBounceOpt::create());
}

void GuideLevelController::addStep3Guide() {
    _lessonRunning = true;
    // The scene is only a condition here: the lesson itself goes to the prompt layer, not into the
    // scene.
    MGuideSwitchOpt* lesson = TQSceneMng::getInstance()->getGameScene() ? MGuideSwitchOpt::create() : nullptr;
    if (!lesson) {
        finishLesson(nullptr);
        return;
    }
    lesson->setCallbackOnGuideFinished([] { finishLesson(nullptr); });
    TQSceneMng::getInstance()->addUI2PromptLayer(lesson);
}

void GuideLevelController::finishCallBack(engine::Node* node) {
    // The sequence goes on whether or not a lesson of ours was running.
    _lessonRunning = false;
    // Null comes from lessons that remove themselves; otherwise the lesson leaves before the next
    // tip is asked for.
    if (node) node->removeFromParent();
    GameCenterController::getInstance()->playNextGameTips();
}

// ---- the step layer ---------------------------------------------------------------

namespace {
constexpr int kStepLayerInLevelZOrder = 150;
constexpr int kStepLayerOnHomeZOrder = 2000;
}  // namespace

void GuideLevelController::openGuideLevelLayer() {
    GuideLevelLayer* layer = GuideLevelLayer::Layer();
    _guideLevelLayer = layer;
    if (!layer) return;
    TQSceneMng* scenes = TQSceneMng::getInstance();
    MNorGameScene* game = scenes->getGameScene();
    MMainUsedScene* home = scenes->getUIScene();
    // State 1 puts the layer inside the level's wrapper and state 0 on the home scene. In any
    // other case it gets no parent here.
    if (scenes->getGameState() == 1 && game && game->getGameWrapperLayer())
        game->getGameWrapperLayer()->addChild(layer, kStepLayerInLevelZOrder);
    else if (scenes->getGameState() == 0 && home)
        home->addChild(layer, kStepLayerOnHomeZOrder);
}

// Harmless when the layer has already gone, as the weak reference is then empty.
void GuideLevelController::closeGuideLevelLayer() {
    if (GuideLevelLayer* layer = _guideLevelLayer.get()) layer->removeFromParent();
    _guideLevelLayer = nullptr;
}

// Opens a new layer for each call. The reference then names that one, so nextStep and
// closeGuideLevelLayer act on the latest layer only.
void GuideLevelController::startGuideLayer(int key) {
    openGuideLevelLayer();
    if (GuideLevelLayer* layer = _guideLevelLayer.get()) layer->startGuideLayer(key);
}

void GuideLevelController::nextStep() {
    if (GuideLevelLayer* layer = _guideLevelLayer.get()) layer->nextStep();
}

// ---- lessons that no flow starts ----------------------------------------------------------

namespace {

constexpr int kSwapDemoLevel = 300;
constexpr int kSwapDemoOutAtCallback = 3;
constexpr int kBoxGuideZOrder = 10002;

// Logs a missing member only when there is a screen to search; a null screen gives null silently,
// so lookups can be chained.
engine::Node* memberOf(QCoreLayer* screen, const char* name) {
    engine::Node* node = screen ? screen->getCcbVarByName<engine::Node>(name) : nullptr;
    if (screen && !node) engine::log("ccb无这个变量%s", name);
    return node;
}

engine::Node* roleControl(MEFXShootingRole* role) {
    return memberOf(role, "controlNode");
}

}  // namespace

void GuideLevelController::addStep4Guide() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (!scene) return;
    if (engine::Node* control = roleControl(scene->getMEFXShootingRole())) CoreFunc::smartScaleHeight(control);
    QCoreLayer* panel = QCoreLayer::Layer("Level04");
    if (!panel) return;
    _lessonRunning = true;
    scene->addChild(panel, kLessonZOrder);
    for (const char* name : {"lb1", "lb2"})
        if (auto* label = dynamic_cast<engine::Label*>(memberOf(panel, name)))
            label->setString(GetText::shared()->getStr("1117"));
    // The panel stays for its "in" and "x" times together: 0.5 s and 2 s would start "out" after
    // 2.5 s, and the end of "out" finishes the lesson.
    const float wait = panel->getAnimTime("x") + panel->getAnimTime("in");
    panel->playAnim("in");
    // The panel may be removed during the wait, so the delayed steps hold it weakly.
    engine::WeakRef<QCoreLayer> ref(panel);
    CoreFunc::delayNodeFunction(
        [ref] {
            if (QCoreLayer* shown = ref.get())
                shown->playAnim("out", [ref] { finishLesson(ref.get()); });
        },
        panel, wait);
}

// At most one of the two delayed steps starts per level start. At level 300 the first call finds
// the gate at 0 and raises it to 1, so the absorb check in the same call fails. On other levels
// the first condition is false before the gate is reached, which leaves it for the absorb step.
void GuideLevelController::check301Guide(float delay) {
    if (GameModelController::getInstance()->getGameLevel() == kSwapDemoLevel && _delayedCheckGate++ == 0) {
        // Input is locked at once, through the delay and the whole demonstration; addStep301Guide
        // or the end of "out" releases it.
        CoreFunc::lockScreenByTag(kSwapDemoLockTag);
        CoreFunc::delaySchedule([](float) { GuideLevelController::getInstence()->addStep301Guide(); }, this, delay);
    }
    if (isAbsorbBuffActive() && _delayedCheckGate++ == 0) absorbStep(delay);
}

bool GuideLevelController::isAbsorbBuffActive() {
    return GiftBuffModule::getInstance()->getIsAbsorbBuff();
}

// Locks input, waits, absorbs and unlocks. The unlocking stands outside the scene and role checks,
// so leaving the level meanwhile does not keep the lock.
void GuideLevelController::absorbStep(float delay) {
    CoreFunc::lockScreenByTag(kAbsorbLockTag);
    CoreFunc::delaySchedule(
        [](float) {
            if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene())
                if (MEFXShootingRole* role = scene->getMEFXShootingRole()) role->absorbBubbles();
            // The lock held input for the absorb only; released as it ends.
            CoreFunc::unLockScreenByTag(kAbsorbLockTag);
        },
        this, delay);
}

// Stages the bubble swap on the real shooter: its control node and the mirror bubbles are moved
// into the panel, and the panel's timeline callbacks drive onSwapDemoCallback.
void GuideLevelController::addStep301Guide() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    QCoreLayer* panel = scene ? QCoreLayer::Layer("Level301") : nullptr;
    if (!panel) {
        // Without the demonstration nothing would release the lock.
        CoreFunc::unLockScreenByTag(kSwapDemoLockTag);
        return;
    }
    _lessonRunning = true;
    scene->addChild(panel, kLessonZOrder);
    engine::WeakRef<QCoreLayer> ref(panel);
    // Set before "in" is played, so that no callback of that timeline is missed.
    panel->callFuncCallBack = [ref](engine::Node*, int) {
        GuideLevelController::getInstence()->onSwapDemoCallback(ref.get());
    };
    panel->playAnim("in");
    MEFXShootingRole* role = scene->getMEFXShootingRole();
    engine::Node* control = roleControl(role);
    if (engine::Node* holder = memberOf(panel, "role"))
        if (control) CoreFunc::toOtherLayer(control, holder, 0);
    // The launcher's position is relative to its parent, so it goes through world space into the
    // panel's space to place the hand.
    engine::Node* launcher = memberOf(role, "launcher");
    if (engine::Node* hand = memberOf(panel, "shou"))
        if (launcher && launcher->getParent())
            hand->setPosition(panel->convertToNodeSpace(launcher->getParent()->convertToWorldSpace(launcher->getPosition())));
    // Emptied first so that the list names only the bubbles lifted for this run, which the end of
    // the demonstration sends back.
    _liftedMirrors.clear();
    for (const auto& entry : MBubbleMng::getInstance()->getBubbleMap()) {
        MBubble* bubble = entry.second;
        if (!bubble || !bubble->isUsable() || !bubble->isAttachValid() || bubble->getBubType() != BubType_Mirror)
            continue;
        bubble->toOtherLayer(panel, 0);
        _liftedMirrors.emplace_back(bubble);
    }
}

void GuideLevelController::onSwapDemoCallback(engine::Node* node) {
    auto* panel = dynamic_cast<QCoreLayer*>(node);
    if (!panel) return;
    // Callbacks 1 and 2 each swap the bubbles and the third plays the panel out. The count is
    // reset when level 300 starts, so a replay begins at 1 again.
    ++_swapDemoCallbacks;
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (_swapDemoCallbacks != kSwapDemoOutAtCallback) {
        if (MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr) shooter->swithBubble();
        return;
    }
    engine::WeakRef<QCoreLayer> ref(panel);
    panel->playAnim("out", [this, ref] {
        // The shooter and the bubbles go home before the panel leaves with them.
        MNorGameScene* game = TQSceneMng::getInstance()->getGameScene();
        MEFXShootingRole* role = game ? game->getMEFXShootingRole() : nullptr;
        if (engine::Node* control = roleControl(role)) CoreFunc::toOtherLayer(control, role, 0);
        for (auto& lifted : _liftedMirrors)
            if (auto* bubble = dynamic_cast<MBubble*>(lifted.get())) bubble->backToLayer(0);
        _liftedMirrors.clear();
        finishLesson(ref.get());
        // The last step, so input stays blocked until shooter and bubbles are back in place and
        // the panel is removed.
        CoreFunc::unLockScreenByTag(kSwapDemoLockTag);
    });
}

// A question with a side effect: the first time the box is in state 1, the key is stored as shown
// and true returned; later calls return false. Ask only when the guide will follow. A box in
// another state leaves the key unwritten.
bool GuideLevelController::isBoxGuide(const char* member, const char* key) {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
    auto* box = page ? page->getCcbVarByName<TreasureBoxButton>(member) : nullptr;
    if (!box || box->getBoxState() != 1) return false;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(key, false)) return false;
    store->setBoolForKey(key, true);
    return true;
}

bool GuideLevelController::isStarboxGuide() {
    return isBoxGuide("box", kStarBoxGuideKey);
}

// Keeps its own key, so showing one box's guide does not use up the other's.
bool GuideLevelController::isCrownboxGuide() {
    return isBoxGuide("crownBox", kCrownBoxGuideKey);
}

// Moves the real box into a panel that swallows touches, waits for a press, opens the box and puts
// it back. If the box or the panel is missing it returns at once, and done is not run.
void GuideLevelController::boxGuide(const char* member, const std::function<void()>& done) {
    MMainUsedScene* home = TQSceneMng::getInstance()->getUIScene();
    MHomeLayer* page = home ? home->getMHomeLayer() : nullptr;
    auto* box = page ? page->getCcbVarByName<TreasureBoxButton>(member) : nullptr;
    QCoreLayer* panel = box ? QCoreLayer::Layer("guide_starbox") : nullptr;
    if (!panel) return;
    home->addChild(panel, kBoxGuideZOrder);
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // Touches are passed to the panel's own handlers, from which touchBeganCallBack is expected;
    // swallowing keeps them from the home screen below.
    touches->onTouchBegan = [panel](engine::Touch* t, engine::Event* e) { return panel->onTouchBegan(t, e); };
    touches->onTouchMoved = [panel](engine::Touch* t, engine::Event* e) { panel->onTouchMoved(t, e); };
    touches->onTouchEnded = [panel](engine::Touch* t, engine::Event* e) { panel->onTouchEnded(t, e); };
    panel->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, panel);
    // Parent and order are noted before the move, as the box must return to the same place.
    engine::WeakRef<engine::Node> homeParent(box->getParent());
    const int homeZ = box->getLocalZOrder();
    // The panel takes the touch on the box; the box is a button again at the end.
    box->setEnabled(false);
    if (engine::Node* holder = memberOf(panel, "box")) {
        CoreFunc::toOtherLayer(box, holder, homeZ);
        // The box's position is now relative to the holder, so it is converted from there through
        // world space to the hand's parent.
        if (engine::Node* hand = memberOf(panel, "shou"))
            if (hand->getParent())
                hand->setPosition(hand->getParent()->convertToNodeSpace(holder->convertToWorldSpace(box->getPosition())));
    }
    engine::WeakRef<QCoreLayer> panelRef(panel);
    engine::WeakRef<TreasureBoxButton> boxRef(box);
    panel->playAnim("in", [panelRef, boxRef, homeParent, homeZ, done] {
        QCoreLayer* shown = panelRef.get();
        TreasureBoxButton* widget = boxRef.get();
        if (!shown || !widget) return;
        widget->setTouchAble(true);
        // Shared, because copies of a std::function copy their captures: a plain bool would give
        // each copy its own state.
        auto pressed = std::make_shared<bool>(false);
        // Set only when "in" has ended, so a touch during the entrance does not open the box.
        shown->touchBeganCallBack = [panelRef, boxRef, homeParent, homeZ, done, pressed] {
            QCoreLayer* guide = panelRef.get();
            TreasureBoxButton* target = boxRef.get();
            if (!guide || !target || *pressed) return;
            *pressed = true;  // one press
            target->open();
            guide->playAnim("out", [panelRef] {
                if (QCoreLayer* gone = panelRef.get()) gone->removeFromParent();
            });
            if (done) done();
            // Done in the same call that starts "out", before the panel removes itself at that
            // timeline's end; a box still inside would go with it.
            if (engine::Node* parent = homeParent.get()) CoreFunc::toOtherLayer(target, parent, homeZ);
            target->setEnabled(true);
        };
    });
}

void GuideLevelController::starboxGuide(const std::function<void()>& done) {
    boxGuide("box", done);
}

void GuideLevelController::crownboxGuide(const std::function<void()>& done) {
    boxGuide("crownBox", done);
}
