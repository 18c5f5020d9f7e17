/*
 * Declares a listener whose ID is the event name itself, so the dispatcher finds it by that name.
 */
#pragma once
// Listens to custom events of one name.
#include <functional>
#include <string>

#include "engine/events/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName,
                                       const std::function<void(EventCustom*)>& callback);

    bool checkAvailable() const override;
    EventListenerCustom* clone() const override;

private:
    // Private, so that instances come from create, which hands them out already autoreleased.
    EventListenerCustom(const std::string& eventName, const std::function<void(EventCustom*)>& callback);

    std::function<void(EventCustom*)> _onCustomEvent;
};

}  // namespace engine
