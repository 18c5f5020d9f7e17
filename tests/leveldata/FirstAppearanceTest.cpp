// The first-appearance table of bubble templates.
#include <gtest/gtest.h>

#include <climits>

#include "LevelDataTestSupport.h"

namespace {

class FirstAppearanceTest : public LevelDataFixture {};

TEST_F(FirstAppearanceTest, SampleTableAnswersLevelsAndGroups) {
    BubbleInfo* info = BubbleInfo::getInstance();
    EXPECT_EQ(info->getFirstAppearInLevel(3), 1);
    EXPECT_EQ(info->getFirstAppearInLevel(1527), 4);
    EXPECT_EQ(info->getGroupId(103), 3);
    EXPECT_EQ(info->getGroupFirstAppearInLevel(6), 6);
    EXPECT_EQ(info->getFirstAppearInLevel(9), INT_MAX);
    EXPECT_EQ(info->getGroupId(9), -1);
    EXPECT_EQ(info->getGroupFirstAppearInLevel(99), -1);
}

TEST_F(FirstAppearanceTest, LaterRowsWinAndGroupsTakeTheirEarliestLevel) {
    writeScratch("bubble_info.cfg",
                 "id-int32,id_group-int32,level_id-int32,id_start-int32,id_end-int32\n"
                 "1,5,30,0,3\n"
                 "2,5,12,10,10\n"
                 "3,5,45,20,22\n"
                 "4,8,7,2,2\n"             // overrides id 2 of row 1
                 "5,9,1,40,39\n"           // reversed: covers nothing
                 "6,9,1,0,2000000000\n");  // far too wide: skipped
    engine::LogCapture log;
    BubbleInfo* info = BubbleInfo::getInstance();
    EXPECT_EQ(info->getGroupFirstAppearInLevel(5), 12);
    EXPECT_EQ(info->getFirstAppearInLevel(2), 7);
    EXPECT_EQ(info->getGroupId(2), 8);
    EXPECT_EQ(info->getGroupId(3), 5);
    EXPECT_EQ(info->getGroupFirstAppearInLevel(9), -1);
    EXPECT_TRUE(log.contains("row 6"));
}

TEST_F(FirstAppearanceTest, BlankLinesNameNoTemplate) {
    // Without the blank-line rule the line after the final line feed read as a
    // row 0 with every cell 0: template 0 first met in level 0, in group 0.
    writeScratch("bubble_info.cfg",
                 "id-int32,id_group-int32,level_id-int32,id_start-int32,id_end-int32\n"
                 "1,5,30,10,12\n"
                 "\n");
    engine::LogCapture log;
    BubbleInfo* info = BubbleInfo::getInstance();
    EXPECT_EQ(info->getFirstAppearInLevel(0), INT_MAX);
    EXPECT_EQ(info->getGroupId(0), -1);
    EXPECT_EQ(info->getGroupFirstAppearInLevel(0), -1);
    EXPECT_EQ(info->getFirstAppearInLevel(11), 30);
    EXPECT_FALSE(log.contains("row 0"));
}

}  // namespace
