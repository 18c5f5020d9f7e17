#pragma once
// One piece of the level map: a stretch of route (the UI file "Map_route_%d",
// kind + 1) with a run of level buttons and a number over each. The buttons are
// borrowed from the shared level-button cache while the piece is in view and
// given back when it leaves; the number labels stay with the piece.
#include <map>
#include <vector>

#include "components/HomeUI/Map/CustomTableViewCell.h"

class QCoreLayer;
namespace engine {
class Label;
}

class MapItemCell : public CustomTableViewCell {
public:
    static constexpr const char* kFileFormat = "Map_route_%d";
    static constexpr const char* kNumberFont = "fnt_miaobian-export.fnt";

    // None when the piece's UI file does not load.
    static MapItemCell* create(int kind);
    ~MapItemCell() override;
    virtual bool initWithIdx(int kind);

    void setStartLevelNum(int start) { _startLevel = start; }
    int getStartLevelNum() const { return _startLevel; }
    int getLevelNum() const { return static_cast<int>(_placeholders.size()); }
    // Borrows the buttons when needed and shows every level's number, state and stars.
    void refreshUi() override;
    // Gives the level buttons back to the cache; the map calls it before the piece is recycled.
    void recycleLevelNode();
    // The level (index) whose button holds the world point, or -1.
    int handleTableViewCellTouch(const engine::Vec2& worldPoint) const;
    // Placeholder i's position inside "levelNode"; (0, 0) for an index the piece lacks.
    engine::Vec2 getLevelNodePos(int i) const;
    // None when the piece holds no buttons.
    QCoreLayer* getMapItemLevel(int i) const;
    engine::Label* getNumberLabel(int i) const;
    static void refreshLevelAnim(QCoreLayer* button, int level);
    static void refreshStarFrame(QCoreLayer* button, int level);

protected:
    MapItemCell() = default;

private:
    void setupLevelNode();

    QCoreLayer* _layer = nullptr;        // a child
    engine::Node* _levelNode = nullptr;  // inside _layer
    engine::Node* _labelNode = nullptr;  // inside _layer
    // Lowest level first (the reverse of the UI file's order); retained.
    std::vector<engine::Node*> _placeholders;
    std::vector<engine::Label*> _labels;  // children of _labelNode
    std::vector<QCoreLayer*> _buttons;    // children of _levelNode while set up
    int _startLevel = 0;
    bool _isSetup = false;
};
