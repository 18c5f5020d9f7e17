/*
 * Drives a lesson from two inputs: touches, which reach onTouchBegan, and the kShoot event, which
 * reaches onShot. The first touch plays the panel out and runs the finish callback, but the layer
 * itself stays until the second shot removes it. Text and finger are looked up by member name at
 * each use, so a panel without them only loses those effects. _touched guards the first touch's
 * steps and _shots picks the step for each shot.
 */
#include "components/Guide/GuideBounce.h"

#include <new>

#include "GetText.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideLessonParts.h"
#include "core/kvGameCenterController/GameCenterController.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

namespace {

constexpr float kFade = 0.3f;
constexpr float kTextWait = 0.5f;
constexpr float kFingerTurnWait = 1.f;

// The screen a member names: the member itself, or the screen it holds.
QCoreLayer* screenOf(engine::Node* node) {
    // Looks at the node and its direct children only, not deeper; null when neither is a screen.
    if (!node) return nullptr;
    if (auto* screen = dynamic_cast<QCoreLayer*>(node)) return screen;
    for (engine::Node* child : node->getChildren())
        if (auto* screen = dynamic_cast<QCoreLayer*>(child)) return screen;
    return nullptr;
}

}  // namespace

GuideBounce* GuideBounce::create() {
    auto* lesson = new (std::nothrow) GuideBounce();
    return lesson ? engine::finishCreate(lesson, lesson->init()) : nullptr;
}

bool GuideBounce::init() {
    if (!engine::Layer::init()) return false;
    GuideLessonParts::listenToTouches(*this);
    _shotListener =
        engine::EventListenerCustom::create(CustomEvents::kShoot, [this](engine::EventCustom*) { onShot(); });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        _shotListener, this);
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->initGameTouch();
    QCoreLayer* panel = GuideLessonParts::addPanel(*this, kFileName);
    // Without a panel the lesson still counts as created: both listeners are in place, and shots
    // are counted and remove it as usual.
    if (!panel) return true;
    _panel = panel;
    for (const char* name : {"lb1", "lb2"})
        if (auto* label = panel->getCcbVarByName<engine::Label>(name))
            label->setString(GetText::shared()->getStr("1118"));
    if (engine::Node* finger = getFinger()) {
        // Origin is taken as a world position, so it is converted into the space of the finger's
        // parent, where setPosition works.
        if (engine::Node* parent = finger->getParent())
            finger->setPosition(parent->convertToNodeSpace(GameCenterController::Origin));
        if (QCoreLayer* screen = screenOf(finger)) screen->playAnim("x");
    }
    return true;
}

QCoreLayer* GuideBounce::getPanel() const {
    return dynamic_cast<QCoreLayer*>(_panel.get());
}

// Null both when the panel is gone and when it has no such member, so callers need one check.
engine::Node* GuideBounce::member(const char* name) const {
    QCoreLayer* panel = getPanel();
    return panel ? panel->getCcbVarByName<engine::Node>(name) : nullptr;
}

engine::Node* GuideBounce::getFinger() const {
    return member("finger");
}

void GuideBounce::onExit() {
    if (_shotListener)
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_shotListener);
    // Cleared so that a second exit does not hand the dispatcher a listener it has already
    // dropped.
    _shotListener = nullptr;
    engine::Layer::onExit();
}

bool GuideBounce::onTouchBegan(engine::Touch*, engine::Event*) {
    // The finish callback may remove the lesson, and members are still used after it, so the
    // object is held until the end.
    retain();
    if (!_touched) {
        _touched = true;
        if (QCoreLayer* panel = getPanel()) panel->playAnim("out");
        GuideLessonParts::runOnce(_onFinished);
    }
    // Runs on every touch, not just the first: the text starts to fade after 0.5 s and is gone at
    // 0.8 s.
    if (engine::Node* text = member("node_anim"))
        text->runAction(
            engine::Sequence::create(engine::DelayTime::create(kTextWait), engine::FadeOut::create(kFade)));
    release();
    return true;
}

void GuideBounce::onShot() {
    ++_shots;
    // Later shots are counted but change nothing, since the removal is already under way from the
    // second.
    if (_shots > 2) return;
    if (engine::Node* text = member("node_anim")) text->runAction(engine::FadeIn::create(kFade));
    engine::Node* finger = getFinger();
    engine::Node* holder = finger ? finger->getParent() : nullptr;
    if (_shots == 1) {
        if (!holder) return;
        engine::WeakRef<engine::Node> turned(finger);
        // The finger's parent is faded, not the finger, and the turn falls in the hidden phase:
        // out by 0.3 s, mirrored at 1.3 s, back by 1.6 s.
        holder->runAction(engine::Sequence::create(engine::FadeOut::create(kFade),
                                                   engine::DelayTime::create(kFingerTurnWait),
                                                   engine::CallFunc::create([turned] {
                                                       // The finger may be gone when the delayed call runs,
                                                       // hence the weak reference. The scale is set
                                                       // outright, so an earlier scale of the finger is
                                                       // replaced.
                                                       if (engine::Node* f = turned.get())
                                                           f->setScale(-1.f, 1.f);
                                                   }),
                                                   engine::FadeIn::create(kFade)));
        return;
    }
    if (holder) holder->runAction(engine::FadeOut::create(kFade));
    // Run on the lesson itself, so it leaves even without a finger; the delay equals the fade, so
    // the finger is out of sight first.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFade), engine::RemoveSelf::create()));
}
