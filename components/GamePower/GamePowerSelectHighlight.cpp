/*
 * Places reusable marker layers on board cells. Markers are named by their index in _markers, and
 * that index moves from _free to _used when highlightSet() needs one. highlightClean() hides them
 * and makes the indices free again, so the pool grows only when a prompt needs more markers than
 * exist.
 */
#include "components/GamePower/GamePowerSelectHighlight.h"

#include <algorithm>
#include <string>

#include "ccb/QCoreLayer.h"
#include "core/board/MMap.h"

namespace {

long long cellKey(const engine::Vec2& cell) {
    // Cell (3, 2) becomes 20003; keys stay distinct while x is a whole number from 0 to 9999.
    return static_cast<long long>(cell.y * 10000.f + cell.x);
}

}  // namespace

QCoreLayer* GamePowerSelectHighlight::getMarker(int index) const {
    return index >= 0 && index < static_cast<int>(_markers.size()) ? _markers[index] : nullptr;
}

QCoreLayer* GamePowerSelectHighlight::takeMarker() {
    if (_free.empty()) {
        QCoreLayer* marker = QCoreLayer::Layer("prop_selection");
        if (!marker) return nullptr;
        marker->playAnim(std::to_string(_style));
        addChild(marker);
        _markers.push_back(marker);
        _free.push_back(static_cast<int>(_markers.size()) - 1);
    }
    const int index = _free.front();
    _free.erase(_free.begin());
    _used.push_back(index);
    return _markers[index];
}

void GamePowerSelectHighlight::highlightSet(const std::vector<engine::Vec2>& cells) {
    for (const engine::Vec2& cell : cells) {
        const long long key = cellKey(cell);
        if (std::find(_usedKeys.begin(), _usedKeys.end(), key) != _usedKeys.end()) continue;
        QCoreLayer* marker = takeMarker();
        // A missing screen file would fail for the remaining cells as well, so the loop ends.
        if (!marker) return;
        _usedKeys.push_back(key);
        marker->setVisible(true);
        marker->setPosition(MMap::grid2Location(cell));
    }
}

void GamePowerSelectHighlight::highlightClean() {
    _used.clear();
    _usedKeys.clear();
    _free.clear();
    for (size_t i = 0; i < _markers.size(); ++i) {
        _free.push_back(static_cast<int>(i));
        _markers[i]->setVisible(false);
    }
}
