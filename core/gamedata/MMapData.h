#pragma once
// The facade through which the game reads the level being played, always in
// the player's level group and through the endless-level mapping: mode, shots,
// difficulty, target scores, the board as bubble entries, and the shooter's
// colour draw (opening queue, colour pool, anti-repeat weights). Also the map
// slices of "map_slices_info.json". Level indexes count from 0.
#include <map>
#include <string>
#include <vector>

#include "core/board/BubbleTypes.h"
#include "core/gamedata/LevelGameMode.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {
class Node;
}

// One board entry of a level, as getBubbles lists it in a value map.
struct MapBubbleEntry {
    int index = 0;
    int id = 0;
    int items[5] = {0, 0, 0, 0, 0};
    bool invalid = false;  // the fixed top row
};

class MMapData : public engine::Ref {
public:
    static MMapData* getInstance();
    static void resetForTest();

    int getLevelGroup() const;
    int getStepsNum(int level) const;
    int getLevelOfDiffculty(int level) const;
    std::vector<int> getTargetScores(int level) const;
    // The group's length, without endless mapping.
    int getMaxLevel() const;
    // Whether the level can be entered: in the catalogue, with a mode, shots
    // and a file that loads (MLevelData::isLevelPlayable).
    bool checkHaveGameLevel(int level) const;
    // From the level being played; 1, 2 or 3, else 0.
    int setLevelMode();
    int getLevelMode() const { return _currentLevelMode; }
    int getLevelMode(int level) const;

    // The level's bubble entries: eleven fixed top-row entries, then one per
    // board bubble. Resets the shooter's colour state for that level.
    engine::ValueVector getBubbles(int level);
    engine::ValueVector getGuideBubbles(int level);
    engine::ValueVector parseFlyLevel(int level);
    // The entries of getBubbles (with the same colour-state reset), unboxed
    // for the board's loader.
    std::vector<MapBubbleEntry> getBubbleEntries(int level);

    // The next shooter colour.
    BubColor randShootBubColor();
    // A colour of the pool; 0 for an empty pool.
    BubColor randLevelBubColor() const;
    // OR of n pool colours drawn without replacement (the whole pool when n
    // reaches its size); 0 for n <= 0.
    int getLevelRandomColor(int n) const;
    std::vector<BubColor> getLevelRandColorVector() const { return _levelColors; }
    bool isShootBubbleVector() const { return !_levelColors.empty(); }

    static int getGuideLevelType(int level) { return level + 10001; }
    static int getGuideItemType(int item) { return item + 20000; }

    bool getRetryClickIsLastLevel() const { return _retryClickIsLastLevel; }
    void setRetryClickIsLastLevel(bool value) { _retryClickIsLastLevel = value; }
    bool getIsCloseClick() const { return _isCloseClick; }
    void setIsCloseCLick(bool value) { _isCloseClick = value; }
    bool getIsGuideLevel() const { return _isGuideLevel; }
    void setIsGuideLevel(bool value) { _isGuideLevel = value; }
    bool getIsRowOffsetSwapped() const { return _isRowOffsetSwapped; }
    std::string getUsedLevelName() const { return _usedLevelName; }
    // Set by the Java side (the native "nativeSetBtnCloseOffset"); 150 until then.
    int getCloseButtonOffset() const { return _closeButtonOffset; }
    void setCloseButtonOffset(int offset) { _closeButtonOffset = offset; }
    // Registers the Java side's natives that write this data.
    static void registerNativeHandlers();

    // The level map's node cache: screens of "MapItemLevel", held retained.
    // Nothing for count 0 or less, nor for a file that does not load (logged).
    void cacheLevelNodes(int count);
    // The last cached node (one is made when the cache is empty), autoreleased
    // and no longer cached; none when "MapItemLevel" does not load.
    engine::Node* getLevelNodeFromeCache();
    // Takes node back: off its parent and into the cache.
    void recycleLevelNode(engine::Node* node);
    size_t getLevelNodeCacheSize() const { return _levelNodeCache.size(); }
    void reset() {}

    int getMapSlicesCount(int slice) const;
    std::string getMapSlicesPicName(int slice, int i) const;

    // Console aids: read every level of the group (resetting the colour state).
    void findIdInLevel(int);
    // Builds the board of the level with 0-based index level (it becomes the
    // level model's level) with a loader of its own, deleted afterwards; an
    // index below 1 builds every level in turn.
    void testGamePower(int level);
    std::string searchBubleID(int id);

    // Colour state, for the screens that show it and for tests.
    const std::vector<BubColor>& getOpeningColors() const { return _openingColors; }
    const std::vector<BubColor>& getDrawnColors() const { return _drawnColors; }
    const std::map<BubColor, int>& getColorWeights() const { return _colorWeights; }

private:
    MMapData();
    ~MMapData() override;
    void _readMapSlices();
    BubColor _weightedDraw(const std::vector<BubColor>& colors) const;
    std::vector<MapBubbleEntry> _readFlyLevel(int level);

    std::vector<BubColor> _levelColors;
    std::vector<BubColor> _openingColors;
    std::map<BubColor, int> _colorWeights;
    std::vector<BubColor> _drawnColors;
    int _closeButtonOffset = 150;
    bool _isRowOffsetSwapped = false;
    bool _retryClickIsLastLevel = false;
    bool _isCloseClick = false;
    bool _isGuideLevel = false;
    int _currentLevelMode = 0;
    std::vector<std::vector<std::string>> _mapSlices;
    std::string _usedLevelName = "vx";
    std::vector<engine::Node*> _levelNodeCache;  // retained
};
