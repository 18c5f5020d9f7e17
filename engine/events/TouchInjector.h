#pragma once
// Feeds touches into the director's event dispatcher, for tests and for the
// host that stands in for the phone's view. Points are in design points, y up,
// origin at the bottom-left. With multi-touch off (the GL view's switch) only
// one touch is delivered at a time; touches with other ids are dropped until
// it ends.
#include <map>

#include "engine/base/Types.h"
#include "engine/events/EventKeyboard.h"

namespace engine {

class EventDispatcher;
class Touch;

class TouchInjector {
public:
    static TouchInjector* getInstance();
    // Forgets every open touch without sending anything.
    static void resetForTest();

    // The director's GL view decides; with no view multi-touch is on.
    bool isMultipleTouchEnabled() const;

    // Each returns false when the phase was dropped (unknown id, id already
    // down, or a second finger while multi-touch is off).
    bool touchBegan(int id, const Vec2& point);
    bool touchMoved(int id, const Vec2& point);
    bool touchEnded(int id, const Vec2& point);
    bool touchCancelled(int id, const Vec2& point);

    // Began and ended at point with touch id 0.
    void tap(const Vec2& point);
    // Began at from, steps moves spaced evenly up to to, ended at to (id 0).
    void drag(const Vec2& from, const Vec2& to, int steps);

    // Sends a key press and its release, as the host does for the back key.
    void keyPress(EventKeyboard::KeyCode key);

    size_t openTouchCount() const { return _touches.size(); }

    // Where events go; the director's dispatcher when none is set.
    void setDispatcher(EventDispatcher* dispatcher) { _dispatcher = dispatcher; }

private:
    TouchInjector() = default;
    ~TouchInjector();
    EventDispatcher* dispatcher() const;
    bool finish(int id, const Vec2& point, bool cancelled);
    void releaseAll();

    std::map<int, Touch*> _touches;
    EventDispatcher* _dispatcher = nullptr;
};

}  // namespace engine
