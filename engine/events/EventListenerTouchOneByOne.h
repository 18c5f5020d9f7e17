#pragma once
// Touches one at a time: the listener that returns true from onTouchBegan claims
// the touch and alone gets its moves, end or cancel. With swallowing on, a
// claimed touch is not offered to the listeners below.
#include <functional>
#include <vector>

#include "engine/events/EventListener.h"

namespace engine {

class Touch;

class EventListenerTouchOneByOne : public EventListener {
public:
    static const ListenerID LISTENER_ID;

    static EventListenerTouchOneByOne* create();
    ~EventListenerTouchOneByOne() override;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    bool checkAvailable() const override;
    EventListenerTouchOneByOne* clone() const override;

    // Touches this listener has claimed and not yet seen end.
    const std::vector<Touch*>& getClaimedTouches() const { return _claimedTouches; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne();
    bool claims(const Touch* touch) const;
    void claim(Touch* touch);
    void unclaim(Touch* touch);
    void unclaimAll();

    std::vector<Touch*> _claimedTouches;
    bool _swallowTouches = false;
};

}  // namespace engine
