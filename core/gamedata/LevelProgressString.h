#pragma once
// The level-progress text kept under "levelData3": 3 base-62 digits of the
// number of level records N, then for each level index i one stars digit and
// 3 high-score digits (length 3 + 4N, no separators).
#include <string>
#include <vector>

struct LevelProgressRecord {
    int stars = 0;
    int highScore = 0;
};

class LevelProgressString {
public:
    // Largest value of a 3-digit field, and of the stars digit.
    static constexpr int kMaxValue = 238327;
    static constexpr int kMaxStars = 61;

    // The records of text, and its level count. False, logged, when the text has
    // no readable count (count 0). A count past the records the text holds stays
    // (logged): the records missing at the end are levels not yet played. Whole
    // records past the count are read and raise it (logged). A field with a digit
    // outside the alphabet reads -1.
    static bool parse(const std::string& text, std::vector<LevelProgressRecord>& records, int& count);
    // The 3 count digits, the count limited to the format.
    static std::string encodeCount(int count);
    // The 4 characters of one record; stars and score limited to their fields so
    // a large value never shifts the records behind it (a clamped score is logged).
    static std::string encodeRecord(int stars, int highScore);
    // Replaces (or first writes) the count of a text.
    static void writeCount(std::string& text, int count);
    // Whether the count field can reach the record of level: 0 up to kMaxValue - 1.
    static bool isStorableLevel(int level) { return level >= 0 && level < kMaxValue; }
    // Writes the record of level into text, appending it at the end or filling a
    // gap before it with empty records (a cut-off record at the end is dropped).
    // Nothing for a level that is not storable.
    static void writeRecord(std::string& text, int level, int stars, int highScore);
};
