// The two-colour bubble: a chain of either colour takes one colour away and
// leaves a plain bubble of the other in its cell.
#include "BoardFixture.h"
#include "components/Bubbles/MTwoColorBubble.h"
#include "core/board/BubbleCore.h"
#include "components/ScreenRecord/ScreenRecordController.h"
#include "core/kvGameCenterController/GameModelController.h"

namespace boardtest {
namespace {

// Blue and green (1 | 8, id 1502); "D" two colours the loader draws (1528).
const char* kLegend = R"({"T": {"id": 1502}, "D": {"id": 1528}})";

// Boards are loaded with two-colour bubbles, which are then matched by a shot, by a direct call or
// by starting a match themselves. Colours are bits, so 1502 holds 1 | 8 = 9, and taking blue away
// leaves 8. The recorder is shared between tests, which is why it is switched off after each one.
class TwoColorBubbleTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        GameModelController::getInstance()->newGameModel();
    }
    void TearDown() override {
        ScreenRecordController::getInstance()->setScreenRecordState(ScreenRecordState_Off);
        BoardFixture::TearDown();
    }
    // The shot is created without a cell (index -1), then given one as the pending bubble, and
    // then resolved. The order matters, as validateBubble takes no argument and works on the
    // bubble set just before.
    float shoot(int column, int row, int colour) {
        MBubble* shot = MBubble::create(-1, colour);
        board()->preAddBubbleWithGrid(shot, cell(column, row));
        return board()->validateBubble();
    }
};

TEST_F(TwoColorBubbleTest, ABlueChainLeavesAGreenPlainBubble) {
    struct Case {
        const char* what;
        const char* row;
        int shotColour;
        int kept;
        std::vector<int> poppedColumns, stayingColumns;
    };
    // In the second case the blue chain runs from the shot through columns 1 and 2 and the
    // two-colour bubble to the blue in column 4. The green in column 5 stays, although the bubble
    // keeps its green half.
    const Case cases[] = {
        {"blue takes blue away", ". B B T . . . . . . .", 1, 8, {1, 2}, {}},
        {"the chain goes on through it to blue only", ". B B T B G . . . . .", 1, 8, {1, 2, 4}, {5}},
        {"green takes green away", ". G G T . . . . . . .", 8, 1, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        loadBoard({" . . . . . . . . . .", c.row}, kLegend);
        MBubble* two = at(3, 1);
        ASSERT_NE(dynamic_cast<MTwoColorBubble*>(two), nullptr) << c.what;
        // Holding a reference keeps the bubble alive for the checks after the frames, whatever the
        // board does with it.
        engine::RefVector<MBubble> keep{two};
        std::vector<MBubble*> popped, staying;
        // The pointers are collected before the shot, because popped bubbles leave their cells.
        for (int column : c.poppedColumns) popped.push_back(at(column, 1));
        for (int column : c.stayingColumns) staying.push_back(at(column, 1));
        shoot(0, 1, c.shotColour);
        // The pointer is compared, not just the kind: the same object turns plain instead of being
        // replaced by a new one.
        EXPECT_EQ(at(3, 1), two) << c.what << ": it stays in its cell";
        EXPECT_EQ(two->getBubType(), BubType_Normal) << c.what;
        EXPECT_EQ(two->getBubColor(), c.kept) << c.what;
        EXPECT_FALSE(two->isExplode()) << c.what;
        for (MBubble* b : popped) EXPECT_TRUE(b->isExplode()) << c.what;
        for (MBubble* b : staying) EXPECT_FALSE(b->isExplode()) << c.what;
        // Kind and colour change at once, but the look follows later, so sprite mode and the
        // missing item are checked after a second.
        stepFrames(60);
        EXPECT_EQ(two->getMode(), BubbleMode_Sprite) << c.what << ": a plain sprite now";
        EXPECT_EQ(two->getItem(), nullptr) << c.what;
        EXPECT_TRUE(two->getBubbleSprite() && two->getBubbleSprite()->isVisible()) << c.what;
    }
}

TEST_F(TwoColorBubbleTest, OncePlainItPopsLikeAPlainBubble) {
    loadBoard({" . . . . . . . . . .", ". . B T . . . . . . ."}, kLegend);
    MBubble* two = at(3, 1);
    engine::RefVector<MBubble> keep{two};
    // Green is taken off directly, leaving 1. The blue in column 2, this bubble and the shot in
    // column 4 then make a group of three.
    static_cast<MTwoColorBubble*>(two)->explodeByColor(8, 0.f);
    EXPECT_EQ(two->getBubColor(), 1);
    shoot(4, 1, 1);
    EXPECT_TRUE(two->isExplode()) << "the blue left over pops with blue";
}

TEST_F(TwoColorBubbleTest, AColourOfNeitherHalfTakesTheHigherOne) {
    loadBoard({" . . . . . . . . . .", ". . . T . . . . . . ."}, kLegend);
    auto* two = static_cast<MTwoColorBubble*>(at(3, 1));
    // Colour 4 is in neither half of 1 | 8, so the higher bit, 8, goes and 1 stays. The returned
    // time is the start plus the length of the half's pop.
    EXPECT_FLOAT_EQ(two->explodeByColor(4, 0.5f), 0.5f + MTwoColorBubble::kHalfPopSeconds);
    EXPECT_EQ(two->getBubColor(), 1);
}

TEST_F(TwoColorBubbleTest, ADrawnPairIsTwoLevelColoursAndReplaysAlike) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    recorder->setScreenRecordState(ScreenRecordState_Record);
    // The seeds differ between recording and replay, so equal pairs have to come from the record
    // and not from the generator.
    srand(3);
    MBubLoader* loader = loadOnly({" . . . . . . . . . .", ". D D . . . . . . . ."}, kLegend);
    std::vector<int> recorded;
    for (const auto& entry : *loader->getBubbleMap())
        if (entry.second && entry.second->getBubType() == BubType_TwoColor) recorded.push_back(entry.second->getBubColor());
    ASSERT_EQ(recorded.size(), 2u);
    const int levelColours = 1 | 2 | 4 | 8;
    for (int c : recorded) {
        // Exactly two bits must be set, so a pair made of the same colour twice would fail.
        EXPECT_EQ(BubbleCore::getColorCount(c), 2) << c;
        EXPECT_EQ(c & ~levelColours, 0) << "colours of the level: " << c;
    }
    recorder->setScreenRecordState(ScreenRecordState_Play);
    // Rewinding before the second load makes playback begin with the first recorded draw.
    recorder->reset();
    srand(99);
    loader = loadOnly({" . . . . . . . . . .", ". D D . . . . . . . ."}, kLegend);
    std::vector<int> replayed;
    for (const auto& entry : *loader->getBubbleMap())
        if (entry.second && entry.second->getBubType() == BubType_TwoColor) replayed.push_back(entry.second->getBubColor());
    EXPECT_EQ(replayed, recorded);
}

// A two-colour bubble that starts a match leads with one of its halves, drawn:
// the replay takes the recorded half, whatever the C generator says.
TEST_F(TwoColorBubbleTest, TheHalfThatLeadsAMatchReplaysAlike) {
    ScreenRecordController* recorder = ScreenRecordController::getInstance();
    const std::vector<std::string> rows = {" . . . . . . . . . .", ". B B T G G . . . . ."};
    bool sawBlue = false, sawGreen = false;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        recorder->setScreenRecordState(ScreenRecordState_Record);
        recorder->levelStart(0, 0);
        loadBoard(rows, kLegend);
        // The three kept bubbles are a blue at 0, the two-colour one at 1 and a green at 2. Two
        // blues and two greens flank it, so either half can complete a group of three.
        engine::RefVector<MBubble> played{at(1, 1), at(3, 1), at(4, 1)};
        srand(seed);
        // The match starts from the two-colour bubble itself and not from a shot, which is what
        // forces a choice between its halves.
        played.at(1)->validate(0.f, false);
        const bool blue = played.at(0)->isExplode();
        EXPECT_NE(blue, played.at(2)->isExplode()) << "seed " << seed << ": one half leads";
        (blue ? sawBlue : sawGreen) = true;
        ScreenRecordData record = recorder->getRecord();
        // The record is turned into text before the reset below discards the recorder that made
        // it.
        const std::string text = record.toText();
        stepFrames(60);

        ScreenRecordController::resetForTest();
        recorder = ScreenRecordController::getInstance();
        ASSERT_TRUE(recorder->parseScreenRecordData(text)) << recorder->getParseError();
        recorder->setScreenRecordState(ScreenRecordState_Play);
        recorder->reset();
        loadBoard(rows, kLegend);
        engine::RefVector<MBubble> replayed{at(1, 1), at(3, 1), at(4, 1)};
        // The replay's seed is always another one, for instance 7920 for seed 1, so agreement
        // cannot come from repeating the same random sequence.
        srand(seed * 7919u + 1u);
        replayed.at(1)->validate(0.f, false);
        EXPECT_EQ(replayed.at(0)->isExplode(), blue) << "seed " << seed;
        EXPECT_EQ(replayed.at(2)->isExplode(), !blue) << "seed " << seed;
        stepFrames(60);
        recorder->setScreenRecordState(ScreenRecordState_Off);
    }
    // Had the twelve seeds led with one half throughout, the replay of the other would have gone
    // unchecked.
    EXPECT_TRUE(sawBlue && sawGreen) << "the seeds draw both halves";
}

}  // namespace
}  // namespace boardtest
