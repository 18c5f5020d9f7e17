/*
 * Queues steps and runs the front one each time the pop event arrives while the node is on stage.
 * The command retains itself and its target from creation until a pop leaves the queue empty.
 */
#include "extesions/UIPopCommand.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerCustom.h"

UIPopCommand* UIPopCommand::createWithTarget(engine::Node* target) {
    auto* command = new (std::nothrow) UIPopCommand();
    if (!command) return nullptr;
    if (!engine::finishCreate(command, command->init())) return nullptr;
    command->initWithTarget(target);
    return command;
}

UIPopCommand::~UIPopCommand() {
    engine::safeRelease(_target);
}

bool UIPopCommand::initWithTarget(engine::Node* target) {
    retain();
    // Records the reference just taken, so that pop gives it back only once.
    _holdsSelf = true;
    if (target) target->retain();
    _target = target;
    return true;
}

void UIPopCommand::push(const Step& step) {
    if (!step) {
        engine::log("UIPopCommand: an empty step is not queued");
        return;
    }
    _steps.push_back(step);
}

void UIPopCommand::pop() {
    if (_steps.empty()) {
        engine::log("UIPopCommand: pop on an empty queue");
        return;
    }
    // The step may push further steps; the deque keeps the front where it is.
    const Step step = _steps.front();
    step();
    // Removed only after it has run: a step that pushes another leaves the queue filled, and the
    // command stays alive for it.
    _steps.pop_front();
    if (!_steps.empty()) return;
    engine::safeRelease(_target);
    if (_holdsSelf) {
        _holdsSelf = false;
        // May destroy this object, so nothing after it may touch a member.
        release();
    }
}

void UIPopCommand::onEnter() {
    Node::onEnter();
    if (_listener) return;
    _listener = engine::EventListenerCustom::create(kPopEvent, [this](engine::EventCustom*) { pop(); });
    getEventDispatcher()->addEventListenerWithFixedPriority(_listener, 1);
}

void UIPopCommand::onExit() {
    if (_listener) {
        getEventDispatcher()->removeEventListener(_listener);
        _listener = nullptr;
    }
    Node::onExit();
}
