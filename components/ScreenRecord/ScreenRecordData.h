#pragma once
// The play record of one level as a value: its header, the install channel, every
// draw of the game's randomness by list, and its steps; written as one line of
// printable text and read back from it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "components/ScreenRecord/StepData.h"

// The lists of a record, in the order the text holds them.
enum RecordDraw : int {
    // One section of the text each, holding only the draws the section is for.
    RecordDraw_MeteorCell = 0,  // meteor target cells
    RecordDraw_NormalColor,     // random colours
    RecordDraw_Direction,       // arrow bubbles' turns
    RecordDraw_ArrowRandom,     // initial directions of spitting and arrow bubbles
    RecordDraw_SpitBubble,
    RecordDraw_BatCell,    // bat landing cells
    RecordDraw_BuddyCell,  // buddy landing cells
    RecordDraw_RocketCell,
    RecordDraw_ColorBubble,
    RecordDraw_Earthquake,
    RecordDraw_MoreStep,      // out-of-moves offer choices
    RecordDraw_PainterColor,  // painter colours
    RecordDraw_PushBubble,    // colour indexes pushed into the shooter
    RecordDraw_SectionCount,
    // Board draws a replay needs that no section is for. The text carries them
    // after the first step's lists, where a reader of the sections and steps
    // alone does not look (see ScreenRecordData::toText).
    RecordDraw_LevelSeed = RecordDraw_SectionCount,  // the seed of a level's own generators
    RecordDraw_ThrowTarget,                          // the cell index a taichi generator throws at
    RecordDraw_PlasterSide,                          // a plaster's spread: 0 left, 1 right
    RecordDraw_RandomKind,                           // a random-kind bubble's entry (0..6)
    RecordDraw_DropSpread,                           // a timed drop's spread, 62ths of 0.1 s
    RecordDraw_ListCount,
    // Single values of the header: the last one given counts.
    RecordDraw_ExtraBubbles = RecordDraw_ListCount,  // the extra-bubble effect's count
    RecordDraw_LevelStartBooster,                    // the level-start booster's SkillType + 1, 0 none
    RecordDraw_Count,
};

// The luck entry of a level's record: lucky values x 100, rounded.
struct RecordLuckMsg {
    int levelLucky = 0;
    int globalLucky = 0;
    int userGroup = 0;
    int continuousSuccess = 0;
    int additionalSteps = 0;
};

struct ScreenRecordData {
    int levelType = 0;
    int level = 0;  // the level model's, from 0
    int endType = 0;
    bool aimLine = false;
    bool swapBubble = false;
    int extraBubbles = 0;
    int levelStartBooster = 0;
    RecordLuckMsg luck;
    std::string channel;
    std::string subChannel;
    std::array<std::vector<int>, RecordDraw_ListCount> draws;
    std::vector<StepData> steps;

    // The element width of a list in the text.
    static int drawWidth(RecordDraw list);

    // The record text; writes every step but the last (the one opened after the
    // final shot). Values past a field's width are written as its widest value.
    // Clamps what it writes back into the record (switch counts, extra bubbles,
    // the level-start booster). The first step written carries the lists past
    // the sections: after its last list, "~", then each list's elements and "*".
    // A record without a step to write has no place for them and leaves them out.
    std::string toText();
    // Reads text into this record, which is emptied first; false with the reason
    // in error when it does not read (what was read before the fault stays).
    // Reads in time and memory bounded by the text's length. A record whose first
    // step has nothing past its lists was written before the lists past the
    // sections were: its seed is the first rocket cell, its random kinds and drop
    // spreads the colour-bubble and earthquake sections.
    bool parse(std::string_view text, std::string* error = nullptr);

    static constexpr size_t kHeaderSize = 16;

private:
    // The lists past the sections, from what follows the first step's lists.
    bool readExtraLists(std::string_view text, std::string* error);
    // The lists of a record written before there were lists past the sections.
    void readEarlierLayout();
};
