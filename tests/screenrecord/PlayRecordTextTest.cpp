// The play record as text: a scripted level written exactly, parse and write
// round trips, field widths clamped, and damaged records refused.
#include <gtest/gtest.h>

#include <fstream>

#include "components/ScreenRecord/ScreenRecordData.h"
#include "engine/base/Clock.h"

namespace {

// The expected texts are base-62 numbers of fixed width with the digits 0-9, A-Z, a-z, so 'K' is
// 20, 'z' is 61 and "4K" is 4*62+20 = 268. A '*' ends a list inside a step, a '@' ends a section
// or a step. Changing a width or the order of fields moves the offsets these tests cut at.
class PlayRecordTextTest : public ::testing::Test {
protected:
    // Step times are read off this clock, so a fresh one keeps the written milliseconds the same
    // whichever test ran before.
    void SetUp() override { engine::Clock::resetForTest(); }
    static void advance(double seconds) { engine::Clock::getInstance().advanceEngineTime(seconds); }

    // Level 5 (model level 4) won after one shot: 70 swaps, a touch, a move 20
    // points below the shooter's centre, the release; then the opened step.
    static ScreenRecordData scriptedLevel() {
        ScreenRecordData record;
        record.levelType = 1;
        record.level = 4;
        record.endType = 2;
        // The header has these in another order: 3 first, then 123 as "1z", 268 as "4K", 4 as "04"
        // and 2.
        record.luck = RecordLuckMsg{123, 268, 3, 4, 2};
        record.channel = "goo@gle";
        record.draws[RecordDraw_NormalColor] = {4, 8};
        record.draws[RecordDraw_ArrowRandom] = {1};
        record.draws[RecordDraw_BatCell] = {70};
        record.draws[RecordDraw_MoreStep] = {13};
        record.draws[RecordDraw_PushBubble] = {2, 3};
        // Created at clock zero, so the advances below are written as 250, 500, 600 and 700 ms:
        // "042", "084", "09g" and "0BI".
        StepData step = StepData::create();
        advance(0.25);
        step.addSwitchStepData();
        step.setSwitchNum(70);
        advance(0.25);
        step.addTouchBeganStepData(engine::Vec2(100.f, 200.f));
        advance(0.1);
        // Positions are written in thousandths, four digits a coordinate: x 120 becomes "0VDU"
        // (120000) and the negative y becomes "0000".
        step.addTouchMoveStepData(engine::Vec2(120.f, -20.f));
        advance(0.1);
        step.addTouchEndStepData(engine::Vec2(120.f, 250.f));
        step.setShootGrid(engine::Vec2(5.f, 12.f));
        step.setShootPoint(engine::Vec2(1.0625f, 30.5f));  // 1062.5 thousandths: the half goes up
        step.setShootBubbleArray(0, 2);
        record.steps.push_back(step);
        // Writing leaves out the last step as the one still open, so without this extra step the
        // shot itself would be missing from the text.
        record.steps.push_back(StepData::create());
        return record;
    }
};

TEST_F(PlayRecordTextTest, AScriptedLevelIsWrittenExactly) {
    ScreenRecordData record = scriptedLevel();
    // The first fifteen characters have fixed places: swap count 'z', three bubble places "2yy",
    // column '5', row "0C" (12), then the shoot point as "00H9" (1063) and "07vw" (30500). The
    // lists follow: the swap's time, four empty ones, then time and position in turn for the
    // touch's begin, move and end.
    const std::string step = "z2yy50C00H907vw042*****084*0Q0u0q1o*09g*0VDU0000*0BI*0VDU132G*";
    EXPECT_EQ(record.toText(), "1042000031z4K042goo#gle@@@0408@@1@@18@@@@@D@@23@" + step + "~*****@")
        << "header, channels with '#' for '@', thirteen lists, one step (the opened one is not written) "
           "carrying the five further lists, empty";
    EXPECT_EQ(record.steps[0].getSwitchNum(), 61) << "the clamped swap count is kept";
}

TEST_F(PlayRecordTextTest, ParseThenWriteGivesTheSameText) {
    ScreenRecordData written = scriptedLevel();
    const std::string text = written.toText();
    ScreenRecordData read;
    ASSERT_TRUE(read.parse(text));
    EXPECT_EQ(read.level, 4);
    EXPECT_EQ(read.endType, 2);
    EXPECT_EQ(read.luck.globalLucky, 268);
    // The '#' is not turned back into '@' on reading; a bare '@' would end the section early.
    EXPECT_EQ(read.channel, "goo#gle");
    EXPECT_EQ(read.draws[RecordDraw_PushBubble], (std::vector<int>{2, 3}));
    ASSERT_EQ(read.steps.size(), 1u);
    const StepData& step = read.steps[0];
    EXPECT_EQ(step.getShootGrid(), engine::Vec2(5.f, 12.f));
    // 1.0625 was rounded to 1063 thousandths when written, so the value read differs from the
    // scripted one.
    EXPECT_FLOAT_EQ(step.getShootPoint().x, 1.063f);
    EXPECT_EQ(step.getTouchMovePos()[0].y, 0.f) << "below the centre reads back as 0";
    EXPECT_EQ(step.getTouchBeganStepSec(), (std::vector<int64_t>{500}));
    // Every step is written now (the parsed list has no opened step of its own).
    read.steps.push_back(StepData());
    EXPECT_EQ(read.toText(), text);
}

TEST_F(PlayRecordTextTest, StepFieldsReadAsThePartsSay) {
    StepData empty;
    const std::string text = empty.toString();
    // A 'y' (60) stands for a place without a bubble, which is why the three read back as a count
    // of 0.
    EXPECT_EQ(text.substr(1, 3), "yyy") << "no shooter bubble entries";
    std::optional<StepData> back = StepData::createForData(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getShootBubbleCount(), 0u);
    // A large id is brought down to fit one digit, 10003 to 12, while a small one such as 7 stays
    // as it is.
    EXPECT_EQ(StepData::getPackIdForBubbleId(10003), 12);
    EXPECT_EQ(StepData::getPackIdForBubbleId(7), 7);
    EXPECT_EQ(StepData::getBubbleIdForPackId(14), 4);
    EXPECT_TRUE(StepData::isPackIdForBubbleId(13));
    EXPECT_FALSE(StepData::isPackIdForBubbleId(14));
    StepData shot;
    shot.setSwitchNum(2);
    shot.setShootBubbleArray(0, 5);
    shot.setShootGrid(engine::Vec2(3.7f, 9.2f));
    const json11::Json value = shot.toValue();
    EXPECT_EQ(value["SwitchNum"].int_value(), 2);
    // One bubble was set, and the places without one are left out of the array.
    EXPECT_EQ(value["ShootBubbleId"].array_items().size(), 1u);
    // The key ShootPoint carries the shoot grid here, with the fractions cut off: 3.7 gives 3 and
    // 9.2 gives 9.
    EXPECT_EQ(value["ShootPoint"][0].int_value(), 3);
    EXPECT_EQ(value["ShootPoint"][1].int_value(), 9);
}

TEST_F(PlayRecordTextTest, FieldsPastTheirWidthAreWrittenAsTheirWidestValue) {
    ScreenRecordData record;
    record.level = 5000;                        // width 2 holds 3843
    record.extraBubbles = 90;                   // clamped to 61 and kept
    record.levelStartBooster = 70;              // clamped to 61 and kept
    record.luck.levelLucky = -4;                // negatives are zeros
    record.draws[RecordDraw_BatCell] = {9000};  // width 2
    StepData step = StepData::create();
    advance(300.0);  // 300,000 ms: past the 238,327 a step time holds
    step.addTouchBeganStepData(engine::Vec2(1.f, 1.f));
    // 4000 is cut to 3843, the most two digits hold. That is still above the 500 a reader accepts,
    // so this one field makes the whole text unreadable.
    step.setShootGrid(engine::Vec2(3.f, 4000.f));  // a row past width 2
    record.steps.push_back(step);
    record.steps.push_back(StepData());
    const std::string text = record.toText();
    // Header offsets: the level at 1, the two values clamped to 61 at 6 and 7, the level luck at
    // 9.
    EXPECT_EQ(text.substr(1, 2), "zz");
    EXPECT_EQ(text.substr(6, 2), "zz");
    EXPECT_EQ(text.substr(9, 2), "00");
    EXPECT_EQ(record.extraBubbles, 61);
    EXPECT_EQ(record.levelStartBooster, 61);
    EXPECT_NE(text.find("@zz@"), std::string::npos) << "the bat cell keeps its width";
    ScreenRecordData read;
    ASSERT_FALSE(read.parse(text)) << "a row past 500 does not read back";
    // With a row in range the step can be read back, which leaves the clamped time as the thing
    // tested.
    step.setShootGrid(engine::Vec2(3.f, 4.f));
    const std::string stepText = step.toString();
    // Fifteen fixed characters and the '*' of five empty lists come before the touch's time, hence
    // offset 20. Three digits hold at most 61*3844 + 61*62 + 61 = 238327.
    EXPECT_EQ(stepText.substr(20, 3), "zzz") << "the touch's time keeps its width";
    ASSERT_TRUE(StepData::createForData(stepText));
    EXPECT_EQ(StepData::createForData(stepText)->getTouchBeganStepSec()[0], StepData::kMaxStepTime);
}

TEST_F(PlayRecordTextTest, DamagedRecordsAreRefusedWithTheirReason) {
    ScreenRecordData good = scriptedLevel();
    const std::string text = good.toText();
    // The scripted step takes 62 characters and its ending "~*****@" seven, 69 together. A change
    // to the script or the layout moves this, so the '@' before it is checked first.
    const size_t stepAt = text.size() - 69;  // the step text's first character
    ASSERT_EQ(text[stepAt - 1], '@');
    // Overwrites as many characters as it is given, so the text keeps its length and the damage
    // stays in one place.
    auto replaced = [&](size_t at, const std::string& with) {
        std::string t = text;
        t.replace(at, with.size(), with);
        return t;
    };
    // The draw list numbers in the errors also count the two fields ahead of the thirteen lists:
    // "0408" is the second list and so number 4, and the last list is number 15. Row "85" is
    // 8*62+5 = 501, one past the limit, and column 'C' is 12.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // a part of the error
    } cases[] = {
        {"empty", "", "empty"},
        {"ends inside the header", text.substr(0, 9), "header"},
        {"ends right after the header", text.substr(0, 16), "channel"},
        {"a header digit that is not base-62", replaced(2, "!"), "header"},
        {"a list element that is not base-62", replaced(text.find("0408"), "0.08"), "draw list 4"},
        {"a section missing (the lists run into the end)", text.substr(0, text.find("23@") + 2),
         "draw list 15"},
        {"the last step lacks its '@'", text.substr(0, text.size() - 1), "step 1 has no end"},
        {"a row of 501", replaced(stepAt + 5, "85"), "step 1 is refused"},
        {"a column past 11", replaced(stepAt + 4, "C"), "step 1 is refused"},
        {"a step list without its '*'", text.substr(0, stepAt + 20) + "@", "step 1 is refused"},
        {"a step field that is not base-62", replaced(stepAt + 8, "~"), "step 1 is refused"},
    };
    // Each case gets a new record, since a failed parse leaves behind what it had already read.
    for (const Case& c : cases) {
        ScreenRecordData read;
        std::string error;
        EXPECT_FALSE(read.parse(c.text, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    ScreenRecordData partial;
    // Only the last '@' is gone, so header and sections are read before the parse fails. Filled
    // fields therefore do not mean success; only the returned value does.
    ASSERT_FALSE(partial.parse(text.substr(0, text.size() - 1)));
    EXPECT_EQ(partial.draws[RecordDraw_PushBubble].size(), 2u) << "what was read before the fault stays";
    EXPECT_EQ(partial.level, 4);
    ScreenRecordData refused;
    // Column 12 fails the step's own check, and levelType then holds -1 in place of the 1 read
    // from the header.
    ASSERT_FALSE(refused.parse(replaced(stepAt + 4, "C")));
    EXPECT_EQ(refused.levelType, -1) << "a refused step marks the record";
}

// The level's seed and the other draws no section is for ride after the first
// step's lists, where a reader of the sections and steps alone never looks: with
// them cut out the text reads the same, and the rocket section holds rockets only.
TEST_F(PlayRecordTextTest, DrawsNoSectionIsForRideOnTheFirstStepUnseenByTheSections) {
    ScreenRecordData record = scriptedLevel();
    record.draws[RecordDraw_LevelSeed] = {3000};
    record.draws[RecordDraw_ThrowTarget] = {40, 41};
    record.draws[RecordDraw_PlasterSide] = {1};
    record.draws[RecordDraw_RandomKind] = {6};
    record.draws[RecordDraw_DropSpread] = {0, 61};
    record.draws[RecordDraw_RocketCell] = {70};
    // The copy goes in front of the opened step, which has to stay last because the last one is
    // not written.
    record.steps.insert(record.steps.begin() + 1, record.steps[0]);  // two shots
    const std::string text = record.toText();
    const std::string sections = "goo#gle@@@0408@@1@@18@@18@@@D@@23@";
    ASSERT_NE(text.find(sections), std::string::npos) << "rocket section: the one rocket cell";
    // '~' is not a base-62 digit and cannot occur within a number, so the first one found is the
    // mark.
    const size_t mark = text.find('~');
    ASSERT_NE(mark, std::string::npos);
    // 3000 is 48*62+24 and gives "mO". Throw targets take two digits each, "0e" and "0f", while
    // the last three lists take one digit a value, so 0 and 61 become "0z".
    EXPECT_EQ(text.substr(mark, text.find('@', mark) - mark + 1), "~mO*0e0f*1*6*0z*@")
        << "seed, throw targets, plaster side, random kind, drop spreads; then the step's end";
    EXPECT_EQ(text.find('~', mark + 1), std::string::npos) << "the first step alone carries them";

    ScreenRecordData read;
    std::string error;
    ASSERT_TRUE(read.parse(text, &error)) << error;
    // Comparing all draws also shows that rocket cell 70 was not taken for the seed, as the first
    // cell of an earlier record is.
    EXPECT_EQ(read.draws, record.draws);
    ASSERT_EQ(read.steps.size(), 2u);
    // A step read alone stops after its own lists.
    const size_t stepAt = text.find(sections) + sections.size();
    // The piece handed over runs up to the step's '@' and still holds the '~' and its lists, which
    // the step's reader has to leave alone without refusing the text.
    std::optional<StepData> first =
        StepData::createForData(text.substr(stepAt, text.find('@', stepAt) - stepAt));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->toString(), record.steps[0].toString());

    // Each damage replaces the first match of its text. The errors count the further lists from 1,
    // so losing the '*' after the drop spreads names list 5.
    struct Case {
        const char* what;
        std::string from, to;
        const char* reason;
    } damaged[] = {
        {"a further list without its end", "~mO*0e0f*1*6*0z*@", "~mO*0e0f*1*6*0z@", "further list 5"},
        {"a further list with a bad value", "~mO*", "~m.*", "further list 1"},
        {"characters past the further lists", "0z*@", "0z*1@", "past the record's further lists"},
        {"characters past a step's lists but no mark", "~mO", "!mO", "not the record's further lists"},
    };
    for (const Case& c : damaged) {
        std::string t = text;
        t.replace(t.find(c.from), c.from.size(), c.to);
        EXPECT_FALSE(ScreenRecordData().parse(t, &error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
    std::string second = text;
    // The last "*@" closes the second step, so the '1' lands right behind its lists. Further lists
    // belong to the first step alone, hence an error of its own here.
    second.insert(second.rfind("*@") + 1, "1");
    EXPECT_FALSE(ScreenRecordData().parse(second, &error));
    EXPECT_NE(error.find("step 2 has characters past its lists"), std::string::npos) << error;
}

// A record written before the seed moved out of the rocket section: its first
// rocket cell is the seed, the colour-bubble and earthquake sections the random
// kinds and drop spreads.
TEST_F(PlayRecordTextTest, ARecordOfTheEarlierLayoutReadsItsSeedFromTheRocketSection) {
    const std::string step = "z2yy50C00H907vw042*****084*0Q0u0q1o*09g*0VDU0000*0BI*0VDU132G*";
    // No '~' follows the step. The rocket section "1Z0A" holds the seed, 1*62+35 = 97, and then
    // rocket cell 10; the 3 and 5 after it fill the next two sections.
    const std::string earlier = "1042000031z4K042goo#gle@@@0408@@1@@18@@1Z0A@3@5@D@@23@" + step + "@";
    ScreenRecordData read;
    std::string error;
    ASSERT_TRUE(read.parse(earlier, &error)) << error;
    EXPECT_EQ(read.draws[RecordDraw_LevelSeed], (std::vector<int>{62 + 35}));
    EXPECT_EQ(read.draws[RecordDraw_RocketCell], (std::vector<int>{10}));
    EXPECT_EQ(read.draws[RecordDraw_RandomKind], (std::vector<int>{3}));
    EXPECT_EQ(read.draws[RecordDraw_DropSpread], (std::vector<int>{5}));
    // Moved values must also leave their old sections, or the next write would put them in the
    // text twice.
    EXPECT_TRUE(read.draws[RecordDraw_ColorBubble].empty());
    EXPECT_TRUE(read.draws[RecordDraw_Earthquake].empty());
    read.steps.push_back(StepData());
    // The two empty lists between the seed and the 3 are the throw targets and the plaster side,
    // for which the earlier text has no values.
    EXPECT_EQ(read.toText(), "1042000031z4K042goo#gle@@@0408@@1@@18@@0A@@@D@@23@" + step + "~1Z***3*5*@")
        << "written again in today's layout";
}

// The runner's record of sample level 12 (a ghost level with a rocket) at seed 7,
// as the earlier layout wrote it, reads as today's record of the same play.
TEST_F(PlayRecordTextTest, ARealRecordOfTheEarlierLayoutReadsAsTodaysRecordOfThatPlay) {
    // Lines count from 1. A missing file gives an empty text, which parse refuses, so the test
    // stops at its first assert.
    const auto line = [](const std::string& file, size_t number) {
        std::ifstream in(std::string(TEST_SOURCE_DIR) + "/fixtures/" + file);
        std::string text;
        for (size_t i = 0; i < number; ++i) std::getline(in, text);
        return text;
    };
    ScreenRecordData earlier, today;
    std::string error;
    ASSERT_TRUE(earlier.parse(line("earlier_layout_level12_record.txt", 1), &error)) << error;
    ASSERT_TRUE(today.parse(line("sample_level_records.txt", 12), &error)) << error;
    // Levels are stored from 0, so sample level 12 reads as 11. This check and the next guard the
    // fixture: without a rocket cell the splitting of seed and rockets would go untested.
    ASSERT_EQ(today.level, 11);
    ASSERT_FALSE(today.draws[RecordDraw_RocketCell].empty());
    EXPECT_EQ(earlier.draws, today.draws);
    ASSERT_EQ(earlier.steps.size(), today.steps.size());
    for (size_t i = 0; i < today.steps.size(); ++i)
        EXPECT_EQ(earlier.steps[i].toString(), today.steps[i].toString());
}

TEST_F(PlayRecordTextTest, ALevelWithOnlyTheOpenedStepEndsWithTheLastList) {
    ScreenRecordData record;
    record.steps.push_back(StepData::create());
    const std::string text = record.toText();
    // With no step written there is nothing for the '~' lists to ride on: sixteen header zeros,
    // two empty fields and thirteen empty lists are the whole text.
    EXPECT_EQ(text, "0000000000000000@@" + std::string(13, '@'));
    ScreenRecordData read;
    ASSERT_TRUE(read.parse(text));
    EXPECT_TRUE(read.steps.empty());
}

}  // namespace
