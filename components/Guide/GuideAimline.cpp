/*
 * Runs the aim-line lesson over the game scene: it shows a panel, waits for a first touch and
 * removes itself once a drag is long enough or the level's end is announced. Two flags keep the
 * steps single: _touched for playing "out" and reporting the lesson finished, _finishing for
 * scheduling the removal. Shots are counted through a listener while the layer is in the scene,
 * and the total goes to the statistics on exit.
 */
#include "components/Guide/GuideAimline.h"

#include <new>

#include "GetText.h"
#include "TQSceneMng.h"
#include "ccb/QCoreLayer.h"
#include "common/support/CustomEvents.h"
#include "components/GameUI/MNorGameScene.h"
#include "components/Guide/GuideLessonParts.h"
#include "components/Shooter/MShooterLayer.h"
#include "components/Statistics/GTUserCustomIntDicMgr.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/Touch.h"

namespace {

constexpr float kFadeDelay = 0.3f;
constexpr float kFade = 0.3f;

void setGuideMoveAnimLine(bool on) {
    MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene();
    if (MShooterLayer* shooter = scene ? scene->getShootLayer() : nullptr)
        shooter->setIsGuideMoveAnimLine(on);
}

}  // namespace

GuideAimline* GuideAimline::create() {
    auto* lesson = new (std::nothrow) GuideAimline();
    // The nothrow new gives null when memory runs out, and init must not be called on that.
    return lesson ? engine::finishCreate(lesson, lesson->init()) : nullptr;
}

bool GuideAimline::init() {
    if (!engine::Layer::init()) return false;
    GuideLessonParts::listenToTouches(*this);
    if (MNorGameScene* scene = TQSceneMng::getInstance()->getGameScene()) scene->initGameTouch();
    setGuideMoveAnimLine(false);
    if (QCoreLayer* panel = GuideLessonParts::addPanel(*this, kFileName)) {
        _panel = panel;
        if (auto* mask = panel->getCcbVarByName<engine::Control>("btn_mask")) mask->setEnabled(false);
        for (const char* name : {"lb1", "lb2"})
            if (auto* label = panel->getCcbVarByName<engine::Label>(name))
                label->setString(GetText::shared()->getStr("1116"));
    }
    return true;
}

QCoreLayer* GuideAimline::getPanel() const {
    // Null when there is no panel, so callers test the result before using it.
    return dynamic_cast<QCoreLayer*>(_panel.get());
}

void GuideAimline::onEnter() {
    engine::Layer::onEnter();
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // The level can end before the player has touched or dragged at all; this path removes the
    // lesson then too.
    _levelEndListener = events->addCustomEventListener(CustomEvents::kGameOverSaveProgressBefore,
                                                       [this](engine::EventCustom*) { finish(); });
    _shotListener =
        events->addCustomEventListener(CustomEvents::kShoot, [this](engine::EventCustom*) { ++_shots; });
}

void GuideAimline::onExit() {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    // Loops over the members' addresses, so that each pointer can be cleared as well as its
    // listener removed.
    for (engine::EventListenerCustom** listener : {&_levelEndListener, &_shotListener}) {
        if (*listener) events->removeEventListener(*listener);
        *listener = nullptr;
    }
    // Comes after the shot listener is gone, so the reported total can no longer change during
    // this exit.
    GTUserCustomIntDicMgr::getInstance()->setGuideAimlineCloseAfterShoot(_shots);
    engine::Layer::onExit();
}

void GuideAimline::firstTouch() {
    if (_touched) return;
    // Set before the callback runs, so a touch that comes in from inside it cannot report the
    // lesson twice.
    _touched = true;
    if (QCoreLayer* panel = getPanel()) panel->playAnim("out");
    GuideLessonParts::runOnce(_onFinished);
}

bool GuideAimline::onTouchBegan(engine::Touch* touch, engine::Event*) {
    _touchStart = touch->getLocation();
    // The finished callback runs inside firstTouch and may drop the layer from the scene; the
    // extra reference keeps this object alive until the call returns.
    retain();
    firstTouch();
    release();
    return true;
}

void GuideAimline::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!_touched) return;
    // Measured in a straight line from where this touch began, so moving back and forth near the
    // start does not add up.
    if (touch->getLocation().distance(_touchStart) >= kFinishDistance) finish();
}

void GuideAimline::onMaskClick(engine::Ref* sender, engine::Control::EventType) {
    // Takes the clicked control out of use after one press; a sender that is no control is left
    // alone.
    if (auto* control = dynamic_cast<engine::Control*>(sender)) control->setEnabled(false);
    retain();
    firstTouch();
    release();
}

void GuideAimline::finish() {
    // Further moves of a long drag keep arriving here, and the level's end may follow; without the
    // guard each would start another fade and removal.
    if (_finishing) return;
    _finishing = true;
    setGuideMoveAnimLine(false);
    if (engine::Node* panel = _panel.get())
        panel->runAction(
            engine::Sequence::create(engine::DelayTime::create(kFadeDelay), engine::FadeOut::create(kFade)));
    // The layer waits 0.3 + 0.3 = 0.6 seconds, the panel's delay plus its fade, so it goes when
    // the panel has faded out. Its removal leads to onExit, which drops the listeners and reports
    // the shots.
    runAction(engine::Sequence::create(engine::DelayTime::create(kFadeDelay + kFade),
                                       engine::RemoveSelf::create()));
}
