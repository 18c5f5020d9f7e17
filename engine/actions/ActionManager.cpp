#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/2d/Node.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
    purge();
}

inline ActionManager::Element* ActionManager::find(const Node* target) const {
    // Most nodes never run an action; theirs is the common question.
    if (!target || target->_actionManagersHolding == 0) return nullptr;
    if (target->_actionSlotOwner == this) return static_cast<Element*>(target->_actionSlot);
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

ActionManager::Element* ActionManager::newElement(Node* target) {
    std::unique_ptr<Element> element;
    if (_spareElements.empty()) {
        element = std::make_unique<Element>();
    } else {
        element = std::move(_spareElements.back());
        _spareElements.pop_back();
    }
    Element* made = element.get();
    if (!target->_actionSlotOwner) {
        target->_actionSlotOwner = this;
        target->_actionSlot = made;
    } else {
        _byTarget.emplace(target, made);
    }
    made->slot = _elements.size();
    _elements.push_back(std::move(element));
    return made;
}

void ActionManager::dropElement(Element& element) {
    Node* target = element.target;
    if (target->_actionSlotOwner == this) {
        target->_actionSlotOwner = nullptr;
        target->_actionSlot = nullptr;
    } else {
        _byTarget.erase(target);
    }
    std::unique_ptr<Element> spent = std::move(_elements[element.slot]);
    ++_holes;
    if (_spareElements.size() >= kMaxSpareElements) return;
    spent->actions.clear();
    spent->target = nullptr;
    _spareElements.push_back(std::move(spent));
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager::addAction: action or target is none");
        return;
    }
    Element* element = find(target);
    if (!element) {
        element = newElement(target);
        element->target = target;
        element->paused = paused;
        element->liveCount = 0;
        element->dirty = false;
        target->retain();
        ++target->_actionManagersHolding;
    }
    // Only an action started on this target before can be in its list (a fresh
    // one has no original target), so most adds skip the scan.
    if (action->getOriginalTarget() == target) {
        for (const Entry& e : element->actions) {
            if (e.action == action) {
                log("ActionManager::addAction: the action already runs on this target");
                return;
            }
        }
    }
    action->retain();
    element->actions.push_back(Entry{action, _updateCount});
    ++element->liveCount;
    action->startWithTarget(target);
}

inline void ActionManager::removeEntryAt(Element& element, size_t index, bool stopAction) {
    Action* action = element.actions[index].action;
    if (!action) return;
    element.actions[index].action = nullptr;
    --element.liveCount;
    // Composites check their target after each child, so stopping one from
    // inside its own step is safe.
    if (stopAction) action->stop();
    if (!element.dirty) {
        element.dirty = true;
        _dirty.push_back(&element);
    }
    // The action may be the one stepping right now; it dies after the update.
    _graveyard.push_back(action);
}

void ActionManager::removeAllActions() {
    for (const auto& element : _elements) {
        if (!element) continue;
        for (size_t i = 0; i < element->actions.size(); ++i) removeEntryAt(*element, i, true);
    }
    purge();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* element = find(target);
    if (!element) return;
    // One action, nothing else waiting to be tidied, outside an update: when
    // its stop leaves all that so, the record goes at once (what purge() would
    // do next); otherwise the general path goes on from where the stop left it.
    size_t first = 0;
    if (!_updating && element->actions.size() == 1 && element->actions[0].action && _dirty.empty() &&
        _graveyard.empty()) {
        Action* action = element->actions[0].action;
        element->actions[0].action = nullptr;
        --element->liveCount;
        action->stop();
        if (!_updating && element->actions.size() == 1 && element->liveCount == 0 && !element->dirty &&
            _dirty.empty() && _graveyard.empty()) {
            --target->_actionManagersHolding;
            dropElement(*element);
            compactWhenHoley();
            action->release();
            target->release();
            return;
        }
        if (!element->dirty) {
            element->dirty = true;
            _dirty.push_back(element);
        }
        _graveyard.push_back(action);
        first = 1;
    }
    for (size_t i = first; i < element->actions.size(); ++i) removeEntryAt(*element, i, true);
    // The common end, purge() in one step: outside an update, this target's
    // record was the only one listed and it lost every action.
    if (!_updating && _dirty.size() == 1 && _dirty[0] == element && element->liveCount == 0 &&
        _graveyard.size() <= kMaxDeadInPurgeOne) {
        _dirty.pop_back();
        element->dirty = false;
        --target->_actionManagersHolding;
        dropElement(*element);
        compactWhenHoley();
        releaseDead(target);
        return;
    }
    purge();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Element* element = find(action->getOriginalTarget());
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        if (element->actions[i].action == action) {
            removeEntryAt(*element, i, true);
            break;
        }
    }
    purge();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        const Action* a = element->actions[i].action;
        if (a && a->getTag() == tag) {
            removeEntryAt(*element, i, true);
            break;
        }
    }
    purge();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Element* element = find(target);
    if (!element) return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        const Action* a = element->actions[i].action;
        if (a && a->getTag() == tag) removeEntryAt(*element, i, true);
    }
    purge();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Element* element = find(target);
    if (!element) return nullptr;
    for (const Entry& e : element->actions) {
        if (e.action && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

std::vector<Action*> ActionManager::getActionsByTag(int tag, const Node* target) const {
    std::vector<Action*> found;
    getActionsByTag(tag, target, found);
    return found;
}

void ActionManager::getActionsByTag(int tag, const Node* target, std::vector<Action*>& out) const {
    const Element* element = find(target);
    if (!element) return;
    for (const Entry& e : element->actions) {
        if (e.action && e.action->getTag() == tag) out.push_back(e.action);
    }
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Element* element = find(target);
    return element ? element->liveCount : 0;
}

size_t ActionManager::getNumberOfRunningActions() const {
    size_t count = 0;
    for (const auto& element : _elements) count += element ? element->liveCount : 0;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Element* element = find(target)) element->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* element = find(target)) element->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Element* element = find(target);
    return element && element->paused;
}

std::vector<Node*> ActionManager::pauseAllRunningActions() {
    std::vector<Node*> paused;
    for (const auto& element : _elements) {
        if (element && !element->paused && element->liveCount > 0) {
            element->paused = true;
            paused.push_back(element->target);
        }
    }
    return paused;
}

void ActionManager::resumeTargets(const std::vector<Node*>& targets) {
    for (Node* target : targets) resumeTarget(target);
}

void ActionManager::update(float dt) {
    ++_updateCount;
    _updating = true;
    // Elements added while updating go to the end and wait for the next update.
    const size_t elementCount = _elements.size();
    for (size_t i = 0; i < elementCount; ++i) {
        Element* element = _elements[i].get();
        if (!element || element->paused || element->liveCount == 0) continue;
        for (size_t k = 0; k < element->actions.size(); ++k) {
            const Entry entry = element->actions[k];
            if (!entry.action || entry.addedAt == _updateCount) continue;
            Action* action = entry.action;
            action->step(dt);
            // The step may have removed it, or paused the target.
            if (element->actions[k].action == action && action->isDone()) {
                action->stop();
                if (element->actions[k].action == action) removeEntryAt(*element, k, false);
            }
            if (element->paused) break;
        }
    }
    _updating = false;
    purge();
}

void ActionManager::purge() {
    if (_updating || _dirty.empty()) return;
    if (_dirty.size() == 1 && _graveyard.size() <= kMaxDeadInPurgeOne) {
        purgeOne();
    } else {
        purgeAll();
    }
}

__attribute__((noinline)) void ActionManager::purgeAll() {
    std::vector<Element*> dirty;
    dirty.swap(_dirty);
    // The lists' room is kept between purges; a purge started from inside
    // this one's releases finds none kept and makes its own.
    std::vector<Node*> releasedTargets;
    releasedTargets.swap(_spareReleased);
    for (Element* element : dirty) {
        if (Node* target = tidy(*element)) releasedTargets.push_back(target);
    }
    // Keep the room of the list for the next purge.
    dirty.clear();
    if (_dirty.empty()) _dirty.swap(dirty);
    compactWhenHoley();
    std::vector<Action*> dead;
    dead.swap(_graveyard);
    // Releasing may destroy nodes whose cleanup comes back here.
    for (Action* action : dead) action->release();
    for (Node* target : releasedTargets) target->release();
    dead.clear();
    if (_graveyard.empty()) _graveyard.swap(dead);
    releasedTargets.clear();
    if (_spareReleased.capacity() < releasedTargets.capacity()) _spareReleased.swap(releasedTargets);
}

void ActionManager::purgeOne() {
    Element* element = _dirty.back();
    _dirty.pop_back();
    Node* released = tidy(*element);
    compactWhenHoley();
    releaseDead(released);
}

inline void ActionManager::releaseDead(Node* released) {
    // Releasing may destroy nodes whose cleanup comes back here: the lists are
    // left empty first, as purge() leaves them.
    // Taken from the back (a forward copy of one or two becomes a library
    // call), released from the front.
    Action* dead[kMaxDeadInPurgeOne];
    size_t deadCount = 0;
    while (!_graveyard.empty()) {
        dead[deadCount++] = _graveyard.back();
        _graveyard.pop_back();
    }
    while (deadCount > 0) dead[--deadCount]->release();
    if (released) released->release();
}

Node* ActionManager::tidy(Element& element) {
    element.dirty = false;
    if (element.liveCount == 0) {
        Node* target = element.target;
        --target->_actionManagersHolding;
        dropElement(element);
        return target;
    }
    element.actions.eraseIf([](const Entry& e) { return !e.action; });
    return nullptr;
}

inline void ActionManager::compactWhenHoley() {
    if (_holes > 16 && _holes * 2 > _elements.size()) compact();
}

void ActionManager::compact() {
    size_t kept = 0;
    for (auto& element : _elements) {
        if (!element) continue;
        element->slot = kept;
        // The place taken is a hole or the element's own: a swap moves it
        // with nothing to free.
        _elements[kept++].swap(element);
    }
    _elements.resize(kept);
    _holes = 0;
}

}  // namespace engine
