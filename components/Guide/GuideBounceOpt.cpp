/*
 * Runs the bank-shot demonstration by feeding the shooter simulated touches from a GuideSweep.
 * init already starts it through teachBounce, so a created lesson is moving the aim line before
 * its owner adds it to a scene. Each tick advances the sweep, moves the hand along the path the
 * shooter reports and sends the next point. The player's touch stops the tick first, then runs the
 * finish callback and removes the lesson.
 */
#include "components/Guide/GuideBounceOpt.h"

#include <new>

#include "GetText.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideLessonParts.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Shooter/MShooterUI.h"
#include "engine/2d/Label.h"

namespace {

MShooterLayer* shooterLayer() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    return scene ? scene->getShootLayer() : nullptr;
}

}  // namespace

GuideBounceOpt* GuideBounceOpt::create() {
    auto* lesson = new (std::nothrow) GuideBounceOpt();
    return lesson ? engine::finishCreate(lesson, lesson->init()) : nullptr;
}

bool GuideBounceOpt::init() {
    if (!engine::Layer::init()) return false;
    GuideLessonParts::listenToTouches(*this);
    _panel = GuideLessonParts::addPanel(*this, "Levelteach_02");
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->initGameTouch();
    // Text and sweep are independent: with no panel or no "lb1" the demonstration still starts.
    if (QCoreLayer* panel = getPanel())
        if (auto* label = panel->getCcbVarByName<engine::Label>("lb1"))
            label->setString(GetText::shared()->getStrByID(129));
    teachBounce();
    return true;
}

QCoreLayer* GuideBounceOpt::getPanel() const {
    return dynamic_cast<QCoreLayer*>(_panel.get());
}

// It can be called from outside, so it checks scene and shooter and readies the game touch itself,
// though init has done that too.
void GuideBounceOpt::teachBounce() {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    MShooterLayer* shooter = shooterLayer();
    if (!scene || !shooter || !shooter->getShooterUI()) return;
    scene->initGameTouch();
    _shooterBubble = shooter->getShooterUI()->getShootBubbleWorldPos();
    // The aim point stays between x 200 and 250, at 100 points above the waiting bubble.
    _sweep = std::make_unique<GuideSweep>(kStartX, kRightBound, _shooterBubble.y + 100.f);
    shooter->onTouchBeganLogic(_sweep->point());
    engine::Vec2 handAt;
    // The press just sent must come first, as this reads the shooter's path; without a first leg
    // no hand is made and no tick scheduled.
    if (!GuideSweep::alongFirstLeg(_shooterBubble, shooter->getPathArray(), kHandDistance, handAt)) return;
    if (QCoreLayer* hand = QCoreLayer::Layer("guide_hand")) {
        // Anchors the hand at its top left corner, so that corner is what the computed position
        // places.
        hand->setAnchorPoint(engine::Vec2(0.f, 1.f));
        addChild(hand);
        hand->setPosition(convertToNodeSpace(handAt));
        _hand = hand;
    }
    schedule([this](float) { tick(); }, kTick, kScheduleKey);
}

void GuideBounceOpt::tick() {
    MShooterLayer* shooter = shooterLayer();
    if (!_sweep || !shooter) return;
    _sweep->tick();
    engine::Vec2 handAt;
    // Uses the path left by the previous move, so the hand is one tick behind; without a leg this
    // tick sends no move.
    if (!GuideSweep::alongFirstLeg(_shooterBubble, shooter->getPathArray(), kHandDistance, handAt)) return;
    if (engine::Node* hand = _hand.get()) hand->setPosition(handAt);
    shooter->onTouchMoveLogic(_sweep->point());
}

bool GuideBounceOpt::onTouchBegan(engine::Touch*, engine::Event*) {
    retain();
    // Comes first so that no further simulated move competes with the player's finger. No
    // simulated touch end is sent here.
    unschedule(kScheduleKey);
    if (QCoreLayer* panel = getPanel()) panel->playAnim("out");
    if (_onFinished) {
        // A copy: the callback may replace the stored one.
        const std::function<void()> callback = _onFinished;
        callback();
    }
    removeFromParent();
    // Balances the retain above; the lesson may be destroyed here, so no member is used
    // afterwards.
    release();
    return true;
}
