// The profile record in "archived_for_userdata.dat" and the profile's single
// stored values: exact bytes, write-through saves, change-only setters and
// their events, the generated name, and a damaged save file.
#include "PlayerDataFixture.h"
#include "Utf8Text.h"
#include "engine/base/Log.h"
#include "support/SummedBytes.h"

namespace {

class ProfileTest : public PlayerDataFixture {
protected:
    // Parses the file itself, not the profile in memory, so it shows what was really saved. A
    // parse failure marks the test as failed but still returns the record, which may then be
    // partly filled.
    ProtoCommon::UserData savedRecord() const {
        ProtoCommon::UserData record;
        EXPECT_TRUE(record.ParseFromString(fileBytes(MPlayerData::kSaveFileName)));
        return record;
    }
};

TEST_F(ProfileTest, RecordBytesMatchTheFormat) {
    MPlayerData* profile = MPlayerData::getInstance();
    profile->setColorBlindnessMode(true);
    // 0x30 is field 6 as a varint (6 * 8 + 0), and 01 is true. Fields that were never set take no
    // bytes.
    EXPECT_EQ(fileBytes(MPlayerData::kSaveFileName), summed(hex("30 01")));
    profile->setChampionCount(3);
    profile->setProfileIcon(12);
    // The bytes follow the field numbers 3, 5 and 6, not the order of the setter calls: 18 03 is
    // the champion count, 28 0c the icon (12), 30 01 the colour-blind mode.
    EXPECT_EQ(fileBytes(MPlayerData::kSaveFileName), summed(hex("18 03 28 0c 30 01")));

    restart();
    profile = MPlayerData::getInstance();
    EXPECT_TRUE(profile->isColorBlindnessMode());
    EXPECT_EQ(profile->getChampionCount(), 3);
    EXPECT_EQ(profile->getProfileIcon(), 12);
}

TEST_F(ProfileTest, LevelCountersGrowTheListAndSaveAtOnce) {
    MPlayerData* profile = MPlayerData::getInstance();
    // The list is indexed by level, so writing level 3 into an empty list has to create entries 0
    // to 3. The three in front stay empty and serialize to 0 bytes.
    profile->setLevelFailedTimes(3, 2);
    const ProtoCommon::UserData record = savedRecord();
    ASSERT_EQ(record.levels_size(), 4);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(record.levels(i).ByteSizeLong(), 0u) << "entry " << i;
    EXPECT_EQ(record.levels(3).failedtimes(), 2);

    // All of these go into the existing entry 1, so the list does not grow and level 3 keeps its
    // value.
    profile->setLevelEnterTimes(1, 5);
    profile->setLevelWinTimes(1, 1);
    profile->setLevelIsFirstEnterAndWin(1, true);
    restart();
    profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getLevelFailedTimes(3), 2);
    EXPECT_EQ(profile->getLevelFailedTimes(0), 0);
    EXPECT_EQ(profile->getLevelEnterTimes(1), 5);
    EXPECT_EQ(profile->getLevelWinTimes(1), 1);
    EXPECT_TRUE(profile->isLevelCrow(1));
    // Levels without an entry read 0 and create nothing.
    EXPECT_EQ(profile->getLevelWinTimes(40), 0);
    EXPECT_FALSE(profile->isLevelFirstEnterAndWin(-1));
    EXPECT_EQ(profile->getLevelData(40), nullptr);
    // Checked on disk after the reads above: asking for level 40 or -1 must not have stretched the
    // list.
    EXPECT_EQ(savedRecord().levels_size(), 4);
}

TEST_F(ProfileTest, ItemUseTextAddsPerItemInIdOrder) {
    MPlayerData* profile = MPlayerData::getInstance();
    // The last argument is added to what is stored for that item: item 2 gets 1 + 2 = 3, item 20
    // gets 1, which gives "2-3;20-1".
    profile->setPropUseDetail(0, 2, 1);
    profile->setPropUseDetail(0, 20, 1);
    profile->setPropUseDetail(0, 2, 2);
    EXPECT_EQ(savedRecord().levels(0).propusedetail(), "2-3;20-1");
    EXPECT_EQ(profile->getPropUseDetail(0), (std::map<int, int>{{2, 3}, {20, 1}}));
    EXPECT_TRUE(profile->getPropUseDetail(7).empty());
}

TEST_F(ProfileTest, ChangeOnlySettersSaveAndAnnounceOnce) {
    MPlayerData* profile = MPlayerData::getInstance();
    // A negative count triggers no save, so the file does not exist until the valid count 4 is
    // set.
    profile->setChampionCount(-2);
    EXPECT_FALSE(fileExists(MPlayerData::kSaveFileName));
    profile->setChampionCount(4);
    EXPECT_EQ(savedRecord().championcount(), 4);

    profile->setColorBlindnessMode(true);
    // With the file removed, an unwanted second save would show up as a new file.
    removeFile(MPlayerData::kSaveFileName);
    profile->setColorBlindnessMode(true);
    EXPECT_EQ(events("CustomEvent_ColorBlindnessModeChanged"), 1);
    EXPECT_FALSE(fileExists(MPlayerData::kSaveFileName));

    // Gender and icon share one event. Two real changes and two repeated values must therefore
    // give a count of 2, not 4.
    profile->setGender(UGender_Female);
    profile->setGender(UGender_Female);
    profile->setProfileIcon(3);
    profile->setProfileIcon(3);
    EXPECT_EQ(events("CustomEvent_UserIconUpdated"), 2);
    // The gender is stored as its number, 2 for UGender_Female.
    EXPECT_EQ(savedRecord().gender(), 2);

    profile->registeredNotification();
    restart();
    EXPECT_TRUE(MPlayerData::getInstance()->isRegisteredNotification());
    EXPECT_EQ(MPlayerData::getInstance()->getGender(), UGender_Female);
}

TEST_F(ProfileTest, GeneratedNameIsStoredAndAnnouncedOnce) {
    MPlayerData* profile = MPlayerData::getInstance();
    // The first read of a missing name picks one, stores it and sends the rename event. Which name
    // comes up is not fixed, so the test checks that it belongs to the list.
    const std::string name = profile->getUserName();
    const std::vector<std::string> names = {"Aster", "Brock", "Cedric", "Daisy", "Elena", "Flora"};
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_EQ(settings()->getStringForKey("UserData_User_Name"), name);
    // A second read returns the stored name. If it picked again, the name could differ and the
    // event count would rise.
    EXPECT_EQ(profile->getUserName(), name);
    EXPECT_EQ(events("CustomEvent_UserNameRenamed"), 1);

    // Setting the current name again is no change and sends nothing.
    profile->setUserName(name);
    EXPECT_EQ(events("CustomEvent_UserNameRenamed"), 1);
    profile->setUserName("Zed");
    EXPECT_EQ(events("CustomEvent_UserNameRenamed"), 2);
    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), "Zed");
}

TEST_F(ProfileTest, NameThatIsNotUtf8IsCleanedBeforeItIsStored) {
    MPlayerData* profile = MPlayerData::getInstance();
    // The capture has to exist before the call whose message it should catch.
    engine::LogCapture capture;
    // The bytes 0xFF and 0xFE never occur in UTF-8. The literal is split because a "b" straight
    // after \xfe would be read as another hex digit.
    profile->setUserName(
        "Bo\xff\xfe"
        "b");
    EXPECT_TRUE(capture.contains("not valid UTF-8"));
    const std::string stored = settings()->getStringForKey("UserData_User_Name");
    EXPECT_TRUE(Utf8Text::isValid(stored));
    // Each bad byte becomes its own U+FFFD (EF BF BD), so two bad bytes give two marks, and the
    // valid letters around them stay.
    EXPECT_EQ(stored,
              "Bo\xEF\xBF\xBD\xEF\xBF\xBD"
              "b");
    restart();
    EXPECT_EQ(MPlayerData::getInstance()->getUserName(), stored);
}

TEST_F(ProfileTest, Utf8Cleaning) {
    // Replacement goes byte by byte, not once per bad sequence: the surrogate ED A0 80 gives three
    // marks, the overlong C0 AF two and the value past U+10FFFF four.
    const struct {
        const char* what;
        std::string in;
        std::string out;
    } cases[] = {
        {"plain text", "Mia", "Mia"},
        {"two- to four-byte forms", "\xC3\xA9\xE2\x9D\xA4\xF0\x9F\x8E\x81",
         "\xC3\xA9\xE2\x9D\xA4\xF0\x9F\x8E\x81"},
        {"stray continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
        {"overlong slash", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate half", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"sequence cut at the end", "ok\xE2\x9D", "ok\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8Text::clean(c.in), c.out) << c.what;
        // Cleaning must leave valid text alone and change invalid text, so comparing the two
        // columns also gives the expected validity.
        EXPECT_EQ(Utf8Text::isValid(c.in), c.in == c.out) << c.what;
        EXPECT_TRUE(Utf8Text::isValid(Utf8Text::clean(c.in))) << c.what;
    }
}

TEST_F(ProfileTest, DamagedSaveFileKeepsWhatWasReadBeforeTheCut) {
    // Champion count 5 | colour-blind on | level 0 {enter times 3} | level 1 claiming
    // 127 bytes of which only 2 follow.
    const std::string damaged = hex("18 05 30 01 0a 02 08 03 0a 7f 08 01");
    // The file must be in place before the first getInstance() of the test, because that call
    // loads it.
    writeFile(MPlayerData::kSaveFileName, damaged);
    engine::LogCapture capture;
    MPlayerData* profile = MPlayerData::getInstance();
    EXPECT_TRUE(capture.contains(MPlayerData::kSaveFileName));
    EXPECT_EQ(profile->getChampionCount(), 5);
    EXPECT_TRUE(profile->isColorBlindnessMode());
    // Level 0 was complete before the cut and is kept. The cut entry is dropped whole, so level 1
    // has no data, not a half-filled entry.
    EXPECT_EQ(profile->getLevelEnterTimes(0), 3);
    EXPECT_EQ(profile->getLevelData(1), nullptr);
    // The bytes as found are kept beside the save file, so the next save does not destroy them.
    EXPECT_EQ(fileBytes(std::string(MPlayerData::kSaveFileName) + ".damaged"), damaged);

    // The next save writes what was kept, and a restart reads it back whole.
    profile->setLevelWinTimes(0, 1);
    // If the next save had carried the broken tail along, this reload would stop at the same place
    // again.
    restart();
    profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getChampionCount(), 5);
    EXPECT_TRUE(profile->isColorBlindnessMode());
    EXPECT_EQ(profile->getLevelEnterTimes(0), 3);
    EXPECT_EQ(profile->getLevelWinTimes(0), 1);
    EXPECT_EQ(profile->getLevelData(1), nullptr);
}

TEST_F(ProfileTest, SaveFileDamagedAtItsFirstFieldStartsFromDefaults) {
    // Field 1 (a level entry) claims 127 bytes but only 2 follow; the champion count after it is lost.
    const std::string damaged = hex("0a 7f 08 01 18 05");
    writeFile(MPlayerData::kSaveFileName, damaged);
    MPlayerData* profile = MPlayerData::getInstance();
    // The bytes 18 05 would be a champion count of 5, but they lie inside the 127 bytes claimed by
    // the broken entry, so the default 0 is used.
    EXPECT_EQ(profile->getChampionCount(), 0);
    EXPECT_EQ(profile->getLevelData(0), nullptr);
    EXPECT_EQ(fileBytes(std::string(MPlayerData::kSaveFileName) + ".damaged"), damaged);

    profile->setChampionCount(1);
    // Setting 1 differs from the default 0 and so saves. The new file holds that one field and
    // nothing from the damaged bytes.
    EXPECT_EQ(fileBytes(MPlayerData::kSaveFileName), summed(hex("18 01")));
}

TEST_F(ProfileTest, UnknownFieldsOfTheFileAreWrittenBack) {
    // Field 9 (varint 7) from a later version, then the champion count.
    writeFile(MPlayerData::kSaveFileName, hex("48 07 18 02"));
    MPlayerData* profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getChampionCount(), 2);
    // The value has to differ from the loaded 2, since an unchanged count would not be saved.
    profile->setChampionCount(3);
    // The unknown field 48 07 came first in the input but is written after the known fields.
    EXPECT_EQ(fileBytes(MPlayerData::kSaveFileName), summed(hex("18 03 48 07")));
}

TEST_F(ProfileTest, SingleValuesLiveUnderTheirKeys) {
    MPlayerData* profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getLastEnterLevel(), 0);
    profile->setLastEnterLevel(7);
    // The add methods build on the stored value: two login days give 2, and 3 crowns on top of
    // none give 3.
    profile->addConLoginDays();
    profile->addConLoginDays();
    profile->addGiftCrownNum(3);
    profile->setGiftStarNum(9);
    profile->addTotalSkill();
    profile->setLastLogin(1767225600L);
    profile->setLevelTipsCount(LevelGameMode_Ghost, 2);
    // Mode 4 has no count of its own: the 9 is dropped, and reading it back further down gives 0.
    profile->setLevelTipsCount(static_cast<LevelGameMode>(4), 9);
    profile->setIsPlayerBounce(true);

    EXPECT_EQ(settings()->getIntegerForKey("lastEnterIsland"), 7);
    EXPECT_EQ(settings()->getIntegerForKey("UserData_ConLoginDays"), 2);
    EXPECT_EQ(settings()->getIntegerForKey("UserData_GiftCrown"), 3);
    EXPECT_EQ(settings()->getIntegerForKey("UserData_GiftStar"), 9);
    EXPECT_EQ(settings()->getIntegerForKey("playdata_totalSkill"), 1);
    // The last login is kept as decimal text, unlike the counters around it, which are stored as
    // integers.
    EXPECT_EQ(settings()->getStringForKey("UserData_LastLogin"), "1767225600");
    EXPECT_EQ(settings()->getIntegerForKey("LevelGameMode_Ghost"), 2);
    EXPECT_EQ(profile->getLevelTipsCount(static_cast<LevelGameMode>(4)), 0);
    EXPECT_TRUE(settings()->getBoolForKey("UserData_IsPlayerBounce"));

    // Without the restart, the getters below could pass on values still held in memory.
    restart();
    profile = MPlayerData::getInstance();
    EXPECT_EQ(profile->getLastEnterLevel(), 7);
    EXPECT_EQ(profile->getConLoginDays(), 2);
    EXPECT_EQ(profile->getGiftCrownNum(), 3);
    EXPECT_EQ(profile->getTotalSkill(), 1);
    EXPECT_EQ(profile->getLastLogin(), 1767225600L);
    EXPECT_TRUE(profile->isPlayerBounce());
}

TEST_F(ProfileTest, ExitFlagIsReadOnceAndWrittenOnChange) {
    settings()->setBoolForKey("UserData_ExitAtLevelExp", true);
    MPlayerData* profile = MPlayerData::getInstance();
    EXPECT_TRUE(profile->isExitAtLevelExp());
    // Changes the stored value behind the profile's back. The next read still gives true, which
    // shows that the flag is cached after its first read.
    settings()->setBoolForKey("UserData_ExitAtLevelExp", false);
    EXPECT_TRUE(profile->isExitAtLevelExp());
    // The cached flag is true, so setting true directly would be no change and the stored false
    // would stay. Going to false first makes both calls real changes, and the second one writes
    // true.
    profile->setExitAtLevelExp(false);
    profile->setExitAtLevelExp(true);
    EXPECT_TRUE(settings()->getBoolForKey("UserData_ExitAtLevelExp"));
}

TEST_F(ProfileTest, ResetClearsTheRunAndReadsTheAimlineFlag) {
    settings()->setBoolForKey("data_aimline", true);
    MPlayerData* profile = MPlayerData::getInstance();
    profile->addShootBubbleNum();
    profile->setGainStars(2);
    profile->setIsReadyGoFinish(true);
    profile->reset();
    EXPECT_EQ(profile->getShootBubbleNum(), 0);
    EXPECT_EQ(profile->getGainStars(), 0);
    EXPECT_FALSE(profile->getIsReadyGoFinish());
    // The flag is true because reset() reads "data_aimline", set above before the profile was
    // created. The other run values go back to 0 or false.
    EXPECT_TRUE(profile->getIsAimlineFinish());
}

}  // namespace
