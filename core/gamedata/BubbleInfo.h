#pragma once
// The level at which a bubble template, or a group of templates, is first met,
// from "bubble_info.cfg". Read once.
#include <climits>
#include <map>
#include <memory>

class BubbleInfo {
public:
    static BubbleInfo* getInstance();
    static void resetForTest();

    // INT_MAX for a template in no row.
    int getFirstAppearInLevel(int id) const;
    // -1 for a template in no row.
    int getGroupId(int id) const;
    // -1 for a group in no row.
    int getGroupFirstAppearInLevel(int group) const;

    // A row covering more template ids than this is refused.
    static constexpr int kMaxRangeSpan = 100000;

private:
    BubbleInfo();

    std::map<int, int> _firstAppearLevels;
    std::map<int, int> _templateGroups;
    std::map<int, int> _groupFirstAppearLevels;
};
