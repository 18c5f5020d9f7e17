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

void AnchorWalkMemo::keepCells(const std::vector<int>& found, const std::vector<int>& webs, bool readable) {
    for (const int k : _foundKeys) _found[static_cast<size_t>(k)] = 0;
    _foundKeys.clear();
    _webs.assign(webs.begin(), webs.end());
    _readable = readable;
    if (!readable) return;
    constexpr int kMostKeys = 1 << 15;
    for (const int k : found) {
        if (k < 0 || k >= kMostKeys) {
            _readable = false;
            continue;
        }
        if (static_cast<size_t>(k) >= _found.size()) _found.resize(static_cast<size_t>(k) + 1, 0);
        _found[static_cast<size_t>(k)] = 1;
        _foundKeys.push_back(k);
    }
}

bool AnchorWalkMemo::replay(bool includeMonitored) const {
    return matches(includeMonitored) && markKept();
}

bool AnchorWalkMemo::replayAfterWrites() {
    if (!_have || !markKept()) return false;
    _key = now();
    return true;
}

bool AnchorWalkMemo::markKept() const {
    // A bubble can only go with a map write, which ends the match; checked anyway.
    for (const auto& mark : _marks) {
        if (!mark) return false;
    }
    for (const auto& mark : _marks) mark->setSelected(true);
    return true;
}

bool AnchorWalkMemo::sameMarks(std::vector<MBubble*> marked) const {
    std::vector<MBubble*> kept;
    kept.reserve(_marks.size());
    for (const auto& mark : _marks) kept.push_back(mark.get());
    for (auto* list : {&kept, &marked}) {
        std::sort(list->begin(), list->end());
        list->erase(std::unique(list->begin(), list->end()), list->end());
    }
    return kept == marked;
}

void AnchorWalkMemo::forget() {
    _have = false;
    _marks.clear();
    keepCells({}, {}, false);
}
