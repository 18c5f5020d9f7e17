#pragma once
// The board's last anchor walk and the bubbles it marked. The walk reads the
// board's map, each bubble's index, kind, valid / popped / monitored / waiting
// marks and attachments holder, the attachments themselves (a web makes a sky
// bubble), a covered cell's head and a big bubble's cells (a web's neighbour
// test). Every one of those is held in a field whose writes are counted
// (AnchorField below, CustomMap's write count; the big bubble's cells, set once
// when it is made, note their write), so while no count has moved since the
// walk, a new walk would mark the same bubbles: MBubbleMng::markAnchored
// replays the kept marks instead. The latest writes also say where they were
// made (a bubble's field, a map key), so the board can judge that writes to
// bubbles the walk neither marked nor could pass through leave the marks as
// they were (MBubbleMng::anchorMarksStand). (A bubble's selected mark is the
// walk's answer: the walk clears it first on every bubble it can take.)
#include <cstdint>
#include <vector>

#include "core/board/CustomMap.h"
#include "engine/base/WeakRef.h"

class MBubble;
class MAttach;

// The count of value changes of every AnchorField, and where the latest of
// them were made: entry n % kLog holds the address of write n's field (0 for a
// write no bubble's anchor fields hold).
class AnchorWrites {
public:
    static constexpr unsigned long kLog = 16;
    static unsigned long count() { return s_count; }
    static void note(std::uintptr_t field = 0) {
        ++s_count;
        s_fields[s_count % kLog] = field;
    }
    // Calls f(address) for every write after write number from, oldest first,
    // while f answers true; false when f said no or the log no longer reaches back.
    template <class F>
    static bool since(unsigned long from, F&& f) {
        if (s_count - from > kLog) return false;
        for (unsigned long n = from + 1; n <= s_count && n > from; ++n)
            if (!f(s_fields[n % kLog])) return false;
        return true;
    }

private:
    static inline unsigned long s_count = 0;
    static inline std::uintptr_t s_fields[kLog] = {};
};

// Whose field an AnchorField is: a bubble's own (within MBubble's span of
// anchor fields, so a write names its bubble) or any other (a write names none).
enum class AnchorOwner { Other, Bubble };

// A field the anchor walk reads: reads as T; a write that changes the value is counted.
template <class T, AnchorOwner Owner = AnchorOwner::Other>
class AnchorField {
public:
    AnchorField(T value = T()) : _value(value) {}
    AnchorField(const AnchorField&) = delete;
    AnchorField& operator=(const AnchorField& other) { return *this = other._value; }
    AnchorField& operator=(T value) {
        if (!(value == _value)) {
            _value = value;
            AnchorWrites::note(Owner == AnchorOwner::Bubble ? reinterpret_cast<std::uintptr_t>(this) : 0);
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
    struct Key {
        unsigned long fields, bubbleMaps, attachMaps;
        bool operator==(const Key& o) const {
            return fields == o.fields && bubbleMaps == o.bubbleMaps && attachMaps == o.attachMaps;
        }
    };

    AnchorWalkMemo();
    ~AnchorWalkMemo();
    AnchorWalkMemo(const AnchorWalkMemo&) = delete;
    AnchorWalkMemo& operator=(const AnchorWalkMemo&) = delete;

    // Whether a walk kept with the same choice of monitored bubbles saw the
    // counts as they stand.
    bool matches(bool includeMonitored) const { return keptFor(includeMonitored) && _key == now(); }
    // Whether a walk is kept with that choice of monitored bubbles.
    bool keptFor(bool includeMonitored) const { return _have && _includeMonitored == includeMonitored; }
    // Keeps marked as the answer of a walk that started from the counts as they stand.
    void keep(bool includeMonitored, const std::vector<MBubble*>& marked);
    // The board's keep: with the map keys its marks were found under (in step
    // with marked) and the keys of the webs, for judging writes made after it.
    // On a board without covered cells the marks are kept as those keys (the
    // cells hold the same bubbles while nothing wrote them); else as keep does,
    // and only unchanged counts replay.
    void keepWalk(bool includeMonitored, const std::vector<MBubble*>& marked, const std::vector<int>& found,
                  const std::vector<int>& webs, bool covered);
    // Marks the kept walk's bubbles selected, when the kept walk matches and
    // every bubble it marked is still there; false (nothing marked) otherwise.
    // Marks kept by key are read from map (none given: false).
    bool replay(bool includeMonitored, const CustomMap<int, MBubble>* map = nullptr) const;
    // The same after writes judged not to change the marks; the kept walk then
    // stands for the counts as they are now.
    bool replayAfterWrites(const CustomMap<int, MBubble>& map);
    // Whether marked holds the same bubbles as the kept marks.
    bool sameMarks(std::vector<MBubble*> marked, const CustomMap<int, MBubble>* map = nullptr) const;
    void forget();

    const Key& key() const { return _key; }
    bool cellsReadable() const { return _readable; }
    // Whether the kept walk found a mark under map key k.
    bool foundAt(int k) const { return k >= 0 && static_cast<size_t>(k) < _found.size() && _found[k]; }
    const std::vector<int>& webs() const { return _webs; }

    static Key now() {
        return Key{AnchorWrites::count(), CustomMap<int, MBubble>::writes(), CustomMap<int, MAttach>::writes()};
    }

private:
    bool markKept(const CustomMap<int, MBubble>* map) const;
    // The kept marks' bubbles (by key: as the map holds them now; none for a key left empty).
    std::vector<MBubble*> keptBubbles(const CustomMap<int, MBubble>* map) const;

    Key _key{};
    // The board's maps own the bubbles: the memo only watches them.
    std::vector<engine::WeakRef<MBubble>> _marks;
    std::vector<int> _foundKeys, _webs;
    std::vector<unsigned char> _found;  // by map key
    // The marks are _foundKeys (cells readable) or _marks.
    bool _readable = false;
    bool _includeMonitored = false;
    bool _have = false;
};
