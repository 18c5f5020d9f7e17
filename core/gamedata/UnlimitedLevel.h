#pragma once
// Endless levels: maps every level index at or past the end of the player's
// group to one of the group's earlier levels, drawn the first time and kept
// in "file_inlimitedLevel.dat", so an endless level always replays the same
// board. Indexes inside the group pass through.
#include <unordered_map>
#include <vector>

#include "UnlimitedLevel.pb.h"
#include "core/board/BubbleTypes.h"
#include "core/gamedata/MLevelData.h"
#include "engine/base/Ref.h"

class UnlimitedLevel : public engine::Ref {
public:
    static UnlimitedLevel* getInstance();
    static void resetForTest();

    bool init();

    int getLevelStepNum(int group, int level);
    int getLevelDifficulty(int group, int level);
    int getLevelMode(int group, int level);
    bool isLevelExist(int group, int level);
    bool isLevelPlayable(int group, int level);
    std::vector<int> getTargetScore(int group, int level);
    std::vector<MLevelBubInfo> getBubbleList(int group, int level);
    std::vector<int> getShootBubbleList(int group, int level);
    int getShootBubbleColors(int group, int level);
    void getShootBubbleColors(int group, int level, std::vector<BubColor>& out);
    // Not mapped.
    int getLevelCount(int group);

    // The level index played for level. In an empty group the index passes
    // through and nothing is stored.
    int transLevel(int level);
    void saveData(int level, int mapLevel);

    static const char* const _dataFileName;

private:
    UnlimitedLevel() = default;

    std::unordered_map<int, int> _levelMap;
    ProtoCommon::UnlimitedLevelMsg _message;
};
