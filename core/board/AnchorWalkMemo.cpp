#include "core/board/AnchorWalkMemo.h"

#include <algorithm>

#include "core/board/MBubble.h"

AnchorWalkMemo::AnchorWalkMemo() = default;
AnchorWalkMemo::~AnchorWalkMemo() = default;

void AnchorWalkMemo::keep(bool includeMonitored, const std::vector<MBubble*>& marked) {
    _have = true;
    _includeMonitored = includeMonitored;
    _key = now();
    _marks.assign(marked.begin(), marked.end());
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
