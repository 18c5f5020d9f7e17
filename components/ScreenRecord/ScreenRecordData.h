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
    RecordDraw_ListCount,
    // Single values of the header: the last one given counts.
    RecordDraw_ExtraBubbles = RecordDraw_ListCount,  // the extra-bubble effect's count
    RecordDraw_LevelStartBooster,                    // the level-start booster's SkillType + 1, 0 none
    RecordDraw_Count,
};

// Lists the record's format keeps that no draw of their own name fills
// carry these board draws.
constexpr RecordDraw RecordDraw_PlasterSide = RecordDraw_SpitBubble;  // a plaster's spread: 0 left, 1 right
constexpr RecordDraw RecordDraw_RandomKind = RecordDraw_ColorBubble;  // a random-kind bubble's entry (0..6)
constexpr RecordDraw RecordDraw_DropSpread = RecordDraw_Earthquake;   // a timed drop's spread, 62ths of 0.1 s
constexpr RecordDraw RecordDraw_LevelSeed = RecordDraw_RocketCell;    // the seed of a level's own generators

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
    // the level-start booster).
    std::string toText();
    // Reads text into this record, which is emptied first; false with the reason
    // in error when it does not read (what was read before the fault stays).
    bool parse(std::string_view text, std::string* error = nullptr);

    static constexpr size_t kHeaderSize = 16;
};
