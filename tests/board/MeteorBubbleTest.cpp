// Meteors on drawn boards: a shot beside one sets it off whatever its colour;
// its flyers strike up to three bubbles of the lowest rows, recorded in order
// and struck again from the record; iron is passed by; a meteor that falls or
// whose shot popped first stays a meteor.
#include <algorithm>
#include <cstdlib>
#include <set>

#include "ShotFixture.h"
#include "components/Bubbles/MMeteorBubble.h"
#include "components/ScreenRecord/ScreenRecordController.h"

namespace boardtest {
namespace {

const char* kLegend = R"({"M": {"id": 119}, "I": {"id": 102}, "C": {"id": 0, "item0": 1}})";
constexpr const char* kTop = " Y Y Y Y Y Y Y Y Y Y";

class MeteorBubbleTest : public ShotFixture {
protected:
    void TearDown() override {
        ScreenRecordController::resetForTest();
        ShotFixture::TearDown();
    }
    static ScreenRecordController* recorder() { return ScreenRecordController::getInstance(); }
    static std::vector<int> recordedTargets() { return recorder()->getRecord().draws[RecordDraw_MeteorCell]; }
    // Starts recording a level (its draws noted from here on).
    static void record() {
        recorder()->setScreenRecordState(ScreenRecordState_Record);
        recorder()->levelStart(1, 1);
    }
};

TEST_F(MeteorBubbleTest, AShotBesideItStrikesTheEligibleBubblesOfTheLowestRows) {
    struct Case {
        const char* what;
        std::vector<std::string> board;
        int colour;
        const char* struck;  // popped, the meteor (0,1) included
    };
    // The shot lands at (1,1) beside the meteor at (0,1); it is a candidate itself.
    const Case cases[] = {
        {"the shot alone", {kTop, "M . . . . . . . . . ."}, 1, "(0,1)"},
        {"the shot and two more, of any colour", {kTop, "M . R . G . . . . . ."}, 1, "(0,1) (2,1) (4,1)"},
        {"iron is passed by", {kTop, "M . I R . . . . . . ."}, 1, "(0,1) (3,1)"},
        {"row 0 is never in the window", {kTop, "M . . . . . . . . . ."}, 8, "(0,1)"},
        {"the lowest row and the ten above it: row 1 is out when the board reaches row 12",
         {kTop, "M . R . . . . . . I .", " . . . . . . . . . I", ". . . . . . . . . I .",
          " . . . . . . . . . I", ". . . . . . . . . I .", " . . . . . . . . . I",
          ". . . . . . . . . I .", " . . . . . . . . . I", ". . . . . . . . . I .",
          " . . . . . . . . . I", ". . . . . . . . . I .", " . . . . . . . . . B"},
         2, "(0,1) (9,12)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        draw(c.board, kLegend);
        record();
        auto* meteor = dynamic_cast<MMeteorBubble*>(drawn(0, 1));
        ASSERT_NE(meteor, nullptr);
        const float end = shoot(1, 1, c.colour);
        EXPECT_TRUE(meteor->isFired());
        EXPECT_EQ(at(0, 1), nullptr) << "out of the grid at once";
        EXPECT_EQ(popped(), c.struck);
        EXPECT_GE(end, MMeteorBubble::kFlight) << "the strikes end 0.7 s after the meteor goes off";
        EXPECT_NE(at(1, 0), nullptr) << "the top row stays";
        stepFrames(90);
    }
}

TEST_F(MeteorBubbleTest, OfFourOrMoreCandidatesThreeDifferentOnesAreStruckAndRecordedInOrder) {
    const std::vector<std::string> rows = {kTop, "M . R G R G R . . . .", " . . . . . . . . . B"};
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        draw(rows, kLegend);
        record();
        shoot(1, 1, 8);
        const std::vector<int> targets = recordedTargets();
        ASSERT_EQ(targets.size(), 3u);
        EXPECT_EQ(std::set<int>(targets.begin(), targets.end()).size(), 3u) << "three different ones";
        int struck = 0;
        for (const auto& [index, kept] : _drawn) {
            MBubble* b = kept.front();
            if (b->getBubType() == BubType_Meteor || !b->isExplode() || b->isLeaving()) continue;
            ++struck;
            EXPECT_NE(std::find(targets.begin(), targets.end(), index), targets.end()) << index;
            EXPECT_TRUE(MMeteorBubble::isTargeted(b));
        }
        const bool shotStruck = std::find(targets.begin(), targets.end(), MMap::grid2Index(cell(1, 1))) != targets.end();
        EXPECT_EQ(struck + (shotStruck ? 1 : 0), 3);
        stepFrames(90);
    }
}

TEST_F(MeteorBubbleTest, TwoMeteorsInOneShotNeverShareATargetAndAReplayStrikesTheRecordedCells) {
    // A shot at (1,1) between two meteors; six candidates: the shot and five
    // more, all hanging from the top row.
    const std::vector<std::string> rows = {kTop, "M . M R G R G R . . ."};
    std::srand(5);
    draw(rows, kLegend);
    record();
    shoot(1, 1, 8);
    const std::vector<int> targets = recordedTargets();
    auto* second = dynamic_cast<MMeteorBubble*>(drawn(2, 1));
    ASSERT_TRUE(second && second->isFired());
    ASSERT_EQ(targets.size(), 6u) << "three each";
    EXPECT_EQ(std::set<int>(targets.begin(), targets.end()).size(), 6u) << "no cell twice";
    stepFrames(90);

    // One meteor, six candidates: recorded, then read back under other draws of
    // the generator, the same three cells are struck.
    const std::vector<std::string> single = {kTop, "M . R G R G R . . . ."};
    std::srand(5);
    draw(single, kLegend);
    record();
    shoot(1, 1, 8);
    const std::vector<int> recorded = recordedTargets();
    ASSERT_EQ(recorded.size(), 3u);
    ScreenRecordData played = recorder()->getRecord();
    const std::string text = played.toText();
    stepFrames(90);
    for (unsigned seed : {6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        std::srand(seed);
        draw(single, kLegend);
        ScreenRecordController::resetForTest();
        ASSERT_TRUE(recorder()->parseScreenRecordData(text)) << recorder()->getParseError();
        recorder()->setScreenRecordState(ScreenRecordState_Play);
        recorder()->reset();
        shoot(1, 1, 8);
        std::set<int> struck;
        if (_shot->isExplode()) struck.insert(MMap::grid2Index(cell(1, 1)));
        for (const auto& [index, kept] : _drawn)
            if (kept.front()->getBubType() != BubType_Meteor && kept.front()->isExplode()) struck.insert(index);
        EXPECT_EQ(struck, std::set<int>(recorded.begin(), recorded.end()));
        stepFrames(90);
    }
}

TEST_F(MeteorBubbleTest, ATargetUnderACaneOnlyLosesTheCane) {
    draw({kTop, "M . C . . . . . . . ."}, kLegend);
    MBubble* caned = drawn(2, 1);
    ASSERT_TRUE(caned->isAttach(AttachType_Cane));
    shoot(1, 1, 8);
    EXPECT_FALSE(caned->isExplode());
    EXPECT_EQ(at(2, 1), caned);
    stepFrames(60);
    EXPECT_FALSE(caned->isAttach(AttachType_Cane)) << "the cane leaves when the flyer arrives";
}

TEST_F(MeteorBubbleTest, AMeteorThatFallsOrWhoseShotPoppedFirstDoesNotGoOff) {
    // A meteor hanging from a red pair: the pair pops, the meteor falls.
    draw({kTop, ". R R . . . . . . . .", " . M . . . . . . . ."}, kLegend);
    auto* falling = dynamic_cast<MMeteorBubble*>(drawn(1, 2));
    shoot(3, 1, 2);
    EXPECT_TRUE(falling->isLeaving());
    EXPECT_FALSE(falling->isFired());

    // A shot that pops in its own chain before its neighbours' after-strike step
    // (a bubble put in as a validate bubble pops at once): the meteor it struck
    // comes back whole and goes off at the next shot.
    draw({kTop, "M . R R . . . . . . .", " . . . . . . . . . B"}, kLegend);
    auto* meteor = dynamic_cast<MMeteorBubble*>(drawn(0, 1));
    _shot = MBubble::create(-1, 2);
    _shot->setIsValidateBubble(true);
    board()->preAddBubbleWithGrid(_shot, cell(1, 1));
    board()->validateBubble();
    ASSERT_TRUE(_shot->isExplode());
    EXPECT_FALSE(meteor->isFired());
    EXPECT_TRUE(meteor->isValid());
    EXPECT_FALSE(meteor->isExplode());
    EXPECT_FALSE(meteor->isStriked());
    EXPECT_EQ(at(0, 1), meteor);
    stepFrames(60);
    shoot(1, 1, 8);
    EXPECT_TRUE(meteor->isFired()) << "a live meteor again";
}

}  // namespace
}  // namespace boardtest
