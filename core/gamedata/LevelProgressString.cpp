/*
 * Reads and edits the level-progress text, whose fixed-width fields let a record be found by
 * arithmetic alone. parse turns the whole text into records and reconciles the stored count with
 * the records present, while the write functions replace one field in place through the encode
 * functions. writeRecord leaves the count digits of an existing text alone, so a caller that needs
 * a new count also calls writeCount.
 */
#include "core/gamedata/LevelProgressString.h"

#include <algorithm>
#include <cstddef>

#include "CoreFunc.h"
#include "engine/base/Log.h"

namespace {

constexpr size_t kCountWidth = 3;
constexpr size_t kRecordWidth = 4;

// Level 2 starts at 3 + 4 * 2 = 11.
size_t recordOffset(int level) {
    return kCountWidth + kRecordWidth * static_cast<size_t>(level);
}

}  // namespace

bool LevelProgressString::parse(const std::string& text, std::vector<LevelProgressRecord>& records,
                                int& count) {
    records.clear();
    count = text.size() >= kCountWidth ? CoreFunc::convert62To10(text.substr(0, kCountWidth)) : -1;
    if (count < 0) {
        engine::log(
            "level progress: text \"%.16s\" (%zu characters) has no readable level count; no progress loaded",
            text.c_str(), text.size());
        count = 0;
        return false;
    }
    // Whole records only: 13 characters leave 10 after the count, which makes 2 records, and the
    // cut-off tail is ignored.
    const int present = static_cast<int>((text.size() - kCountWidth) / kRecordWidth);
    if (present < count) {
        engine::log(
            "level progress: %d levels counted but the %zu-character text holds only %d records; the "
            "missing ones read as not yet played",
            count, text.size(), present);
    } else if (present > count) {
        // Records written past the count (a level won ahead of the progress) are kept, and counted.
        engine::log(
            "level progress: %d levels counted but the text holds %d whole records; the count follows "
            "the records",
            count, present);
        count = std::min(present, kMaxValue);
    }
    // Bounded by both: count may exceed the records held, and present may exceed kMaxValue.
    const int n = std::min(count, present);
    records.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const size_t offset = recordOffset(i);
        LevelProgressRecord record;
        record.stars = CoreFunc::convert62To10(text.substr(offset, 1));
        record.highScore = CoreFunc::convert62To10(text.substr(offset + 1, 3));
        records.push_back(record);
    }
    return true;
}

std::string LevelProgressString::encodeCount(int count) {
    return CoreFunc::convert10To62(std::clamp(count, 0, kMaxValue), 3);
}

std::string LevelProgressString::encodeRecord(int stars, int highScore) {
    if (highScore > kMaxValue) {
        engine::log("level progress: high score %d is past the largest storable %d; stored as %d", highScore,
                    kMaxValue, kMaxValue);
        highScore = kMaxValue;
    }
    return CoreFunc::convert10To62(std::clamp(stars, 0, kMaxStars), 1) +
           CoreFunc::convert10To62(highScore, 3);
}

void LevelProgressString::writeCount(std::string& text, int count) {
    if (text.size() < kCountWidth) text.resize(kCountWidth, '0');
    text.replace(0, kCountWidth, encodeCount(count));
}

void LevelProgressString::writeRecord(std::string& text, int level, int stars, int highScore) {
    if (!isStorableLevel(level)) return;
    const size_t offset = recordOffset(level);
    if (text.size() < offset) {
        engine::log(
            "level progress: record %d written past the end of a %zu-character text; gap filled with empty "
            "records",
            level, text.size());
        // For level 4 and a text of 13 characters, offset is 19 and whole is 2: the text is cut to
        // 11, then two empty records bring it to 19. Without the cut, the loose tail would shift
        // the records behind it.
        const size_t whole = text.size() > kCountWidth ? (text.size() - kCountWidth) / kRecordWidth : 0;
        text.resize(kCountWidth + whole * kRecordWidth, '0');
        while (text.size() < offset) text += "0000";
    }
    // When offset equals the text's size this appends; a partial record there is overwritten.
    text.replace(offset, kRecordWidth, encodeRecord(stars, highScore));
}
