#include "core/board/AnchorWalkMemo.h"

#include <algorithm>

#include "core/board/MBubble.h"

AnchorWalkMemo::AnchorWalkMemo() = default;
AnchorWalkMemo::~AnchorWalkMemo() = default;

void AnchorWalkMemo::keep(bool includeMonitored, const std::vector<MBubble*>& marked) {
    _have = true;
    _includeMonitored = includeMonitored;
    _key = now();
    // Walks of one board mostly mark the same bubbles in the same order: a
    // reference already watching its bubble is kept as it is.
    _marks.resize(marked.size());
    for (size_t i = 0; i < marked.size(); ++i)
        if (_marks[i].get() != marked[i]) _marks[i] = marked[i];
}

bool AnchorWalkMemo::replay(bool includeMonitored) const {
    if (!matches(includeMonitored)) return false;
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
}
