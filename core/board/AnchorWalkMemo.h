#pragma once
// The board's last anchor walk and the bubbles it marked. The walk reads the
// board's map, each bubble's index, kind, valid / popped / monitored / waiting
// marks and attachments holder, the attachments themselves (a web makes a sky
// bubble), a covered cell's head and a big bubble's cells (a web's neighbour
// test). Every one of those is held in a field whose writes are counted
// (AnchorField below, CustomMap's write count; the big bubble's cells, set once
// when it is made, note their write), so while no count has moved since the
// walk, a new walk would mark the same bubbles: MBubbleMng::markAnchored
// replays the kept marks instead. (A bubble's selected mark is the walk's
// answer: the walk clears it first on every bubble it can take.)
#include <vector>

#include "core/board/CustomMap.h"
#include "engine/base/WeakRef.h"

class MBubble;
class MAttach;

// The count of value changes of every AnchorField.
class AnchorWrites {
public:
    static unsigned long count() { return s_count; }
    static void note() { ++s_count; }

private:
    static inline unsigned long s_count = 0;
};

// A field the anchor walk reads: reads as T; a write that changes the value is counted.
template <class T>
class AnchorField {
public:
    AnchorField(T value = T()) : _value(value) {}
    AnchorField(const AnchorField&) = delete;
    AnchorField& operator=(const AnchorField& other) { return *this = other._value; }
    AnchorField& operator=(T value) {
        if (!(value == _value)) {
            _value = value;
            AnchorWrites::note();
        }
        return *this;
    }
    operator T() const { return _value; }
    T operator->() const { return _value; }

private:
    T _value;
};

class AnchorWalkMemo {
public:
    AnchorWalkMemo();
    ~AnchorWalkMemo();
    AnchorWalkMemo(const AnchorWalkMemo&) = delete;
    AnchorWalkMemo& operator=(const AnchorWalkMemo&) = delete;

    // Whether a walk kept with the same choice of monitored bubbles saw the
    // counts as they stand.
    bool matches(bool includeMonitored) const {
        return _have && _includeMonitored == includeMonitored && _key == now();
    }
    // Keeps marked as the answer of a walk that started from the counts as they stand.
    void keep(bool includeMonitored, const std::vector<MBubble*>& marked);
    // Marks the kept walk's bubbles selected, when the kept walk matches and
    // every bubble it marked is still there; false (nothing marked) otherwise.
    bool replay(bool includeMonitored) const;
    // Whether marked holds the same bubbles as the kept marks.
    bool sameMarks(std::vector<MBubble*> marked) const;
    void forget();

private:
    struct Key {
        unsigned long fields, bubbleMaps, attachMaps;
        bool operator==(const Key& o) const {
            return fields == o.fields && bubbleMaps == o.bubbleMaps && attachMaps == o.attachMaps;
        }
    };
    static Key now() {
        return Key{AnchorWrites::count(), CustomMap<int, MBubble>::writes(),
                   CustomMap<int, MAttach>::writes()};
    }

    Key _key{};
    // The board's maps own the bubbles: the memo only watches them.
    std::vector<engine::WeakRef<MBubble>> _marks;
    bool _includeMonitored = false;
    bool _have = false;
};
