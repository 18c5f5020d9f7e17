/*
 * Turns one keyboard event into either a press or a release callback. The constructor hands the
 * base class a lambda that holds `this`, so clone builds a new listener through create and copies
 * just the two callbacks.
 */
#include "engine/events/EventListenerKeyboard.h"

namespace engine {

const EventListener::ListenerID EventListenerKeyboard::LISTENER_ID = "__keyboard";

EventListenerKeyboard::EventListenerKeyboard()
    : EventListener(Type::KEYBOARD, LISTENER_ID, [this](Event* event) {
          auto* key = static_cast<EventKeyboard*>(event);
          if (key->isPressed()) {
              if (onKeyPressed) onKeyPressed(key->getKeyCode(), event);
          } else if (onKeyReleased) {
              onKeyReleased(key->getKeyCode(), event);
          }
      }) {}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

bool EventListenerKeyboard::checkAvailable() const {
    // Either callback is enough, since the lambda tests each one before calling it.
    return onKeyPressed || onKeyReleased;
}

EventListenerKeyboard* EventListenerKeyboard::clone() const {
    auto* copy = create();
    copy->onKeyPressed = onKeyPressed;
    copy->onKeyReleased = onKeyReleased;
    return copy;
}

}  // namespace engine
