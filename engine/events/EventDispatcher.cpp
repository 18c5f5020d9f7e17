/*
 * Keeps a flat list of registered listeners and, for each listener ID and kind, a cached dispatch
 * order built from it. Registering or removing a listener marks that order stale, and the next
 * dispatch that needs it builds a new vector. A dispatch works on a retained snapshot of the order
 * and tests each listener again just before its turn, so callbacks can change registrations while
 * it runs. Touches take a separate route, in which a listener that accepts the beginning of a
 * touch claims it and then receives its later phases.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/Log.h"
#include "engine/events/EventCustom.h"
#include "engine/events/EventListener.h"
#include "engine/events/EventListenerCustom.h"
#include "engine/events/EventListenerGyroscope.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/EventTouch.h"
#include "engine/events/Touch.h"

namespace engine {

struct EventDispatcher::Impl {
    // Every registered listener, in order of registration.
    std::vector<EventListener*> listeners;

    // The listeners of one ID and kind: how many are registered, and their
    // dispatch order, kept until one of them comes or goes (or, for two or
    // more scene-graph listeners, the drawing order changes).
    struct Order {
        // Raised by registerListener and lowered by removeEventListener. The map entry is erased
        // at zero, which lets hasEventListener answer by lookup alone.
        size_t registered = 0;
        bool stale = true;
        ListenerList listeners;
        // Value of Node::drawingOrderRevision() when the order was built; compared only while
        // followsDrawingOrder is set.
        unsigned long long drawingOrderRevision = 0;
        // Two or more scene-graph listeners: the scene graph decides their order.
        bool followsDrawingOrder = false;
    };
    // One map per EventListener::Type, by listener ID; an ID is in it only
    // while it has listeners, so a name nobody listens to costs one lookup.
    std::unordered_map<std::string, Order> orders[4];
    // Shared empty list for unknown IDs. It is never null, so callers can dereference what
    // orderedListeners returns without a check.
    const ListenerList none = std::make_shared<const std::vector<EventListener*>>();

    std::unordered_map<std::string, Order>& ordersOf(const EventListener* listener) {
        // The enum value is the array index, so a new EventListener::Type needs another slot in
        // orders.
        return orders[static_cast<size_t>(listener->getType())];
    }
};

namespace {

// Listeners of one dispatch, retained so that callbacks may remove them (or
// the nodes they belong to) without pulling the ground from under the loop.
class ListenerSnapshot {
public:
    // Takes its own share of the vector, so it stays alive even if a callback causes the kept
    // order to be replaced or its map entry erased.
    explicit ListenerSnapshot(std::shared_ptr<const std::vector<EventListener*>> listeners)
        : _listeners(std::move(listeners)) {
        for (EventListener* l : *_listeners) l->retain();
    }
    ~ListenerSnapshot() {
        for (EventListener* l : *_listeners) l->release();
    }
    // A copy would release listeners it had never retained.
    ListenerSnapshot(const ListenerSnapshot&) = delete;
    ListenerSnapshot& operator=(const ListenerSnapshot&) = delete;
    const std::vector<EventListener*>& get() const { return *_listeners; }

private:
    // Shared with the dispatcher's kept order, which a change replaces rather than edits.
    std::shared_ptr<const std::vector<EventListener*>> _listeners;
};

Node* rootOf(Node* node) {
    while (node->getParent()) node = node->getParent();
    return node;
}

// Ranks nodes of whole trees in drawing order: children with negative z, the
// node itself, then the other children; z ties go by order of arrival. Only the
// nodes asked for are ranked, each by its line of ancestors: two lines part at
// two siblings (their order decides) or at a node and one of its children (the
// child's z sign decides), so the trees themselves are not walked.
class DrawingOrderRanks {
public:
    static constexpr size_t kNotMet = static_cast<size_t>(-1);

    // Sorting lets rankOf use a binary search, and dropping duplicates gives a node with several
    // listeners one shared rank. Ranks start as kNotMet and stay so for nodes whose root is not
    // added.
    explicit DrawingOrderRanks(std::vector<const Node*> wanted) : _wanted(std::move(wanted)) {
        std::sort(_wanted.begin(), _wanted.end());
        _wanted.erase(std::unique(_wanted.begin(), _wanted.end()), _wanted.end());
        _ranks.assign(_wanted.size(), kNotMet);
    }

    // Trees rank one after another, in the order they are added.
    void addTree(const Node* root) { _roots.push_back(root); }

    // Ranks the wanted nodes of the added trees (after the last addTree).
    void rank() {
        // Builds the path from the root down to each wanted node, sorts the paths, and uses the
        // position in the sorted list as the rank: 0 is drawn first, and higher ranks lie on top.
        std::vector<Line> lines;
        lines.reserve(_wanted.size());
        for (size_t i = 0; i < _wanted.size(); ++i) {
            Line line;
            line.wanted = i;
            for (const Node* n = _wanted[i]; n; n = n->getParent()) line.path.push_back(n);
            std::reverse(line.path.begin(), line.path.end());
            // After the reversal the front of the path is the root, which tells whether the node's
            // tree takes part.
            auto tree = std::find(_roots.begin(), _roots.end(), line.path.front());
            if (tree == _roots.end()) continue;
            line.tree = size_t(tree - _roots.begin());
            lines.push_back(std::move(line));
        }
        std::sort(lines.begin(), lines.end(), drawnEarlier);
        for (size_t r = 0; r < lines.size(); ++r) _ranks[lines[r].wanted] = r;
    }

    // kNotMet for a node of no added tree.
    size_t rankOf(const Node* node) const {
        auto it = std::lower_bound(_wanted.begin(), _wanted.end(), node);
        return it != _wanted.end() && *it == node ? _ranks[size_t(it - _wanted.begin())] : kNotMet;
    }

private:
    struct Line {
        size_t wanted = 0;
        size_t tree = 0;
        std::vector<const Node*> path;  // the root first, the node last
    };

    // Compares two paths at the first place they differ. With a = [R] and b = [R, C], a ends
    // first: if C has z -1 the result is false, so C is drawn before R; if C has z 0 it is true,
    // so R comes first.
    static bool drawnEarlier(const Line& a, const Line& b) {
        if (a.tree != b.tree) return a.tree < b.tree;
        const size_t common = std::min(a.path.size(), b.path.size());
        size_t i = 0;
        while (i < common && a.path[i] == b.path[i]) ++i;
        if (i == a.path.size() && i == b.path.size()) return false;  // one node
        // a holds b: b's branch is drawn before a when its z is negative.
        if (i == a.path.size()) return b.path[i]->getLocalZOrder() >= 0;
        // The mirrored case, where b is an ancestor of a: a comes first only if its branch leaves
        // b with a negative z.
        if (i == b.path.size()) return a.path[i]->getLocalZOrder() < 0;
        return Node::drawsBefore(a.path[i], b.path[i]);
    }

    std::vector<const Node*> _wanted;
    std::vector<size_t> _ranks;
    std::vector<const Node*> _roots;
};

}  // namespace

EventDispatcher::EventDispatcher() : _impl(new Impl) {}

// The listeners go first because removal works on _impl, drops the dispatcher's retains and lowers
// the counts kept in the nodes.
EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
    delete _impl;
}

// The node is stored as a plain pointer and is not retained here, so the binding must be removed
// before the node is destroyed.
void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) {
        log("EventDispatcher: scene-graph listener needs a listener and a node");
        return;
    }
    registerListener(listener, node, 0);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    if (!listener) return;
    if (priority == 0) {
        log("EventDispatcher: fixed priority 0 is reserved for the scene graph");
        return;
    }
    registerListener(listener, nullptr, priority);
}

// The refusals come before anything is changed, so a refused listener is neither retained nor
// counted. A listener can have one registration at a time, since its node, priority and flags are
// stored in the listener itself.
void EventDispatcher::registerListener(EventListener* listener, Node* node, int fixedPriority) {
    if (listener->isRegistered()) {
        log("EventDispatcher: listener %p is already registered", static_cast<void*>(listener));
        return;
    }
    if (!listener->checkAvailable()) return;
    listener->retain();
    listener->_node = node;
    // Lets hasOwnListeners answer without searching the list; removeEventListener must lower it
    // again.
    if (node) ++node->_sceneListeners;
    listener->_fixedPriority = fixedPriority;
    listener->_registered = true;
    // A pause left from an earlier registration does not carry over, whereas the enabled flag is
    // left as the caller set it.
    listener->_paused = false;
    _impl->listeners.push_back(listener);
    // Creates the entry when this is the first listener of its ID and kind. A dispatch already
    // running keeps its snapshot, so the new listener is first called by a later dispatch.
    Impl::Order& order = _impl->ordersOf(listener)[listener->getListenerID()];
    ++order.registered;
    order.stale = true;
}

// With an empty callback the registration is refused, yet the autoreleased listener is still
// returned, with isRegistered() false.
EventListenerCustom* EventDispatcher::addCustomEventListener(
    const std::string& eventName, const std::function<void(EventCustom*)>& callback) {
    auto* listener = EventListenerCustom::create(eventName, callback);
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

// Does nothing for a listener that is not in this dispatcher's list. Otherwise it undoes each step
// of registerListener.
void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    auto& all = _impl->listeners;
    auto it = std::find(all.begin(), all.end(), listener);
    if (it == all.end()) return;
    all.erase(it);
    auto& byID = _impl->ordersOf(listener);
    auto order = byID.find(listener->getListenerID());
    if (order != byID.end()) {
        order->second.stale = true;
        if (--order->second.registered == 0) byID.erase(order);
    }
    // Running dispatches may still hold this listener in their snapshots; isCallable sees the
    // cleared flag and skips it.
    listener->_registered = false;
    if (listener->_node) --listener->_node->_sceneListeners;
    listener->_node = nullptr;
    // Claims belong to one registration; if kept, they would still be there when the same listener
    // is registered again.
    if (listener->getType() == EventListener::Type::TOUCH_ONE_BY_ONE)
        static_cast<EventListenerTouchOneByOne*>(listener)->unclaimAll();
    // Must come last, as it may drop the final reference and destroy the listener.
    listener->release();
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    // Collected first because removeEventListener erases from the very list being searched.
    std::vector<EventListener*> doomed;
    for (EventListener* l : _impl->listeners)
        if (l->getType() == EventListener::Type::CUSTOM && l->getListenerID() == eventName)
            doomed.push_back(l);
    for (EventListener* l : doomed) removeEventListener(l);
}

bool EventDispatcher::hasOwnListeners(const Node* target) {
    return target && target->_sceneListeners > 0;
}

// Visits the target's listeners before those of its descendants. Both the matches and the children
// are copied before use, so fn may remove the listener it is given without disturbing either loop.
void EventDispatcher::forEachListenerOf(Node* target, bool recursive,
                                        const std::function<void(EventListener*)>& fn) {
    if (!target) return;
    if (hasOwnListeners(target)) {
        std::vector<EventListener*> found;
        for (EventListener* l : _impl->listeners)
            if (l->_node == target) found.push_back(l);
        for (EventListener* l : found) fn(l);
    }
    if (recursive) {
        const std::vector<Node*> children = target->getChildren();
        for (Node* child : children) forEachListenerOf(child, true, fn);
    }
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive) {
    // Cheap way out for a node with no listeners of its own. A recursive call cannot take it,
    // because descendants may have some.
    if (!recursive && !hasOwnListeners(target)) return;
    forEachListenerOf(target, recursive, [this](EventListener* l) { removeEventListener(l); });
}

// Kept orders stand: a paused listener keeps its place and is skipped when called.
void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive) {
    if (!recursive && !hasOwnListeners(target)) return;
    forEachListenerOf(target, recursive, [](EventListener* l) { l->_paused = true; });
}

// Clears only the pause flag; a listener turned off with setEnabled(false) remains off.
void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive) {
    if (!recursive && !hasOwnListeners(target)) return;
    forEachListenerOf(target, recursive, [](EventListener* l) { l->_paused = false; });
}

// Takes the last listener each time, so no erase has to shift the remaining ones.
void EventDispatcher::removeAllEventListeners() {
    while (!_impl->listeners.empty()) removeEventListener(_impl->listeners.back());
}

// True for a listener of whatever kind under this ID, including paused or disabled ones, since
// those remain counted.
bool EventDispatcher::hasEventListener(const std::string& listenerID) const {
    for (const auto& byID : _impl->orders)
        if (byID.count(listenerID)) return true;
    return false;
}

const EventDispatcher::ListenerList& EventDispatcher::orderedListeners(const std::string& listenerID,
                                                                       EventListener::Type type) const {
    auto& byID = _impl->orders[static_cast<size_t>(type)];
    auto it = byID.find(listenerID);
    if (it == byID.end()) return _impl->none;
    Impl::Order& order = it->second;
    const unsigned long long drawing = Node::drawingOrderRevision();
    // An order with at most one scene-graph listener survives drawing changes. Built at revision 5
    // and asked for at 6, it is returned as it is, while one with two such listeners is rebuilt.
    if (!order.stale && (!order.followsDrawingOrder || order.drawingOrderRevision == drawing)) {
        return order.listeners;
    }
    bool followsDrawingOrder = false;
    // Assigns a new vector instead of refilling the old one, which a running dispatch may still be
    // looping over.
    order.listeners = std::make_shared<const std::vector<EventListener*>>(
        buildOrder(listenerID, type, followsDrawingOrder));
    order.stale = false;
    order.drawingOrderRevision = drawing;
    order.followsDrawingOrder = followsDrawingOrder;
    return order.listeners;
}

// Splits the matching listeners into negative priority, scene graph and positive priority, sorts
// each group by its own rule and joins them in that order.
std::vector<EventListener*> EventDispatcher::buildOrder(const std::string& listenerID,
                                                        EventListener::Type type,
                                                        bool& followsDrawingOrder) const {
    std::vector<EventListener*> below, sceneGraph, above;
    for (EventListener* l : _impl->listeners) {
        // The kind is checked too: a custom event may carry any name.
        if (l->getListenerID() != listenerID || l->getType() != type) continue;
        if (l->_node)
            sceneGraph.push_back(l);
        else if (l->_fixedPriority < 0)
            below.push_back(l);
        else
            above.push_back(l);
    }
    auto byPriority = [](const EventListener* a, const EventListener* b) {
        return a->_fixedPriority < b->_fixedPriority;
    };
    // The stable sort keeps listeners of equal priority in order of registration.
    std::stable_sort(below.begin(), below.end(), byPriority);
    std::stable_sort(above.begin(), above.end(), byPriority);

    // A single scene-graph listener needs no ranking, and reporting false spares its kept order a
    // rebuild on each drawing change.
    followsDrawingOrder = sceneGraph.size() > 1;
    if (followsDrawingOrder) {
        std::vector<const Node*> nodes;
        nodes.reserve(sceneGraph.size());
        for (const EventListener* l : sceneGraph) nodes.push_back(l->_node);
        DrawingOrderRanks numbers(std::move(nodes));
        std::vector<Node*> roots;
        // Listeners of nodes off the stage are skipped anyway; their trees are not ranked.
        for (EventListener* l : sceneGraph) {
            if (!l->_node->isRunning()) continue;
            Node* root = rootOf(l->_node);
            if (std::find(roots.begin(), roots.end(), root) == roots.end()) {
                roots.push_back(root);
                numbers.addTree(root);
            }
        }
        numbers.rank();
        // Global z first, then drawing order; nodes off the stage come last.
        struct Ranked {
            EventListener* listener;
            bool onStage;
            float globalZ;
            size_t drawn;
        };
        std::vector<Ranked> ranked;
        ranked.reserve(sceneGraph.size());
        for (EventListener* l : sceneGraph) {
            // No rank means the node was not running when the roots were gathered. Such entries
            // get equal keys and so keep their order of registration at the end.
            const size_t drawn = numbers.rankOf(l->_node);
            if (drawn == DrawingOrderRanks::kNotMet)
                ranked.push_back(Ranked{l, false, 0.f, 0});
            else
                ranked.push_back(Ranked{l, true, l->_node->getGlobalZOrder(), drawn});
        }
        // Topmost first; a node's own listeners keep their order of registration.
        std::stable_sort(ranked.begin(), ranked.end(), [](const Ranked& ra, const Ranked& rb) {
            // For listeners on stage with (globalZ, drawn) of (0, 5), (1, 2) and (0, 7), the order
            // becomes (1, 2), (0, 7), (0, 5): global z outweighs drawing order.
            if (ra.onStage != rb.onStage) return ra.onStage;
            if (ra.globalZ != rb.globalZ) return ra.globalZ > rb.globalZ;
            return ra.drawn > rb.drawn;
        });
        for (size_t i = 0; i < ranked.size(); ++i) sceneGraph[i] = ranked[i].listener;
    }

    std::vector<EventListener*> result;
    result.reserve(below.size() + sceneGraph.size() + above.size());
    // Priorities 3, -1, 1 and -5 around two scene-graph listeners end up as -5, -1, the two
    // listeners topmost first, 1, 3.
    result.insert(result.end(), below.begin(), below.end());
    result.insert(result.end(), sceneGraph.begin(), sceneGraph.end());
    result.insert(result.end(), above.begin(), above.end());
    return result;
}

// Asked immediately before each call rather than when the order is built, because an earlier
// callback may have removed, disabled or paused the listener or taken its node off the stage.
bool EventDispatcher::isCallable(const EventListener* listener) {
    if (!listener->_registered || !listener->_enabled || listener->_paused) return false;
    return !listener->_node || listener->_node->isRunning();
}

// Each kind of event except touch is reduced to a listener ID and a type. A custom event uses its
// own name as the ID; the others use the fixed ID of their listener class.
void EventDispatcher::dispatchEvent(Event* event) {
    if (!_enabled || !event) return;
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
        return;
    }
    static const std::string kNone;
    const std::string* listenerID = &kNone;
    EventListener::Type type = EventListener::Type::CUSTOM;
    switch (event->getType()) {
        case Event::Type::CUSTOM:
            listenerID = &static_cast<EventCustom*>(event)->getEventName();
            break;
        case Event::Type::KEYBOARD:
            listenerID = &EventListenerKeyboard::LISTENER_ID;
            type = EventListener::Type::KEYBOARD;
            break;
        case Event::Type::GYROSCOPE:
            listenerID = &EventListenerGyroscope::LISTENER_ID;
            type = EventListener::Type::GYROSCOPE;
            break;
        // Touches have already returned above; the case only completes the switch.
        case Event::Type::TOUCH:
            break;
    }
    dispatchToListeners(event, orderedListeners(*listenerID, type));
}

void EventDispatcher::dispatchToListeners(Event* event, const ListenerList& listeners) {
    if (listeners->empty()) return;
    // The parameter may refer to the dispatcher's kept order, which a callback can replace or
    // erase, so from here on only the snapshot is used.
    ListenerSnapshot snapshot(listeners);
    for (EventListener* l : snapshot.get()) {
        if (!isCallable(l) || !l->_onEvent) continue;
        event->_currentTarget = l->_node;
        l->_onEvent(event);
        if (event->isStopped()) break;
    }
    // The event may outlive the dispatch, so it must not keep pointing at the last listener's
    // node.
    event->_currentTarget = nullptr;
}

// Offers each touch in turn to the listeners, topmost first within the scene graph. One snapshot
// serves all touches of the event, while claims are looked up live, so they can change between
// touches.
void EventDispatcher::dispatchTouchEvent(EventTouch* event) {
    ListenerSnapshot snapshot(
        orderedListeners(EventListenerTouchOneByOne::LISTENER_ID, EventListener::Type::TOUCH_ONE_BY_ONE));
    const EventTouch::EventCode code = event->getEventCode();
    const bool finishing = code == EventTouch::EventCode::ENDED || code == EventTouch::EventCode::CANCELLED;
    const std::vector<Touch*> touches = event->getTouches();
    for (Touch* touch : touches) {
        // Keeps the touch alive until its listener loop ends, whatever the callbacks release.
        touch->retain();
        for (EventListener* base : snapshot.get()) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base);
            if (!isCallable(l)) {
                // A claimer that went away or was paused still lets go of a finished touch.
                if (finishing) l->unclaim(touch);
                continue;
            }
            event->_currentTarget = l->_node;
            bool claimed = false;
            if (code == EventTouch::EventCode::BEGAN) {
                if (l->onTouchBegan && l->onTouchBegan(touch, event)) {
                    claimed = true;
                    // The callback may have removed its own listener, which already dropped its
                    // claims; claiming now would leave one behind on an unregistered listener.
                    if (l->_registered) l->claim(touch);
                }
            } else if (l->claims(touch)) {
                claimed = true;
                switch (code) {
                    case EventTouch::EventCode::MOVED:
                        if (l->onTouchMoved) l->onTouchMoved(touch, event);
                        break;
                    case EventTouch::EventCode::ENDED:
                        // The claim is dropped before the callback, so code run from inside it
                        // already finds the touch released.
                        l->unclaim(touch);
                        if (l->onTouchEnded) l->onTouchEnded(touch, event);
                        break;
                    case EventTouch::EventCode::CANCELLED:
                        l->unclaim(touch);
                        if (l->onTouchCancelled) l->onTouchCancelled(touch, event);
                        break;
                    case EventTouch::EventCode::BEGAN:
                        break;
                }
            }
            if (event->isStopped()) break;
            // Ends the loop for this touch only; the event's next touch still starts at the first
            // listener. Listeners further down never see a swallowed beginning, so they make no
            // claim and get none of its later phases.
            if (claimed && l->_swallowTouches) break;
        }
        touch->release();
        // Stopping the event also withholds its remaining touches, unlike swallowing.
        if (event->isStopped()) break;
    }
    event->_currentTarget = nullptr;
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    if (!_enabled) return;
    const ListenerList& listeners = orderedListeners(eventName, EventListener::Type::CUSTOM);
    // Leaves before the event is built, so a name without listeners costs no string copy.
    if (listeners->empty()) return;
    // The event lives on the stack and is gone when this call returns; listeners must not keep the
    // pointer, and a retain would not prolong its life.
    EventCustom event(eventName);
    event.setUserData(userData);
    dispatchToListeners(&event, listeners);
}

}  // namespace engine
