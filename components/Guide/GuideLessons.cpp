/*
 * Takes every touch in front of what lies below and ends the lesson when the first one is lifted.
 * finish can also be called directly; the flag makes the callback run once whichever way comes
 * first.
 */
#include "components/Guide/GuideLessons.h"

#include "engine/base/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"

bool GuideTapLesson::init() {
    if (!engine::Layer::init()) return false;
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // After the end new touches are refused, and so are no longer swallowed.
    touches->onTouchBegan = [this](engine::Touch*, engine::Event*) { return !_finished; };
    touches->onTouchEnded = [this](engine::Touch*, engine::Event*) { finish(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    return true;
}

void GuideTapLesson::finish() {
    if (_finished) return;
    _finished = true;
    // The callback may remove the lesson it is given, so it is held until the call returns.
    retain();
    if (auto onFinish = std::move(_onFinish)) onFinish(this);
    release();
}
