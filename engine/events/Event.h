#pragma once
// Base of every event the dispatcher delivers: touches, keys and custom events.
#include "engine/base/Ref.h"

namespace engine {

class Node;

class Event : public Ref {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM, GYROSCOPE };

    explicit Event(Type type) : _type(type) {}

    Type getType() const { return _type; }
    // Later listeners of this dispatch no longer see the event.
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the scene-graph listener now being called, or none.
    Node* getCurrentTarget() const { return _currentTarget; }

private:
    friend class EventDispatcher;
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
