// The timed drop's random spread: a falling bat carrier's delay is drawn
// through the recorder, so a replay under other draws of the generator drops
// it at the recorded time.
#include <cstdlib>

#include "ShotFixture.h"
#include "components/ScreenRecord/ScreenRecordController.h"

namespace boardtest {
namespace {

const char* kLegend = R"({"A": {"id": 0, "item4": 1}})";

class DropSpreadTest : public ShotFixture {
protected:
    void TearDown() override {
        ScreenRecordController::resetForTest();
        ShotFixture::TearDown();
    }
    static ScreenRecordController* recorder() { return ScreenRecordController::getInstance(); }
    // Pops the reds the bat carrier hangs from; answers the carrier's drop delay.
    float popUnderBat() {
        draw(_rows, kLegend);
        MBubble* carrier = drawn(0, 1);
        MBubble* red = board()->getBubbleWithGrid(cell(0, 0), true);
        if (!carrier || !carrier->isAttach(AttachType_Bat) || !red) {
            ADD_FAILURE() << "the drawing has no bat carrier under reds";
            return 0.f;
        }
        shoot(1, 1, red->getBubColor());
        EXPECT_GT(carrier->getNextIdDelayTime(), 0.f) << "the carrier lost its hold";
        return carrier->getNextIdDelayTime();
    }
    const std::vector<std::string> _rows = {"R R . . . . . . . .", "A . . . . . . . . . ."};
};

TEST_F(DropSpreadTest, AReplayDropsABatCarrierAtTheRecordedDelayWhateverTheGenerator) {
    std::srand(3);
    recorder()->setScreenRecordState(ScreenRecordState_Record);
    recorder()->levelStart(1, 1);
    const float recorded = popUnderBat();
    ScreenRecordData played = recorder()->getRecord();
    played.steps.assign(2, StepData());  // one shot written: the spread rides on its step
    const std::string text = played.toText();
    EXPECT_FALSE(recorder()->getRecord().draws[RecordDraw_DropSpread].empty())
        << "the spread is in the record";
    stepFrames(90);
    for (unsigned seed : {4u, 5u, 6u, 7u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        ScreenRecordController::resetForTest();
        ASSERT_TRUE(recorder()->parseScreenRecordData(text)) << recorder()->getParseError();
        recorder()->setScreenRecordState(ScreenRecordState_Play);
        recorder()->reset();
        EXPECT_FLOAT_EQ(popUnderBat(), recorded);
        stepFrames(90);
    }
}

}  // namespace
}  // namespace boardtest
