#pragma once
// A queue of deferred steps, usually each opening a popup, run one after
// another: pop() runs the front step, and each step arranges for pop() to be
// called again when its popup closes (directly, or by the custom event
// "CustomEvent_UIPopCommand" while the command is in the running scene). The
// command keeps itself and its target alive until the queue runs empty.
#include <deque>
#include <functional>

#include "common/support/CustomEvents.h"
#include "engine/2d/Node.h"

namespace engine {
class EventListenerCustom;
}

class UIPopCommand : public engine::Node {
public:
    using Step = std::function<void()>;
    static constexpr const char* kPopEvent = CustomEvents::kUIPopCommand;

    static UIPopCommand* createWithTarget(engine::Node* target);
    ~UIPopCommand() override;

    // Appends a copy of step to the back.
    void push(const Step& step);
    // Runs the front step, then removes it; after the last one releases the
    // target and the command itself (which may then be gone when pop returns).
    // A step must not call pop() before it returns. An empty queue is logged.
    void pop();
    size_t size() const { return _steps.size(); }
    engine::Node* getTarget() const { return _target; }

    void onEnter() override;
    void onExit() override;

protected:
    UIPopCommand() = default;
    bool initWithTarget(engine::Node* target);

private:
    engine::EventListenerCustom* _listener = nullptr;
    std::deque<Step> _steps;
    engine::Node* _target = nullptr;
    bool _holdsSelf = false;
};
