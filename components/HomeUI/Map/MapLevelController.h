#pragma once
// The level map's controller: the player's level group (drawn once at first
// launch) and the level-start flag.
#include <memory>

class MapLevelController {
public:
    static MapLevelController* getInstance();
    static void resetForTest();

    int getGameLevelType() const { return _gameLevelType; }
    void setGameLevelType(int type) { _gameLevelType = type; }
    bool getIsLevelStart() const { return _isLevelStart; }
    void setIsLevelStart(bool start) { _isLevelStart = start; }

private:
    int _gameLevelType = 0;
    bool _isLevelStart = false;
};
