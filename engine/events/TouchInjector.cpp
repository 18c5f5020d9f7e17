/*
 * Keeps one Touch per open id in a map and wraps it in a short-lived event for each phase.
 * touchBegan adds the entry, touchMoved updates it, and finish removes it for both end and cancel.
 * The map owns one reference to each touch. tap and drag go through the same calls with id 0, so
 * they do nothing while touch 0 is open.
 */
#include "engine/events/TouchInjector.h"

#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace engine {

namespace {
void send(EventDispatcher* dispatcher, EventTouch::EventCode code, Touch* touch) {
    // Without a dispatcher nothing is sent, yet the callers still update the map and return true.
    if (!dispatcher) return;
    EventTouch event;
    event.setEventCode(code);
    event.setTouches({touch});
    dispatcher->dispatchEvent(&event);
}
}  // namespace

TouchInjector* TouchInjector::getInstance() {
    static TouchInjector instance;
    return &instance;
}

void TouchInjector::resetForTest() {
    TouchInjector* self = getInstance();
    self->releaseAll();
    self->_dispatcher = nullptr;
}

TouchInjector::~TouchInjector() {
    releaseAll();
}

void TouchInjector::releaseAll() {
    for (auto& entry : _touches) entry.second->release();
    _touches.clear();
}

bool TouchInjector::isMultipleTouchEnabled() const {
    const GLView* view = Director::getInstance()->getOpenGLView();
    return !view || view->isMultipleTouchEnabled();
}

EventDispatcher* TouchInjector::dispatcher() const {
    return _dispatcher ? _dispatcher : Director::getInstance()->getEventDispatcher();
}

bool TouchInjector::touchBegan(int id, const Vec2& point) {
    if (_touches.count(id)) {
        log("touch injector: touch %d is already down", id);
        return false;
    }
    // With touch 0 down and multi-touch off, touch 1 is refused here; its later moves and end find
    // no entry and return false too.
    if (!_touches.empty() && !isMultipleTouchEnabled()) return false;
    auto* touch = new Touch();
    touch->setTouchInfo(id, point);
    // Stored before sending, so a callback already sees the touch as open.
    _touches[id] = touch;
    send(dispatcher(), EventTouch::EventCode::BEGAN, touch);
    return true;
}

bool TouchInjector::touchMoved(int id, const Vec2& point) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return false;
    Touch* touch = it->second;
    touch->moveTo(point);
    send(dispatcher(), EventTouch::EventCode::MOVED, touch);
    return true;
}

bool TouchInjector::touchEnded(int id, const Vec2& point) {
    return finish(id, point, false);
}

bool TouchInjector::touchCancelled(int id, const Vec2& point) {
    return finish(id, point, true);
}

bool TouchInjector::finish(int id, const Vec2& point, bool cancelled) {
    auto it = _touches.find(id);
    if (it == _touches.end()) return false;
    Touch* touch = it->second;
    // Erased before the event goes out, so a callback may begin a new touch with this id. The
    // local pointer keeps the reference until the release below.
    _touches.erase(it);
    // An end at the current location leaves the previous one as it was, so getDelta still gives
    // the last movement.
    if (touch->getLocation() != point) touch->moveTo(point);
    send(dispatcher(), cancelled ? EventTouch::EventCode::CANCELLED : EventTouch::EventCode::ENDED, touch);
    touch->release();
    return true;
}

void TouchInjector::tap(const Vec2& point) {
    if (touchBegan(0, point)) touchEnded(0, point);
}

void TouchInjector::drag(const Vec2& from, const Vec2& to, int steps) {
    if (!touchBegan(0, from)) return;
    // Starts at 1 because touchBegan has already delivered `from`. Going from x 0 to 100 in 4
    // steps gives moves to 25, 50, 75 and 100. With 0 steps the loop and its division are skipped,
    // and the end carries the whole jump.
    for (int i = 1; i <= steps; ++i) touchMoved(0, from + (to - from) * (static_cast<float>(i) / steps));
    touchEnded(0, to);
}

void TouchInjector::keyPress(EventKeyboard::KeyCode key) {
    EventDispatcher* d = dispatcher();
    if (!d) return;
    EventKeyboard pressed(key, true);
    d->dispatchEvent(&pressed);
    EventKeyboard released(key, false);
    d->dispatchEvent(&released);
}

}  // namespace engine
