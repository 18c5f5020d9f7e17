/*
 * Teaches aiming by playing touches into the real shooter. showGuide sets the text and starts a
 * GuideSweep; each of its points goes to the shooter's touch logic, and the path that the shooter
 * then reports places the hand. The tick repeats this until the player's touch runs onTouchBegan,
 * which stops the sweep before it ends the simulated touch and removes the lesson. The shooter is
 * looked up anew each time, while panel and hand are held weakly, so either may vanish without
 * breaking a later step.
 */
#include "components/Guide/GuideAimlineOpt.h"

#include <new>

#include "GetText.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideLessonParts.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "engine/2d/Label.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"

namespace {

// Null when no game scene stands, so each caller checks the result before it touches the shooter.
MShooterLayer* shooterLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getShootLayer() : nullptr;
}

}  // namespace

GuideAimlineOpt* GuideAimlineOpt::create() {
    auto* lesson = new (std::nothrow) GuideAimlineOpt();
    return lesson ? engine::finishCreate(lesson, lesson->init()) : nullptr;
}

bool GuideAimlineOpt::init() {
    if (!engine::Layer::init()) return false;
    _touchListener = GuideLessonParts::listenToTouches(*this);
    // A panel that fails to load leaves the reference empty; the lesson is still created, and the
    // text and "out" steps are skipped.
    _panel = GuideLessonParts::addPanel(*this, "Levelteach_01");
    return true;
}

QCoreLayer* GuideAimlineOpt::getPanel() const {
    return dynamic_cast<QCoreLayer*>(_panel.get());
}

void GuideAimlineOpt::showGuide() {
    if (QCoreLayer* panel = getPanel())
        if (auto* label = panel->getCcbVarByName<engine::Label>("lb1"))
            label->setString(GetText::shared()->getStrByID(127));
    teachDragAndAnim();
}

// Replaces the text on the same "lb1" label that showGuide fills; the sweep is not touched.
void GuideAimlineOpt::showTips() {
    if (QCoreLayer* panel = getPanel())
        if (auto* label = panel->getCcbVarByName<engine::Label>("lb1"))
            label->setString(GetText::shared()->getStrByID(128));
}

// Without a scene, a shooter or its UI nothing is started, and getSweep stays null on a new
// lesson.
void GuideAimlineOpt::teachDragAndAnim() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = shooterLayer();
    if (!scene || !shooter || !shooter->getShooterUI()) return;
    scene->initGameTouch();
    _shooterBubble = shooter->getShooterUI()->getShootBubbleWorldPos();
    // The right end is cut to a whole point: a width of 640.5 gives 490.5 and then 490.
    const float right = static_cast<float>(static_cast<int>(engine::Director::getInstance()->getWinSize().width - 150.f));
    _sweep = std::make_unique<GuideSweep>(kStartX, static_cast<int>(right), _shooterBubble.y + 100.f);
    // The simulated press comes before the path is read, as the hand is placed from the path the
    // shooter holds after it.
    shooter->onTouchBeganLogic(_sweep->point());
    engine::Vec2 handAt;
    // With no usable first leg the tick is never scheduled, so there is neither hand nor movement,
    // though the sweep object exists.
    if (!GuideSweep::alongFirstLeg(_shooterBubble, shooter->getPathArray(), kHandDistance, handAt)) return;
    if (QCoreLayer* hand = QCoreLayer::Layer("guide_hand")) {
        addChild(hand);
        hand->setPosition(convertToNodeSpace(handAt));
        _hand = hand;
    }
    schedule([this](float) { tick(); }, kTick, kScheduleKey);
}

// The hand is placed from the path of the last simulated move and only then is the new point sent,
// so it trails the aim line by one tick. When the path has no usable leg, the move is skipped as
// well.
void GuideAimlineOpt::tick() {
    MShooterLayer* shooter = shooterLayer();
    if (!_sweep || !shooter) return;
    _sweep->tick();
    engine::Vec2 handAt;
    if (!GuideSweep::alongFirstLeg(_shooterBubble, shooter->getPathArray(), kHandDistance, handAt)) return;
    if (engine::Node* hand = _hand.get()) hand->setPosition(handAt);
    shooter->onTouchMoveLogic(_sweep->point());
}

bool GuideAimlineOpt::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // The finish callback and the removal may drop the last holds of the lesson.
    retain();
    if (QCoreLayer* panel = getPanel()) panel->playAnim("out");
    if (std::function<void()> callback = std::move(_onFinished)) {
        // A moved-from std::function has an unspecified state, so it is emptied explicitly, and
        // before the call, so that a callback set during the run is kept.
        _onFinished = nullptr;
        callback();
    }
    // Stopped before the touch is ended below, so no later tick can send a move to a touch that is
    // over.
    unschedule(kScheduleKey);
    if (MShooterLayer* shooter = shooterLayer()) {
        // With its path cleared the simulated touch's end fires nothing.
        shooter->clearPath();
        shooter->onTouchEndLogic(touch->getLocation());
    }
    removeFromParent();
    release();
    // False leaves the touch unclaimed by this listener, which gets no moves or end for it.
    return false;
}
