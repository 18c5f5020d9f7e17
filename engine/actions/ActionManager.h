#pragma once
// Runs every action of every node; owned by the director and updated by the
// scheduler before any node update. A target with actions is retained until
// its last action ends. Actions may be added or removed (their own included)
// from inside an update: added ones start with the next update, removed ones
// are stopped at once and never step again.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/2d/Node.h"
#include "engine/base/InlineVector.h"
#include "engine/base/ObjectHeap.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager();
    ~ActionManager() override;

    // Starts the action on target; paused holds it until the target is resumed
    // (a target that already has actions keeps its paused state).
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);

    // The first running action with the tag, or none.
    Action* getActionByTag(int tag, const Node* target) const;
    std::vector<Action*> getActionsByTag(int tag, const Node* target) const;
    // Appends the target's running actions with the tag, in running order, to out.
    void getActionsByTag(int tag, const Node* target, std::vector<Action*>& out) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // Pauses every target that has actions and answers them, for resumeTargets.
    std::vector<Node*> pauseAllRunningActions();
    void resumeTargets(const std::vector<Node*>& targets);

    void update(float dt);

    // Ask for the memory a call about target will read, ahead of it, for a
    // walk over many nodes: its record in the manager that holds it itself,
    // and (the record asked for a little earlier) that record's first action.
    // Hints only: nothing changes.
    static void prefetchRecordOf(const Node* target) {
        if (const char* record = static_cast<const char*>(target->_actionSlot)) {
            __builtin_prefetch(record, 1);
            __builtin_prefetch(record + sizeof(Element) - 1, 1);
        }
    }
    static void prefetchFirstActionOf(const Node* target) {
        if (const auto* record = static_cast<const Element*>(target->_actionSlot)) {
            if (record->actions.size() != 0) __builtin_prefetch(record->actions[0].action, 1);
        }
    }

private:
    struct Entry {
        Action* action;
        // Update count when added; entries added during an update wait one.
        unsigned addedAt;
    };
    // Elements live in the engine heap, beside their targets; most targets run
    // one action at a time, kept inside the element.
    struct Element : InEngineObjectHeap {
        Node* target = nullptr;
        InlineVector<Entry, 1> actions;
        bool paused = false;
        // Lost an action since the last purge; listed in _dirty.
        bool dirty = false;
        size_t liveCount = 0;
        // Its place in _elements.
        size_t slot = 0;
    };
    static constexpr size_t kMaxSpareElements = 256;
    Element* find(const Node* target) const;
    // A fresh element for target (a spare one when there is one), placed at
    // the end of _elements and reachable from target.
    Element* newElement(Node* target);
    // Unhooks a released target's element and keeps it as a spare.
    void dropElement(Element& element);
    void removeEntryAt(Element& element, size_t index, bool stopAction);
    // Tidies the elements that lost actions, and only those, so stopping one
    // target's actions costs the same however many targets run actions.
    void purge();
    // The same for the one element listed, when it left few actions behind:
    // no list changes hands (one target's actions stopping outside an update).
    void purgeOne();
    // The general case of purge(), kept apart so the common one stays short.
    void purgeAll();
    static constexpr size_t kMaxDeadInPurgeOne = 8;
    // purgeOne's end: releases the (at most kMaxDeadInPurgeOne) dead actions,
    // then released when there is one.
    void releaseDead(Node* released);
    // Drops a listed element whose actions all ended (answering its target,
    // still to be released) or closes the gaps in its list.
    Node* tidy(Element& element);
    // Closes the holes released targets left in _elements, keeping the order,
    // once they outnumber the live elements.
    void compactWhenHoley();
    void compact();

    // In the order the targets got their first action, owning the elements; a
    // released target leaves a hole (none) until enough holes have gathered
    // to close them.
    std::vector<std::unique_ptr<Element>> _elements;
    size_t _holes = 0;
    // A target holds its element itself when no other manager took its slot
    // first; the targets that could not are found here.
    std::unordered_map<const Node*, Element*> _byTarget;
    // Released elements with the room of their action lists, for the next
    // targets: a frame that starts and ends actions on new nodes allocates
    // nothing here.
    std::vector<std::unique_ptr<Element>> _spareElements;
    std::vector<Element*> _dirty;
    std::vector<Action*> _graveyard;
    std::vector<Node*> _spareReleased;
    unsigned _updateCount = 0;
    bool _updating = false;
};

}  // namespace engine
