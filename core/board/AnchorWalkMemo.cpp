/*
 * Stores the result of one anchor walk in one of two forms, with _readable telling which: map keys
 * when no cell is covered and every key is in range, otherwise weak references. The write counts
 * are stored beside the marks, and replay selects the same bubbles only while those counts stand.
 * replayAfterWrites skips that comparison, relying on its caller's judgement of the writes.
 */
#include "core/board/AnchorWalkMemo.h"

#include <algorithm>

#include "core/board/MBubble.h"

AnchorWalkMemo::AnchorWalkMemo() = default;
AnchorWalkMemo::~AnchorWalkMemo() = default;

void AnchorWalkMemo::keep(bool includeMonitored, const std::vector<MBubble*>& marked) {
    _have = true;
    _readable = false;
    _includeMonitored = includeMonitored;
    _key = now();
    // Walks of one board mostly mark the same bubbles in the same order: a
    // reference already watching its bubble is kept as it is.
    _marks.resize(marked.size());
    for (size_t i = 0; i < marked.size(); ++i)
        if (_marks[i].get() != marked[i]) _marks[i] = marked[i];
}

void AnchorWalkMemo::keepWalk(bool includeMonitored, const std::vector<MBubble*>& marked,
                              const std::vector<int>& found, const std::vector<int>& webs, bool covered) {
    // Clears just the flags the last walk set. This has to come before _foundKeys is emptied, as
    // that list is what tells which flags are set.
    for (const int k : _foundKeys) _found[static_cast<size_t>(k)] = 0;
    _foundKeys.clear();
    constexpr int kMostKeys = 1 << 15;
    bool readable = !covered;
    // A single key outside 0 to 32767 sends the whole walk to the reference form; this also bounds
    // the growth of _found.
    for (const int k : found) readable = readable && k >= 0 && k < kMostKeys;
    if (!readable) {
        keep(includeMonitored, marked);
        return;
    }
    _have = true;
    _readable = true;
    _includeMonitored = includeMonitored;
    _key = now();
    _marks.clear();
    _webs.assign(webs.begin(), webs.end());
    _foundKeys.assign(found.begin(), found.end());
    for (const int k : found) {
        // Grows on demand and does not shrink: key 40 with 10 entries makes it 41 long, the new
        // ones 0.
        if (static_cast<size_t>(k) >= _found.size()) _found.resize(static_cast<size_t>(k) + 1, 0);
        _found[static_cast<size_t>(k)] = 1;
    }
}

bool AnchorWalkMemo::replay(bool includeMonitored, const CustomMap<int, MBubble>* map) const {
    return matches(includeMonitored) && markKept(map);
}

bool AnchorWalkMemo::replayAfterWrites(const CustomMap<int, MBubble>& map) {
    if (!_have || !markKept(&map)) return false;
    // Without the new key, the next matches() would fail on the very writes just judged harmless.
    _key = now();
    return true;
}

bool AnchorWalkMemo::markKept(const CustomMap<int, MBubble>* map) const {
    if (_readable) {
        // The cells cannot have lost their bubbles without a write; checked anyway.
        if (!map) return false;
        const auto at = map->reader();
        // All cells are tested before the first is selected, so a false answer leaves no bubble
        // half marked.
        for (const int k : _foundKeys)
            if (!at(k)) return false;
        for (const int k : _foundKeys) at(k)->setSelected(true);
        return true;
    }
    // A bubble can only go with a map write, which ends the match; checked anyway.
    for (const auto& mark : _marks) {
        if (!mark) return false;
    }
    for (const auto& mark : _marks) mark->setSelected(true);
    return true;
}

std::vector<MBubble*> AnchorWalkMemo::keptBubbles(const CustomMap<int, MBubble>* map) const {
    std::vector<MBubble*> kept;
    if (_readable) {
        if (map)
            for (const int k : _foundKeys) kept.push_back(map->at(k));
        return kept;
    }
    kept.reserve(_marks.size());
    for (const auto& mark : _marks) kept.push_back(mark.get());
    return kept;
}

bool AnchorWalkMemo::sameMarks(std::vector<MBubble*> marked, const CustomMap<int, MBubble>* map) const {
    std::vector<MBubble*> kept = keptBubbles(map);
    for (auto* list : {&kept, &marked}) {
        // Order and repeats do not count: a, b, a equals b, a. Both lists are local copies, so
        // sorting them disturbs nothing.
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return kept == marked;
}

void AnchorWalkMemo::forget() {
    _have = false;
    _readable = false;
    _marks.clear();
    // The flags are cleared through the keys, so this comes before the keys are dropped.
    for (const int k : _foundKeys) _found[static_cast<size_t>(k)] = 0;
    _foundKeys.clear();
    _webs.clear();
}
