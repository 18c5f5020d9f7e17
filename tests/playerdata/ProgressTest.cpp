// Level progress: the base-62 text under "levelData3", its old form
// "levelData2", the records in memory and the saving of a won level.
#include <climits>

#include "PlayerDataFixture.h"
#include "core/gamedata/LevelProgressString.h"
#include "engine/base/Log.h"

namespace {

// Two levels: 3 stars with 1500 points, 1 star with 820 points.
const char kExampleText[] = "00230OC10DE";

class ProgressTest : public PlayerDataFixture {
protected:
    // A won attempt as the level model reports it.
    static void winLevel(int level, int stars, int score) {
        GameModelController* model = GameModelController::getInstance();
        model->newGameModel();
        model->setLevel(level);
        model->setGameStar(stars);
        model->addScore(score);
        MPlayerData::getInstance()->saveProgress();
    }
};

TEST_F(ProgressTest, StoredTextLoadsIntoRecords) {
    // The text is a 3-digit count followed by 4 characters per level: one for the stars, three for
    // the score. Digits run 0-9, A-Z, a-z, so "002" is 2 levels and "30OC" is 3 stars with 24 * 62
    // + 12 = 1500 points.
    settings()->setStringForKey("levelData3", kExampleText);
    MPlayerData* profile = MPlayerData::getInstance();
    // The count is also the index of the next level to play. With 2 levels done, index 2 is open
    // without a record, and index 3 is the first locked one.
    EXPECT_EQ(profile->getLastLevel(), 2);
    EXPECT_EQ(profile->getUnlockLevel(), 2);
    const struct {
        int level, stars, score;
        bool locked;
    } expected[] = {{0, 3, 1500, false}, {1, 1, 820, false}, {2, 0, 0, false}, {3, 0, 0, true}};
    for (const auto& e : expected) {
        MPlayerLevel* record = profile->getUserLevel(e.level);
        EXPECT_EQ(record->getStars(), e.stars) << "level " << e.level;
        EXPECT_EQ(record->getHighScore(), e.score) << "level " << e.level;
        EXPECT_EQ(record->getIsLock(), e.locked) << "level " << e.level;
    }
    EXPECT_EQ(profile->getTotalStarNum(), 4);
}

TEST_F(ProgressTest, RecordsForLevelsWithoutProgressAreNotKept) {
    settings()->setStringForKey("levelData3",
                                "003"
                                "3000"
                                "1000"
                                "2000");
    MPlayerData* profile = MPlayerData::getInstance();
    MPlayerLevel* beyond = profile->getUserLevel(5);
    EXPECT_TRUE(beyond->getIsLock());
    EXPECT_FALSE(profile->getUserLevel(3)->getIsLock());
    // Past the progress, each call returns a new record. Comparing addresses works as long as the
    // first record is still alive, since a freed address could be used again.
    EXPECT_NE(profile->getUserLevel(5), beyond);
    // A level with progress gives the same object each time, so changes made to it are kept.
    EXPECT_EQ(profile->getUserLevel(0), profile->getUserLevel(0));
}

TEST_F(ProgressTest, FirstWinOnAnEmptyProfile) {
    MPlayerData* profile = MPlayerData::getInstance();
    // Set to a non-zero value so that the reset to 0 by the first win can be seen.
    profile->setLastLevelPlayTimes(4);
    winLevel(0, 2, 900);
    // 001, then 2 stars and 900 = "0EW".
    EXPECT_EQ(progressText(), "00120EW");
    EXPECT_EQ(profile->getLastLevel(), 1);
    EXPECT_EQ(profile->getLastLevelPlayTimes(), 0);
    // The default -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(settings()->getIntegerForKey("UserData_LastLevelPlayTimes", -1), 0);
    EXPECT_EQ(profile->getGainStars(), 2);
    EXPECT_EQ(GameModelController::getInstance()->getGameModel()->getStarRd(), 2);
}

TEST_F(ProgressTest, WinningTheNewestLevelAppendsItsRecord) {
    settings()->setStringForKey("levelData3", kExampleText);
    MPlayerData* profile = MPlayerData::getInstance();
    // Index 2 equals the count, so this is the newest level: "002" becomes "003" and "20G8" is
    // added, where 0G8 is 16 * 62 + 8 = 1000.
    winLevel(2, 2, 1000);
    EXPECT_EQ(progressText(), "00330OC10DE20G8");
    EXPECT_EQ(profile->getLastLevel(), 3);

    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getLastLevel(), 3);
    EXPECT_EQ(MPlayerData::getInstance()->getUserLevel(2)->getHighScore(), 1000);
}

TEST_F(ProgressTest, ReplayWritesOnlyWhenTheStarsImprove) {
    settings()->setStringForKey("levelData3", kExampleText);
    MPlayerData* profile = MPlayerData::getInstance();

    // Fewer stars, higher score: memory only.
    winLevel(0, 2, 2000);
    EXPECT_EQ(progressText(), kExampleText);
    // The better score is held in memory although the text still says 1500, so it would not
    // survive a restart at this point.
    EXPECT_EQ(profile->getUserLevel(0)->getHighScore(), 2000);
    EXPECT_EQ(profile->getGainStars(), 0);

    // More stars on level index 1: its 4 characters change, nothing else.
    winLevel(1, 3, 700);
    // The record starts at character 3 + 4 * 1 = 7. Its star digit goes from 1 to 3, while 0DE
    // (820) stays because 700 is lower. Level 0 keeps 0OC, as its score in memory is not written
    // along.
    EXPECT_EQ(progressText(), "00230OC30DE");
    EXPECT_EQ(profile->getLastLevel(), 2);
    // Gained stars count the improvement, 3 - 1 = 2, not the stars of the attempt.
    EXPECT_EQ(profile->getGainStars(), 2);
}

// The console opens any level: one won past the progress count stays open, with
// its record, in this run and after a relaunch.
TEST_F(ProgressTest, LevelWonPastTheCountStaysOpenAfterARelaunch) {
    settings()->setStringForKey("levelData3", kExampleText);
    MPlayerData* profile = MPlayerData::getInstance();
    // Index 4 needs a count of 5. Indexes 2 and 3 were never played and are filled with "0000",
    // because a record is found by its position.
    winLevel(4, 2, 1000);
    EXPECT_EQ(progressText(),
              "005"
              "30OC"
              "10DE"
              "0000"
              "0000"
              "20G8");
    EXPECT_EQ(profile->getLastLevel(), 5);
    EXPECT_FALSE(profile->getUserLevel(4)->getIsLock());
    EXPECT_EQ(profile->getUserLevel(4)->getStars(), 2);

    restart();
    MPlayerData* again = MPlayerData::getInstance();
    EXPECT_EQ(again->getLastLevel(), 5);
    EXPECT_FALSE(again->getUserLevel(4)->getIsLock());
    EXPECT_EQ(again->getUserLevel(4)->getStars(), 2);
    // With a count of 5, index 5 is the next open level, so 6 is the first that must be locked.
    EXPECT_TRUE(again->getUserLevel(6)->getIsLock());
}

// A text an earlier version left with records past its count (the count was
// never raised): the progress shown follows the records it holds.
TEST_F(ProgressTest, RecordsPastTheCountAreLoadedAndCounted) {
    settings()->setStringForKey("levelData3",
                                "001"
                                "3000"
                                "0000"
                                "2001");
    engine::LogCapture capture;
    MPlayerData* profile = MPlayerData::getInstance();
    // The text says 1 but holds 3 records, the last with 2 stars. Going by the count alone would
    // lock index 2 and hide those stars.
    EXPECT_EQ(profile->getLastLevel(), 3);
    EXPECT_FALSE(profile->getUserLevel(2)->getIsLock());
    EXPECT_EQ(profile->getUserLevel(2)->getStars(), 2);
    EXPECT_TRUE(capture.contains("the count follows the records"));
}
TEST_F(ProgressTest, HighScorePastTheFormatIsClampedInItsField) {
    settings()->setStringForKey("levelData3", kExampleText);
    MPlayerData* profile = MPlayerData::getInstance();
    engine::LogCapture capture;
    // Three base-62 digits end at 62 * 62 * 62 - 1 = 238327. An unclamped 300000 would need a
    // fourth digit and shift the records after it.
    winLevel(2, 1, 300000);
    // 238327 is "zzz": the record keeps its 4 characters and the count stays readable.
    EXPECT_EQ(progressText(), "00330OC10DE1zzz");
    EXPECT_TRUE(capture.contains("300000"));
    // Replaying level 0 writes because 4 stars beat 3. The clamp must hold here too, where an
    // existing record is replaced in the middle of the text.
    winLevel(0, 4, 500000);
    EXPECT_EQ(progressText(), "0034zzz10DE1zzz");

    restart();
    profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getLastLevel(), 3);
    // The neighbour between the two clamped records still reads 820, so no field has moved.
    EXPECT_EQ(profile->getUserLevel(1)->getHighScore(), 820);
    EXPECT_EQ(profile->getUserLevel(2)->getHighScore(), LevelProgressString::kMaxValue);
}

TEST_F(ProgressTest, LevelsPastTheCountFieldAreNotWritten) {
    settings()->setStringForKey("levelData3", kExampleText);
    MPlayerData* profile = MPlayerData::getInstance();
    MPlayerLevel* record = MPlayerLevel::create();
    record->setStars(3);
    // The count field's 3 digits reach 238327 records; a record past them could
    // never be read back, and a level near the int limit would ask for gigabytes.
    for (const int level : {LevelProgressString::kMaxValue, INT_MAX}) {
        engine::LogCapture capture;
        // Both ways of saving are tried, and neither may change the text or the progress in
        // memory.
        profile->saveLevelData(level, record);
        profile->updatePlayerData(level, record);
        EXPECT_EQ(progressText(), kExampleText) << level;
        EXPECT_EQ(profile->getLastLevel(), 2) << level;
        EXPECT_TRUE(capture.contains("no record written for level index")) << level;
    }
}

TEST_F(ProgressTest, OldFormIsMigratedOnce) {
    // Expands to "00" + "1" + "0000" = "0010000", a count of 1 with one empty record. While an old
    // text is present, it wins over whatever "levelData3" holds.
    settings()->setStringForKey("levelData2", "^1$");
    settings()->setStringForKey("levelData3", "stale");
    MPlayerData* profile = MPlayerData::getInstance();
    EXPECT_EQ(progressText(), "0010000");
    EXPECT_EQ(settings()->getStringForKey("levelData2", "unset"), "");
    EXPECT_EQ(profile->getLastLevel(), 1);
    EXPECT_EQ(profile->getUserLevel(0)->getStars(), 0);
    // Loading the profile has already done the migration, so another call reports that there is
    // nothing to convert.
    EXPECT_FALSE(profile->compatibleOldUsers());
}

TEST_F(ProgressTest, ZeroRunsExpandAndShorten) {
    // The seven signs stand for runs of 2 to 8 zeros. In "0^1$" the literal 0 and the two zeros of
    // ^ come before the 1, giving "0001" and then "0000".
    const struct {
        const char* compressed;
        const char* expanded;
    } cases[] = {
        {"^", "00"},
        {"#", "000"},
        {"$", "0000"},
        {"%", "00000"},
        {"&", "000000"},
        {"_", "0000000"},
        {"*", "00000000"},
        {"0^1$",
         "0001"
         "0000"},
        {"*^", "0000000000"},
    };
    for (const auto& c : cases) {
        std::string text = c.compressed;
        MPlayerData::deCompressData(text);
        EXPECT_EQ(text, c.expanded) << c.compressed;
        // The shortened text itself is not compared, because a long run can be split in more than
        // one way. What counts is that expanding it gives the same text again.
        MPlayerData::compressData(text);
        MPlayerData::deCompressData(text);
        EXPECT_EQ(text, c.expanded) << "round trip of " << c.compressed;
    }
}

TEST_F(ProgressTest, ConsoleUnlockAndReset) {
    MPlayerData* profile = MPlayerData::getInstance();
    // Fills the levels below index 2 with 3 stars and 1000 points each, hence two "30G8" records
    // and 6 stars in total.
    profile->unLockLevel(2, 3);
    EXPECT_EQ(progressText(), "00230G830G8");
    EXPECT_EQ(profile->getLastLevel(), 2);
    EXPECT_EQ(profile->getTotalStarNum(), 6);

    profile->unLockLevel(4, 5);
    EXPECT_EQ(profile->getLastLevel(), 4);
    for (int i = 0; i < 4; ++i) {
        // With 5 as the argument the exact stars are not fixed by the test, so each level is
        // checked against a range.
        EXPECT_GE(profile->getUserLevel(i)->getStars(), 0);
        EXPECT_LE(profile->getUserLevel(i)->getStars(), 5);
    }
    // The limit is 4 levels * 3 stars = 12, although a single record may hold up to 5.
    EXPECT_LE(profile->getTotalStarNum2(), 12);

    // Unlocking fewer levels than are already open must not take progress away.
    profile->unLockLevel(0, 3);
    EXPECT_EQ(profile->getLastLevel(), 4);
    MPlayerData::resetPlayerData();
    EXPECT_EQ(progressText(), "");
    // The reset clears the stored text but not the profile already loaded, which keeps its 4 until
    // it is loaded again.
    EXPECT_EQ(profile->getLastLevel(), 4);
}

TEST_F(ProgressTest, DamagedTextsLoadWhatTheyHold) {
    const struct {
        const char* what;
        const char* text;
        int lastLevel;
    } cases[] = {
        // A count past the records stays: the missing levels are open, not yet played.
        {"count past the records",
         "005"
         "3000",
         5},
        {"cut-off record",
         "002"
         "3000"
         "10",
         2},
        {"too short for a count", "0", 0},
        {"count not base 62",
         "!!!"
         "3000",
         0},
    };
    for (const auto& c : cases) {
        // The profile reads the text once, when it is created. Each case therefore drops the old
        // instance before setting its text, or it would test the previous one.
        MPlayerData::resetForTest();
        settings()->setStringForKey("levelData3", c.text);
        engine::LogCapture capture;
        // A cut record does not lower the count, so "002" still gives 2. An unreadable count gives
        // 0, even with a whole record behind it.
        EXPECT_EQ(MPlayerData::getInstance()->getLastLevel(), c.lastLevel) << c.what;
        EXPECT_TRUE(capture.contains("level progress")) << c.what;
    }
    // A truncated text relocks nothing, and what is written next keeps its count.
    MPlayerData::resetForTest();
    settings()->setStringForKey("levelData3",
                                "005"
                                "3000");
    {
        MPlayerData* profile = MPlayerData::getInstance();
        EXPECT_FALSE(profile->getUserLevel(4)->getIsLock());
        EXPECT_EQ(profile->getUserLevel(4)->getStars(), 0);
        MPlayerLevel* second = MPlayerLevel::create();
        second->setStars(2);
        second->setHighScore(1);
        // Index 1 lies below the count of 5, so the record is added in its place and the count
        // stays. Lowering it to the 2 records present would lock levels 3 and 4 again.
        profile->saveLevelData(1, second);
        EXPECT_EQ(progressText(),
                  "005"
                  "3000"
                  "2001");
        EXPECT_EQ(profile->getLastLevel(), 5);
        MPlayerData::resetForTest();
        EXPECT_EQ(MPlayerData::getInstance()->getLastLevel(), 5);
    }
    // Writing the next level over a cut-off text fills the gap, never reads past it.
    MPlayerData::resetForTest();
    settings()->setStringForKey("levelData3",
                                "002"
                                "3000"
                                "10");
    MPlayerData* profile = MPlayerData::getInstance();
    MPlayerLevel* record = MPlayerLevel::create();
    record->setStars(1);
    record->setHighScore(62);
    // The leftover "10" is not a whole record, so index 1 is written as "0000", as is the missing
    // index 2. Index 3 gets "1010", 1 star and 62 points (1 * 62 + 0), and the count rises from 2
    // to 4.
    profile->saveLevelData(3, record);
    EXPECT_EQ(progressText(),
              "004"
              "3000"
              "0000"
              "0000"
              "1010");
    EXPECT_EQ(profile->getLastLevel(), 4);
}

}  // namespace
