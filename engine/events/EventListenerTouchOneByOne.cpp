/*
 * Holds the callbacks for touches handled singly, together with the touches the listener has
 * claimed. The base gets no callback, and EventDispatcher, a friend, can reach the private claim
 * methods. Each touch in the list carries one reference, taken in claim and given back by unclaim
 * or unclaimAll.
 */
#include "engine/events/EventListenerTouchOneByOne.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace engine {

const EventListener::ListenerID EventListenerTouchOneByOne::LISTENER_ID = "__touch_one_by_one";

EventListenerTouchOneByOne::EventListenerTouchOneByOne()
    : EventListener(Type::TOUCH_ONE_BY_ONE, LISTENER_ID, nullptr) {}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne() {
    unclaimAll();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::checkAvailable() const {
    if (!onTouchBegan) {
        log("touch listener: onTouchBegan is required");
        return false;
    }
    return true;
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
    auto* copy = create();
    copy->onTouchBegan = onTouchBegan;
    copy->onTouchMoved = onTouchMoved;
    copy->onTouchEnded = onTouchEnded;
    copy->onTouchCancelled = onTouchCancelled;
    // The claimed touches stay behind: the clone holds no references to them.
    copy->_swallowTouches = _swallowTouches;
    return copy;
}

bool EventListenerTouchOneByOne::claims(const Touch* touch) const {
    return std::find(_claimedTouches.begin(), _claimedTouches.end(), touch) != _claimedTouches.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // A second entry would outlive unclaim, which removes just one.
    if (claims(touch)) return;
    touch->retain();
    _claimedTouches.push_back(touch);
}

void EventListenerTouchOneByOne::unclaim(Touch* touch) {
    auto it = std::find(_claimedTouches.begin(), _claimedTouches.end(), touch);
    if (it == _claimedTouches.end()) return;
    _claimedTouches.erase(it);
    // Comes after the erase, since release may destroy the touch.
    touch->release();
}

void EventListenerTouchOneByOne::unclaimAll() {
    std::vector<Touch*> touches;
    // Emptied before the releases, so the member never holds released pointers.
    touches.swap(_claimedTouches);
    for (Touch* t : touches) t->release();
}

}  // namespace engine
