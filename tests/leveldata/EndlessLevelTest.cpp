// Endless levels: indexes past the group map to earlier levels, once and for good.
#include <gtest/gtest.h>

#include "CoreFunc.h"
#include "LevelDataTestSupport.h"
#include "UnlimitedLevel.pb.h"

namespace {

// Checks how UnlimitedLevel turns an index past the end of the group into an earlier level. An
// index inside the group comes back unchanged, while a larger one gets a mapping that goes into
// the save file, so later calls and a restarted singleton repeat the answer. savedMappings() loads
// that file itself and so counts what was really stored, apart from the object in memory.
class EndlessLevelTest : public LevelDataFixture {
protected:
    int savedMappings() {
        ProtoCommon::UnlimitedLevelMsg message;
        CoreFunc::protobufLoad(UnlimitedLevel::_dataFileName, message);
        return message.unlimitedlevels_size();
    }
};

TEST_F(EndlessLevelTest, IndexPastASmallGroupMapsIntoItAndStays) {
    UnlimitedLevel* endless = UnlimitedLevel::getInstance();
    EXPECT_EQ(endless->transLevel(7), 7) << "the last level of the 8 plays as itself";
    const int mapped = endless->transLevel(25);
    EXPECT_GE(mapped, 0);
    EXPECT_LT(mapped, 8);
    EXPECT_EQ(endless->getLevelStepNum(0, 25), MLevelData::getInstance()->getLevelStepNum(0, mapped));
    endless->getBubbleList(0, 25);
    // transLevel(), getLevelStepNum() and getBubbleList() all asked about 25, yet one entry is
    // stored.
    EXPECT_EQ(savedMappings(), 1) << "later questions about the index find the mapping";

    resetAppSingletons();  // a restart: the mapping comes back from the save file
    EXPECT_EQ(UnlimitedLevel::getInstance()->transLevel(25), mapped);
}

TEST_F(EndlessLevelTest, LargeGroupNeverPicksItsLastThirty) {
    ProtoLevels::LevelBriefInfo brief;
    for (int i = 1; i <= 100; ++i) {
        brief.add_levelname("n" + std::to_string(i));
        brief.add_levelmode(1);
        brief.add_leveldifficulty(0);
        brief.add_levelstepnum(i);
    }
    writeScratch("level.lvbi", scrambled(brief));
    writeScratch("levels_group.cfg", "id-int32,base-string,additional-string\n0,\"n,1-100\",\n");
    UnlimitedLevel* endless = UnlimitedLevel::getInstance();
    EXPECT_EQ(endless->transLevel(99), 99);
    // Of 100 levels the last thirty are indexes 70 to 99, so a pick has to stay below 70.
    for (int level = 100; level < 130; ++level) EXPECT_LT(endless->transLevel(level), 70) << level;
    // One mapping for each index from 100 to 129; the question about 99 stored none.
    EXPECT_EQ(savedMappings(), 30);
}

TEST_F(EndlessLevelTest, EmptyGroupPassesIndexesThrough) {
    writeScratch("levels_group.cfg", "id-int32,base-string,additional-string\n");
    engine::LogCapture log;
    EXPECT_EQ(UnlimitedLevel::getInstance()->transLevel(5), 5);
    // Index 5 comes back unmapped and names no level, hence 0 shots.
    EXPECT_EQ(UnlimitedLevel::getInstance()->getLevelStepNum(0, 5), 0);
    EXPECT_EQ(savedMappings(), 0) << "nothing is stored until the group has levels";
    EXPECT_TRUE(log.contains("group is empty"));
}

}  // namespace
