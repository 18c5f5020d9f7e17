// The board's sleep check reads one answer from every kind and attachment.
#include "BoardFixture.h"
#include "components/Bubbles/MSpitBubble.h"

namespace boardtest {
namespace {

// A spitter whose surroundings woke it: the answer a kind gives when its sleep state changes.
class WokenSpit : public MSpitBubble {
public:
    static WokenSpit* create() {
        auto* b = new WokenSpit();
        return engine::finishCreate(b, b->init());
    }
    SleepCheck checkSleep(float) override {
        ++checks;
        return SleepCheck::Changed;
    }
    int checks = 0;
};

class SleepCheckTest : public BoardFixture {};

TEST_F(SleepCheckTest, AnyKindsChangeWakesTheBoardForASecond) {
    // Template 1260 is a cross, 1300 a spitter: both check, neither changes.
    loadBoard({"1260 1300 R . . . . . . .", "R R . . . . . . . . ."});
    EXPECT_FLOAT_EQ(board()->checkSleep(0.5f), 0.5f) << "checked, nothing changed";
    EXPECT_FLOAT_EQ(board()->checkSleep(2.f), 2.f);

    WokenSpit* woken = WokenSpit::create();
    ASSERT_TRUE(woken && woken->initBase(MMap::grid2Index(cell(3, 0)), BubbleMode_Sprite, BubType_Normal, 1));
    woken->initWithDirection(0);
    board()->putBubbleInGrid(woken, cell(3, 0), true);
    EXPECT_FLOAT_EQ(board()->checkSleep(0.5f), 1.f) << "a spitter's change counts as the cross's did";
    EXPECT_FLOAT_EQ(board()->checkSleep(2.f), 2.f) << "a later end stands";
    EXPECT_EQ(woken->checks, 2);
    woken->setIsValid(false);
    EXPECT_FLOAT_EQ(board()->checkSleep(0.5f), 0.5f) << "a bubble that is not usable is not asked";
    EXPECT_EQ(woken->checks, 2);
}

}  // namespace
}  // namespace boardtest
