// The one draw path of the game's randomness: drawn and noted while recording,
// drawn only when nothing is recorded, answered from the record while it plays.
#include <gtest/gtest.h>

#include "components/ScreenRecord/ScreenRecordController.h"
#include "engine/base/Ref.h"
#include "engine/base/Clock.h"

namespace {

// Drives the recorder singleton through its states and checks what draw, drawCell, note and
// recordedChoice answer. Each test starts on a freshly reset recorder. The two replay tests record
// a level, end it, switch to play and parse the last record's text, so the values they expect have
// been through the record's text form and not just the recorder's memory.
class RecordDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::resetForTest();
        ScreenRecordController::resetForTest();
        recorder = ScreenRecordController::getInstance();
    }
    void TearDown() override {
        // A level's end makes engine objects no frame lets go of here.
        engine::AutoreleasePool::getInstance()->clear();
        ScreenRecordController::resetForTest();
    }
    ScreenRecordController* recorder = nullptr;
};

// The callback raises a flag when it runs, so a value drawn fresh can be told from one answered
// some other way. The cases share one recorder: the second leaves one noted colour and the third
// again expects 1, not 2, so a new level must start with an empty list.
TEST_F(RecordDrawTest, EachStateDrawsNotesOrAnswersFromTheRecord) {
    struct Case {
        const char* what;
        ScreenRecordState state;
        int fresh;
        int expected;
        bool freshCalled;
        size_t noted;
    } cases[] = {
        {"off: drawn, nothing noted", ScreenRecordState_Off, 5, 5, true, 0},
        {"recording: drawn and noted", ScreenRecordState_Record, 6, 6, true, 1},
        {"recording and keeping: drawn and noted", ScreenRecordState_RecordLocal, 7, 7, true, 1},
    };
    for (const Case& c : cases) {
        recorder->levelStart(1, 0);
        recorder->setScreenRecordState(c.state);
        bool called = false;
        const int value = recorder->draw(RecordDraw_PainterColor, [&] {
            called = true;
            return c.fresh;
        });
        EXPECT_EQ(value, c.expected) << c.what;
        EXPECT_EQ(called, c.freshCalled) << c.what;
        EXPECT_EQ(recorder->getRecord().draws[RecordDraw_PainterColor].size(), c.noted) << c.what;
    }
}

// Each kind of draw has its own list, so the calls may interleave between kinds, but within one
// kind they must come in the recorded order. What a used-up list answers also depends on the kind:
// 0 for normal colours, -1 for pushed ones.
TEST_F(RecordDrawTest, APlayedRecordAnswersInOrderWithoutDrawingAndRunsOutAsTheListSays) {
    recorder->setScreenRecordState(ScreenRecordState_Record);
    recorder->levelStart(1, 3);
    for (int colour : {4, 8, 16}) recorder->draw(RecordDraw_NormalColor, [colour] { return colour; });
    recorder->draw(RecordDraw_PushBubble, [] { return 2; });
    recorder->drawCell(RecordDraw_BatCell, [] { return engine::Vec2(3.f, 7.f); });
    recorder->draw(RecordDraw_LevelStartBooster, [] { return 3; });
    recorder->createStepData();
    recorder->levelEnd(RecordLevelData{1, 4, 0, 0, 0, 0, 0, LevelRecordResult_Fail});

    recorder->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder->parseScreenRecordData(recorder->getLastRecordText()));
    // Puts the reading positions at the start of the parsed lists; the same call further down
    // makes the colours begin at 4 again.
    recorder->reset();
    // Reports a failure if play ever draws; its 1 equals none of the expected answers, so the
    // comparison fails as well.
    const auto never = [] {
        ADD_FAILURE() << "a played record draws nothing";
        return 1;
    };
    for (int colour : {4, 8, 16}) EXPECT_EQ(recorder->draw(RecordDraw_NormalColor, never), colour);
    EXPECT_EQ(recorder->draw(RecordDraw_NormalColor, never), 0) << "a used-up list answers 0";
    EXPECT_EQ(recorder->draw(RecordDraw_PushBubble, never), 2);
    EXPECT_EQ(recorder->draw(RecordDraw_PushBubble, never), -1) << "the pushed colours run out as -1";
    // This callback raises no failure itself, so only the comparison with the recorded cell (3, 7)
    // would show a fresh draw.
    EXPECT_EQ(recorder->drawCell(RecordDraw_BatCell, [] { return engine::Vec2(); }), engine::Vec2(3.f, 7.f));
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(recorder->draw(RecordDraw_LevelStartBooster, never), 3)
            << "a header value reads every time";
    // A restart replays the same draws.
    recorder->reset();
    EXPECT_EQ(recorder->draw(RecordDraw_NormalColor, never), 4);
}

// A choice made during play must not enter the list being replayed: 11 is noted after parsing, yet
// the answers are the recorded 13 and then 0 for a used-up list. Outside play the answer is 0 as
// well, even straight after a note.
TEST_F(RecordDrawTest, PlayerChoicesAreNotedWhileRecordingAndRepeatedInPlay) {
    EXPECT_EQ(recorder->recordedChoice(RecordDraw_MoreStep), 0);
    recorder->setScreenRecordState(ScreenRecordState_Record);
    recorder->levelStart(1, 0);
    recorder->note(RecordDraw_MoreStep, 13);
    recorder->createStepData();
    recorder->levelEnd(RecordLevelData{1, 1, 0, 0, 0, 0, 0, LevelRecordResult_Fail});
    EXPECT_EQ(recorder->recordedChoice(RecordDraw_MoreStep), 0) << "nothing to repeat while recording";
    recorder->setScreenRecordState(ScreenRecordState_Play);
    ASSERT_TRUE(recorder->parseScreenRecordData(recorder->getLastRecordText()));
    recorder->note(RecordDraw_MoreStep, 11);
    EXPECT_EQ(recorder->recordedChoice(RecordDraw_MoreStep), 13);
    EXPECT_EQ(recorder->recordedChoice(RecordDraw_MoreStep), 0);
}

}  // namespace
