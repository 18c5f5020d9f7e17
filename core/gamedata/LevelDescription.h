#pragma once
// The readable form of a level file, used by the level builder, the level
// dump and the headless runner. A description is a JSON object:
//
//   {"mode": 1, "difficulty": 0, "steps": 30,         catalogue fields
//    "targetScores": [1000, 2000, 3000],
//    "shootBubbles": [0, 1], "shootColors": [0, 1, 2],  template ids
//    "legend": {"I": {"id": 103}, "C": {"id": 1, "item0": 1}},
//    "board": [" B B R R Y Y G G B B",                  row 0: 10 cells
//              "B B R . Y Y G G B B R"],                 row 1: 11 cells
//    "bubbles": [{"index": 40, "id": 232}]}              after the board
//
// A board token is "." for an empty cell, a legend key, or a template id in
// decimal. Built in: B R Y G P U O L for the plain colours (ids 0..7), "?"
// for a colourless plain bubble (8), and b r y g p u o l for the buddies
// (10..17). An item key present in a legend entry or bubble sets its bit of
// itemMask. Board cells are written in cell order, then the "bubbles" list.
#include <string>

namespace ProtoLevels {
class Level;
}
struct LevelBriefInfo;

class LevelDescription {
public:
    // False, with error saying where, when the text is no valid description.
    // brief (optional) receives mode, difficulty and steps.
    static bool parse(const std::string& text, ProtoLevels::Level& level, LevelBriefInfo* brief,
                      std::string& error);
    // The description of a level: a board drawing when the bubbles can be
    // drawn as one (cell order, no reserved fields), else a bubble list.
    static std::string write(const ProtoLevels::Level& level, const LevelBriefInfo* brief);
    // Just the board drawing, one line per row, with the legend it used.
    static std::string drawBoard(const ProtoLevels::Level& level);
};
