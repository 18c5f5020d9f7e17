#pragma once
// Records every dispatch of the custom events it listens to, with their int
// data when they carry any, in the order they came.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

class EventRecorder {
public:
    void listen(const std::string& name) {
        auto* listener = engine::EventListenerCustom::create(name, [this, name](engine::EventCustom* event) {
            const auto* value = static_cast<const int*>(event->getUserData());
            _events[name].push_back(value ? *value : 0);
        });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    }
    std::vector<int> events(const std::string& name) const {
        const auto it = _events.find(name);
        return it == _events.end() ? std::vector<int>{} : it->second;
    }

private:
    std::map<std::string, std::vector<int>> _events;
};
