#pragma once
// The level catalogue: reads "level.lvbi" once, arranges its levels into the
// numbered level groups of "levels_group.cfg" and loads each level file on
// first use. A level is addressed by (group id, level index from 0); its
// position in the catalogue is its named id. Rebuilt by reloadData after a
// level update replaced files.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/board/BubbleTypes.h"

namespace ProtoLevels {
class Level;
}

// What the catalogue says about one level.
struct LevelBriefInfo {
    int mode = 0;  // LevelGameMode
    int difficulty = 0;
    int stepNum = 0;
};

// One board bubble of a level file, field for field.
struct MLevelBubInfo {
    int index = 0;
    int reserved2 = 0;
    int reserved3 = 0;
    int id = 0;
    int item0 = 0;
    int item1 = 0;
    int item2 = 0;
    int item3 = 0;
    int item4 = 0;
    int itemMask = 0;
};

class MLevelData {
public:
    static MLevelData* getInstance();
    // Drops the catalogue; the next getInstance reads the files again.
    static void resetForTest();
    ~MLevelData();

    void init();
    void reloadData();

    // -1 for an index outside the group or a position without a level.
    int getLevelNamedId(int group, int index) const;
    int getLevelNamedId(const std::string& name) const;
    bool isLevelExist(int group, int index) const;
    int getLevelCount(int group) const;
    // Number of levels in the catalogue.
    int getCatalogueSize() const { return static_cast<int>(_levelNames.size()); }
    // Empty outside the catalogue.
    std::string getLevelName(int namedId) const;

    const LevelBriefInfo* getBriefInfo(int namedId) const;
    const LevelBriefInfo* getBriefInfo(int group, int index) const;
    const LevelBriefInfo* getBriefInfo(const std::string& name) const;
    // 0 when the level does not exist.
    int getLevelMode(int group, int index) const;
    int getLevelDifficulty(int group, int index) const;
    int getLevelStepNum(int group, int index) const;

    // Loaded on first use and kept; none outside the catalogue, and none when the
    // name is no plain file name ("/" or "\\" in it) or the file is missing,
    // damaged, has no bubble on the board or a value outside what the game plays
    // (checkLevelValues). Bubbles off the board, and those whose cell a later
    // bubble fills again, are dropped (logged).
    const ProtoLevels::Level* getLevel(int namedId);
    const ProtoLevels::Level* getLevel(int group, int index);
    // Whether the level can be entered: it is in the catalogue with a mode of 1
    // to 3, 1 to kMaxLevelSteps shots and a difficulty of 0 to
    // kMaxLevelDifficulty, and its file loads with a bubble on the board and
    // every value in range (checkLevelValues). When not, says why in the log
    // (once per level).
    bool isLevelPlayable(int group, int index);

    std::vector<MLevelBubInfo> getBubbleList(int group, int index);
    std::vector<int> getTargetScore(int group, int index);
    std::vector<int> getShootBubbleList(int group, int index);
    // OR of the colours of the level's pool templates.
    int getShootBubbleColors(int group, int index);
    // Appends the colour of each pool template, in order, repeats kept.
    void getShootBubbleColors(int group, int index, std::vector<BubColor>& out);

    // Level numbers of a group cell above this are refused (they would size
    // the group past any real map).
    static constexpr int kMaxLevelNumber = 100000;
    // Most shots a level may give; more is a damaged catalogue (the level-end
    // bonus multiplies them).
    static constexpr int kMaxLevelSteps = 999;
    // Difficulties: 0 normal, 1 hard, 2 the third level-start popup.
    static constexpr int kMaxLevelDifficulty = 2;

private:
    MLevelData() = default;
    const std::vector<int>* _group(int group) const;
    void _readCatalogue();
    void _buildGroups();
    // Expands one "prefix,list" cell of a group into the positions map.
    void _parseRangeContent(int group, const std::string& cell, std::map<int, int>& positions,
                            int& length) const;

    std::vector<std::string> _levelNames;
    std::map<std::string, int> _levelNameIds;
    std::map<int, std::unique_ptr<LevelBriefInfo>> _briefInfos;
    std::map<int, std::unique_ptr<ProtoLevels::Level>> _levelCache;
    std::map<int, std::vector<int>> _groupLevels;
    // Named ids whose refusal was logged already.
    std::set<int> _refusalsLogged;
};
