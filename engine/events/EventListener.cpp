/*
 * Stores the kind, ID and generic callback that the dispatcher later uses for routing.
 */
#include "engine/events/EventListener.h"

#include <utility>

namespace engine {

EventListener::EventListener(Type type, const ListenerID& listenerID, std::function<void(Event*)> onEvent)
    : _onEvent(std::move(onEvent)), _type(type), _listenerID(listenerID) {}

}  // namespace engine
