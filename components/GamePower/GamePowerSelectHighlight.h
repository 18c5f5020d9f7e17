#pragma once
// Marks board cells for a booster's prompt: the in-level layer holds two, style
// 0 (cells the booster would hit) under the bubbles and style 1 (cells out of
// its reach) above them. Markers are made on demand and reused for the life
// of the layer.
#include <vector>

#include "engine/2d/Node.h"

class QCoreLayer;

class GamePowerSelectHighlight : public engine::Node {
public:
    static GamePowerSelectHighlight* create() {
        auto* node = new GamePowerSelectHighlight();
        return engine::finishCreate(node, node->init());
    }
    // The timeline ("%d" of the style) that new markers play.
    void setStyle(int style) { _style = style; }
    int getStyle() const { return _style; }
    // One marker per distinct cell; markers already shown stay (callers clean first).
    void highlightSet(const std::vector<engine::Vec2>& cells);
    // Hides every marker and frees all of them.
    void highlightClean();

    // Markers made so far, shown or not.
    size_t getMarkerCount() const { return _markers.size(); }
    // The marker of a shown cell, in the order they were placed.
    const std::vector<int>& getUsedMarkers() const { return _used; }
    QCoreLayer* getMarker(int index) const;

private:
    // The marker for a cell not yet marked; none when the UI file is missing.
    QCoreLayer* takeMarker();

    std::vector<QCoreLayer*> _markers;  // children of this node
    std::vector<int> _free;
    std::vector<int> _used;
    std::vector<long long> _usedKeys;
    int _style = 0;
};
